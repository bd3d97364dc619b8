// The company-name items of the recipient and the sender: the name (with its honorific suffix
// as the item renderer composed it) shrunk until it fits its frame, never below 5 points; in
// vertical writing a column placed on the card's guide line at three fifths of its width.
#pragma once

#include <string>

#include "addressprint/items/item_kind_drawers.h"

class CompanyNameDrawer {
 public:
  explicit CompanyNameDrawer(ItemDrawing& drawing);
  virtual ~CompanyNameDrawer() = default;

  // The rectangle is in layout units (0.1 mm).
  void DrawRecipientCompany(HDC dc, const std::string& name, int left, int top, int right, int bottom);
  void DrawRecipientCompanyVertical(HDC dc, const std::string& name, int left, int top, int right, int bottom);
  void DrawSenderCompany(HDC dc, const std::string& name, int left, int top, int right, int bottom);
  void DrawSenderCompanyVertical(HDC dc, const std::string& name, int left, int top, int right, int bottom);

 private:
  void Draw(HDC dc, std::string name, const RECT& rect, bool vertical);

  ItemDrawing& drawing_;
};

// The x of the guide line vertical names are placed on: three fifths across the paper, or on
// the sheets of four cards three tenths of the sheet, in the half the item lies in.
int VerticalGuideLine(const ItemDrawing& drawing, int itemLeft);
