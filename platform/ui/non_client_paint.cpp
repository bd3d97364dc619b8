/*
 * Paints the default non-client area from a single NonClientLayout, computed from the window's
 * styles and the size of its frame image. The button face goes down first, then the frame, the
 * caption and the menu bar, each drawn over what is there already. All coordinates are the
 * window's own, with the origin at its top left corner, and an empty rectangle in the layout means
 * that part is not drawn. Drawing goes through one window DC, except the caption's background,
 * which a QPainter puts straight into the frame image.
 */
#include "platform/ui/non_client_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/gdi.h"
#include "platform/ui/icons.h"
#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/menus.h"
#include "platform/ui/non_client.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/rect.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_styles.h"

namespace {

QColor SystemColor(int colorIndex) {
  COLORREF c = GetSysColor(colorIndex);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Made once, as a bold copy of the menu font, and shared by all captions, so a caller selects it
// and must not delete it.
HFONT CaptionFont() {
  static HFONT font = [] {
    LOGFONTA lf{};
    GetObjectA(MenuFont(), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirectA(&lf);
  }();
  return font;
}

// With BF_ADJUST the raised edge shrinks `r` by the two pixels it took, which is why the loop
// counts from 2. A frame of 4 gets the edge and then two one-pixel rings, for i = 2 and i = 3.
void PaintFrame(HDC dc, const Window& window, const RECT& whole, const NonClientLayout& layout) {
  RECT r = whole;
  if (layout.frame == 1) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
  } else if (layout.frame > 1) {
    // A raised edge, then the frame's own colour to the band's inside.
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    int band = (window.style & WS_THICKFRAME) ? COLOR_ACTIVEBORDER : COLOR_BTNFACE;
    for (int i = 2; i < layout.frame; ++i) {
      FrameRect(dc, &r, GetSysColorBrush(band));
      InflateRect(&r, -1, -1);
    }
  }
  if (layout.edge > 0) {
    // The client edge lies just outside the client area, so the client rectangle is grown by its
    // width. An edge of one pixel gets only the outer sunken line, a wider one the full sunken
    // edge.
    RECT edge = layout.client;
    InflateRect(&edge, layout.edge, layout.edge);
    DrawEdge(dc, &edge, layout.edge > 1 ? EDGE_SUNKEN : BDR_SUNKENOUTER, BF_RECT);
  }
}

void PaintCaption(HDC dc, Window& window, const NonClientLayout& layout) {
  const RECT& c = layout.caption;
  if (IsRectEmpty(&c)) return;
  bool active = window.frameActive;
  {
    // The caption's colour runs from its left to its right end.
    QPainter painter(&window.frameImage);
    // The painter lives only inside this block, so it has finished with the image before the icon
    // and title are drawn through the DC.
    QRect box(c.left, c.top, c.right - c.left, c.bottom - c.top);
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, SystemColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    gradient.setColorAt(1, SystemColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION));
    painter.fillRect(box, gradient);
    painter.fillRect(QRect(c.left, c.bottom, c.right - c.left, 1), SystemColor(COLOR_BTNFACE));  // the line below
  }
  int left = c.left + 2;
  if (const RECT& icon = layout.icon; !IsRectEmpty(&icon)) {
    // The class's icon, else the standard application icon.
    HICON shown = window.windowClass->description.hIcon;
    if (shown == 0) shown = LoadIconA(0, LPCSTR(IDI_APPLICATION));
    DrawIconEx(dc, icon.left, icon.top, shown, icon.right - icon.left, icon.bottom - icon.top, 0, 0, DI_NORMAL);
    left = icon.right + 2;
  }
  // The title ends two pixels before the leftmost button that exists. With the caption ending at
  // 200 and buttons starting at 146, 162 and 180, `right` goes from 198 to 144; with no buttons it
  // stays 198.
  int right = c.right - 2;
  for (const RECT* b : {&layout.minimizeButton, &layout.maximizeButton, &layout.closeButton}) {
    if (!IsRectEmpty(b)) right = std::min<int>(right, b->left - 2);
  }
  RECT title{left, c.top, right, c.bottom};
  HGDIOBJ old = SelectObject(dc, CaptionFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawTextA(dc, window.text.c_str(), int(window.text.size()), &title,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old);

  // A button shows pressed while the window's pressedCaptionButton equals its hit-test code, so
  // the code passed here must be the one stored there.
  auto button = [&](const RECT& r, UINT kind, LRESULT hit) {
    if (IsRectEmpty(&r)) return;
    RECT face = r;
    UINT state = kind | (window.pressedCaptionButton == hit ? DFCS_PUSHED : 0);
    DrawFrameControl(dc, &face, DFC_CAPTION, state);
  };
  bool zoomed = IsZoomed(window.hwnd) != FALSE;
  // A minimised window's minimise button restores it.
  button(layout.minimizeButton, IsIconic(window.hwnd) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN, HTMINBUTTON);
  button(layout.maximizeButton, zoomed ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX, HTMAXBUTTON);
  button(layout.closeButton, DFCS_CAPTIONCLOSE, HTCLOSE);
}

// The menu handle is taken from the window's id field. The index of a title rectangle is also the
// item's position in the menu, as the lookups by MF_BYPOSITION rely on.
void PaintMenuBar(HDC dc, const Window& window, const NonClientLayout& layout) {
  const RECT& bar = layout.menuBar;
  if (IsRectEmpty(&bar)) return;
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  auto menu = HMENU(window.id);
  std::vector<RECT> titles = MenuBarTitles(menu, bar);
  HGDIOBJ old = SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < titles.size(); ++i) {
    RECT r = titles[i];
    if (int(i) == window.openMenuTitle) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    if (int(i) == window.selectedMenuTitle) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    // The first call only asks for the length, which leaves out the terminating zero. "File" gives
    // 4, so the buffer has 5 bytes and the second call may fill all 5.
    int length = GetMenuStringA(menu, UINT(i), nullptr, 0, MF_BYPOSITION);
    std::string text(size_t(std::max(length, 0)) + 1, '\0');
    GetMenuStringA(menu, UINT(i), text.data(), length + 1, MF_BYPOSITION);
    UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    // GetMenuState answers -1 for an item that does not exist. That value has every bit set and
    // would pass for grayed without the first test.
    bool grayed = state != UINT(-1) && (state & (MF_GRAYED | MF_DISABLED));
    SetTextColor(dc, GetSysColor(grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
    // The text of an open title moves one pixel right and down to look pressed. This comes after
    // the edges are drawn, so they stay in place.
    if (int(i) == window.openMenuTitle) OffsetRect(&r, 1, 1);
    DrawTextA(dc, text.c_str(), length, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SelectObject(dc, old);
}

}  // namespace

void PaintDefaultNonClient(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || TopLevelFrameOf(*window) == nullptr) return;
  int width = window->frameImage.width(), height = window->frameImage.height();
  NonClientLayout layout = DefaultNonClientLayout(window->style, window->exStyle, HasMenuBar(*window), width, height);
  HDC dc = GetWindowDC(hwnd);
  RECT whole{0, 0, width, height};
  // The frame's face shows between the parts; the client area covers the middle, which keeps
  // the face the image was made with.
  const RECT& c = layout.client;
  if (IsRectEmpty(&c)) {
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
  } else {
    // Four bands that do not overlap: top and bottom at full width, left and right only beside the
    // client area. For a 200 by 100 window with the client at {4, 23, 196, 96} they are 23 rows
    // above, 4 rows below and 4 columns on each side.
    const RECT bands[] = {{0, 0, width, c.top}, {0, c.bottom, width, height}, {0, c.top, c.left, c.bottom},
                          {c.right, c.top, width, c.bottom}};
    for (const RECT& band : bands)
      if (!IsRectEmpty(&band)) FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  }
  PaintFrame(dc, *window, whole, layout);
  PaintCaption(dc, *window, layout);
  PaintMenuBar(dc, *window, layout);
  ReleaseDC(hwnd, dc);
}
