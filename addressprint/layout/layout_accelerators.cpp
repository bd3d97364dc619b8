/*
 * Builds the layout view's key table on the first call and returns that same handle on later ones.
 */
#include "addressprint/layout/layout_accelerators.h"

#include "addressprint/layout/draw_view.h"
#include "platform/ui/accelerators.h"

HACCEL LayoutAccelerators() {
  static const HACCEL table = [] {
    // Modifiers must match exactly, so Ctrl with an arrow resizes and does not also fire the plain
    // arrow's move.
    const ACCEL keys[] = {
        {FVIRTKEY, VK_LEFT, ID_LAYOUT_MOVE_LEFT},
        {FVIRTKEY, VK_RIGHT, ID_LAYOUT_MOVE_RIGHT},
        {FVIRTKEY, VK_UP, ID_LAYOUT_MOVE_UP},
        {FVIRTKEY, VK_DOWN, ID_LAYOUT_MOVE_DOWN},
        {FVIRTKEY | FCONTROL, VK_LEFT, ID_LAYOUT_NARROWER},
        {FVIRTKEY | FCONTROL, VK_RIGHT, ID_LAYOUT_WIDER},
        {FVIRTKEY | FCONTROL, VK_UP, ID_LAYOUT_SHORTER},
        {FVIRTKEY | FCONTROL, VK_DOWN, ID_LAYOUT_TALLER},
    };
    return CreateAcceleratorTableA(keys, int(sizeof keys / sizeof keys[0]));
  }();
  return table;
}
