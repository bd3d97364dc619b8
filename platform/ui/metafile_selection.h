// The objects a metafile makes and selects by index, in either format: what each holds and how
// selecting one changes the player.
#pragma once

#include <QRegion>

#include "platform/ui/metafile_player.h"

struct MetafileObject {
  enum class Kind { Pen, Brush, Font, Palette, Region };
  Kind kind = Kind::Pen;
  LOGPEN pen{};
  MetafileBrush brush;
  LOGFONTA font{};
  QRegion region;  // logical units
};

// Selects the object into the player; a region becomes the clip region, a palette does nothing.
void SelectMetafileObject(MetafilePlayer& player, const MetafileObject& object);
