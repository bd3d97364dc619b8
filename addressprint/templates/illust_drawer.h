// Pictures of illustration and picture items: a placeable metafile played into the item's
// rectangle with its proportions kept, or a packed device-independent bitmap painted there
// centred. The data is foreign (a form file, a data file): a metafile whose sizes run past
// its bytes, or a bitmap that does not fit its block, draws nothing.
#pragma once

#include <string_view>

#include "platform/ui/ui_types.h"
#include "util/picture/placeable_header.h"

// `box` fitted into `target` with its proportions kept and centred in it.
RECT FitKeepAspectCentred(const RECT& box, const RECT& target);

class CIllustDrawer {
 public:
  virtual ~CIllustDrawer() = default;

  // The item rectangle in 0.1 mm on the current printer (a metafile 1 mm inside it).
  void DrawIllustration(HDC dc, std::string_view data, int left, int top, int right, int bottom, bool directPlay);
  // Into a rectangle of device units.
  void Draw(HDC dc, std::string_view data, const RECT& rect, bool directPlay);
  // A placeable metafile into the rectangle: played as it stands (direct) or through an
  // enhanced metafile.
  static void PlayIllustrationMetafile(HDC dc, std::string_view data, const RECT& rect, bool directPlay);
};
