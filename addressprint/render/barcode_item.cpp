#include "addressprint/render/barcode_item.h"

#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"
#include "addressprint/render/postcode_printer.h"
#include "platform/base/modules.h"

namespace {

using AdrsToBarCodeFunction = int (*)(const char*, const char*, char*, int);

std::string& LibraryPath() {
  static std::string path;
  return path;
}

// The library for one call: loaded on construction, freed on every way out.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path) : module_(path.empty() ? 0 : LoadLibraryA(path.c_str())) {}
  ~LoadedLibrary() {
    if (module_ != 0) FreeLibrary(module_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  FARPROC Find(const char* name) const { return module_ != 0 ? GetProcAddress(module_, name) : nullptr; }

 private:
  HMODULE module_;
};

}  // namespace

void SetBarcodeLibraryPath(const std::string& path) { LibraryPath() = path; }
const std::string& BarcodeLibraryPath() { return LibraryPath(); }

int CallAdrsToBarCode(const char* postalCode, const char* address, char (&barcode)[kBarcodeTextBytes]) {
  LoadedLibrary library(LibraryPath());
  auto function = reinterpret_cast<AdrsToBarCodeFunction>(library.Find("AdrsToBarCode"));
  if (function == nullptr) return 0;
  // The library writes its 24 bytes; the rest of the buffer stays zero, so the text ends.
  return function(postalCode, address, barcode, 0);
}

BarcodeItemDrawer::BarcodeItemDrawer(const ItemDrawing& drawing, int strict) : drawing_(drawing), strict_(strict) {}

void BarcodeItemDrawer::DrawHorizontal(HDC dc, const char* postalCode, const char* address, int left, int top,
                                       int right, int bottom) {
  Draw(dc, postalCode, address, RECT{left, top, right, bottom}, false);
}

void BarcodeItemDrawer::DrawVertical(HDC dc, const char* postalCode, const char* address, int left, int top,
                                     int right, int bottom) {
  Draw(dc, postalCode, address, RECT{left, top, right, bottom}, true);
}

void BarcodeItemDrawer::Draw(HDC dc, const char* postalCode, const char* address, const RECT& rect, bool vertical) {
  RECT device{rect.left * 10, rect.top * 10, rect.right * 10, rect.bottom * 10};
  RectToDeviceUnits(&device);
  char barcode[kBarcodeTextBytes] = {};
  // barxlat reads half-width digits only: a code typed in full width gets its barcode too.
  const std::string code = HalfWidthPostalCode(postalCode != nullptr ? postalCode : "");
  const int result = CallAdrsToBarCode(code.c_str(), address, barcode);
  const bool unchecked = result == kBarcodeDictionaryUnusable || result == kBarcodeCodeUnknown;
  if (!(result == kBarcodeBuilt || (unchecked && strict_ != 1))) return;
  barcode[kBarcodeTextBytes - 1] = '\0';
  DrawCodeText(dc, barcode, device, *drawing_.font, vertical, drawing_.scale, false);
}
