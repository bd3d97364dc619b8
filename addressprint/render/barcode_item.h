// The customer barcode item: the barcode string comes from the customer-barcode library
// barxlat, loaded from the printing library's folder for each item and released again, and is
// printed with the item's barcode font centred in the item rectangle.
#pragma once

#include <string>

#include "addressprint/items/item_kind_drawers.h"

// Where barxlat is loaded from: the printing library's own folder and "BARXLAT.DLL".
void SetBarcodeLibraryPath(const std::string& path);
const std::string& BarcodeLibraryPath();

// AdrsToBarCode's results.
inline constexpr int kBarcodeBuilt = 0;
inline constexpr int kBarcodeBadArguments = 1;
inline constexpr int kBarcodeCodeDisagrees = 2;
inline constexpr int kBarcodeDictionaryUnusable = 10;
inline constexpr int kBarcodeCodeUnknown = 11;
inline constexpr size_t kBarcodeTextBytes = 64;

// Loads barxlat, asks it for the barcode of the code and address (no trace file) and frees it;
// 0 with the buffer left empty when the library or its function is missing.
int CallAdrsToBarCode(const char* postalCode, const char* address, char (&barcode)[kBarcodeTextBytes]);

class BarcodeItemDrawer {
 public:
  // `strict`: a barcode the postal dictionary could not check is not printed.
  BarcodeItemDrawer(const ItemDrawing& drawing, int strict);
  virtual ~BarcodeItemDrawer() = default;

  // The rectangle is in layout units (0.1 mm).
  void DrawHorizontal(HDC dc, const char* postalCode, const char* address, int left, int top, int right, int bottom);
  void DrawVertical(HDC dc, const char* postalCode, const char* address, int left, int top, int right, int bottom);

 private:
  void Draw(HDC dc, const char* postalCode, const char* address, const RECT& rect, bool vertical);

  const ItemDrawing& drawing_;
  int strict_;
};
