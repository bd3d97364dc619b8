// Draws the current form, or one of its items, on the layout views: with the job the
// preferences give and the default sender, for the address record of a movable block (or none).
// One item is drawn at a rectangle and with a font of the caller's (an item being dragged or
// re-fonted) in place of its stored ones.
#pragma once

#include "addressprint/forms/form_records.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui_types.h"

class CFormItemPainter {
 public:
  explicit CFormItemPainter(int drawFlag) : drawFlag_(drawFlag) {}

  // Nothing unless the current category is 1 to 4. `itemIndex` -1 draws every item as stored;
  // `tenths` (0.1 mm on the paper, as the item would hold it: printer pixels read back would
  // put an unmoved item off its place on a coarse printer) and `font` are used only for one
  // item. A record block smaller than a record is drawn as none.
  void Draw(HDC dc, HGLOBAL record, int itemIndex, const RECT& tenths, const FormFontBlock& font) const;

 private:
  int drawFlag_;
};
