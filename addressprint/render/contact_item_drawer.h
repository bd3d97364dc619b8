// The one- and two-line contact items: the recipient's telephone (and FAX) numbers under the
// names of their telephone types, the sender's with the labels "TEL " and "FAX ", the user's
// e-mail address and home page. The font is shrunk one point at a time until the text fits
// (never below 5 points); the text sits at the item's top, or hugs its right edge in vertical
// writing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "addressprint/items/item_kind_drawers.h"

class CContactItemDrawer {
 public:
  explicit CContactItemDrawer(ItemDrawing& drawing);
  virtual ~CContactItemDrawer() = default;

  // Rectangles in layout units (0.1 mm).
  void DrawTel(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom, bool vertical);
  void DrawTelFax(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom, bool vertical);
  void DrawSenderTel(HDC dc, const std::string& tel, int left, int top, int right, int bottom, bool vertical);
  void DrawSenderTelFax(HDC dc, const std::string& tel, const std::string& fax, int left, int top, int right,
                        int bottom, bool vertical);
  // `address` is the user's own e-mail address or home page; kinds 21/23 and 22/24.
  void DrawMail(HDC dc, const std::string& address, int left, int top, int right, int bottom, bool vertical);
  void DrawUrl(HDC dc, const std::string& url, int left, int top, int right, int bottom, bool vertical);

 private:
  void Draw(HDC dc, std::vector<std::string> lines, const RECT& rect, bool vertical);
  std::string Converted(const std::string& text, size_t limit) const;

  ItemDrawing& drawing_;
};

// The data file's telephone types, as many as its table's bytes hold.
std::vector<TelTypeItem> TelephoneTypes();
// The label and number of the first phone slot whose type (of the data file's telephone-type
// table) has the kind (0 telephone, 3 FAX), a name, and whose number is not empty; both empty
// when none has.
void FindPhoneByKind(int kind, const int32_t (&types)[8], const char (&numbers)[8][64], std::string& label,
                     std::string& number);
