#include "platform/ui/metafile_selection.h"

void SelectMetafileObject(MetafilePlayer& player, const MetafileObject& object) {
  switch (object.kind) {
    case MetafileObject::Kind::Pen: player.SelectPen(object.pen); break;
    case MetafileObject::Kind::Brush: player.SelectBrush(object.brush); break;
    case MetafileObject::Kind::Font: player.SelectFont(object.font); break;
    case MetafileObject::Kind::Region: {
      QRegion device = player.LogicalToDevice(object.region);
      player.CombineClipRegion(&device, RGN_COPY);
      break;
    }
    case MetafileObject::Kind::Palette: break;
  }
}
