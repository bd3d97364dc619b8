/*
 * Paints an owner-drawn button from the DRAWITEMSTRUCT it is handed: face and edge first, then a
 * dotted rectangle, a filled square on each of its corners, and the focus rectangle last. The item
 * state alone picks the sunken edge, the gray colour and the focus mark, so nothing is kept
 * between calls.
 */
#include "addressprint/dialogs/add_item_button.h"

#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/ui.h"

void DrawAddItemButton(const DRAWITEMSTRUCT& item) {
  // The picture: an item's frame with its handles, pressed in while held down.
  const bool down = (item.itemState & ODS_SELECTED) != 0, disabled = (item.itemState & ODS_DISABLED) != 0;
  RECT r = item.rcItem;
  ::FillRect(item.hDC, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawEdge(item.hDC, &r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  const int shift = down ? 1 : 0;
  RECT frame{r.left + 30 + shift, r.top + 11 + shift, r.right - 30 + shift, r.bottom - 11 + shift};
  HPEN pen = ::CreatePen(PS_DOT, 1, disabled ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
  // The old pen goes back before DeleteObject, because a pen still selected into a device context
  // must not be deleted.
  HGDIOBJ oldPen = ::SelectObject(item.hDC, pen);
  HGDIOBJ oldBrush = ::SelectObject(item.hDC, ::GetStockObject(NULL_BRUSH));
  ::Rectangle(item.hDC, frame.left, frame.top, frame.right, frame.bottom);
  ::SelectObject(item.hDC, oldBrush);
  ::SelectObject(item.hDC, oldPen);
  ::DeleteObject(pen);
  HBRUSH handle = ::CreateSolidBrush(disabled ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
  // Rectangle draws its right and bottom lines one pixel inside the given edges, hence the - 1: an
  // unpressed 100 by 40 item at 0,0 has the frame 30,11,70,29 and corners at x 30 and 69, y 11 and
  // 28.
  const POINT corners[] = {{frame.left, frame.top}, {frame.right - 1, frame.top}, {frame.left, frame.bottom - 1},
                           {frame.right - 1, frame.bottom - 1}};
  for (const POINT& c : corners) {
    // FillRect leaves out the right and bottom edges, so -2 and +3 give a 5 by 5 square centred on
    // the corner.
    RECT box{c.x - 2, c.y - 2, c.x + 3, c.y + 3};
    ::FillRect(item.hDC, &box, handle);
  }
  ::DeleteObject(handle);
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = r;
    ::InflateRect(&focus, -3, -3);
    ::DrawFocusRect(item.hDC, &focus);
  }
}
