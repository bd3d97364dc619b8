/*
 * Paints the address view's buttons from flat fills, one-pixel lines and polygons, and passes tab
 * clicks on to the parent. CreateButton stores the caption and font style that the caption drawing
 * uses later. A lasting pressed look comes from the flag the view sets, while the system's item
 * state supplies the momentary push, focus and disabled looks. Setting that flag or the caption
 * does not repaint by itself. The drawing helpers put back the pens and fonts they select into the
 * DC.
 */
#include "address/view/view_buttons.h"

#include <algorithm>

#include "address/frame/address_commands.h"
#include "address/view/view_fonts.h"
#include "platform/ui/ui.h"

namespace {

// The end point is not drawn, so callers pass r.right or r.bottom to reach the last pixel at
// r.right - 1 or r.bottom - 1.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // A pen still selected cannot be deleted, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// Draws a caption in the style's font; returns its extent.
SIZE DrawCaption(HDC dc, const CString& text, int style, RECT rect, UINT format, COLORREF colour) {
  HFONT font = SharedViewFont(style);
  // Without a shared font the text comes out in whatever font the DC holds.
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  // An ampersand in a caption prints as itself instead of underlining the next letter.
  DrawTextA(dc, text, text.GetLength(), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
  SIZE size{};
  // Measured while the font is still selected, otherwise the extent would not match the text
  // drawn.
  GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
  if (font != 0) SelectObject(dc, old);
  return size;
}

}  // namespace

BEGIN_MESSAGE_MAP(CViewButton, CButton)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTabButton, CViewButton)
  ON_WM_RBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CTabButton::OnLButtonDblClk(UINT, CPoint) {
  if (CWnd* parent = GetParent(); parent != nullptr)
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(UINT(GetDlgCtrlID()), BN_DOUBLECLICKED), LPARAM(m_hWnd));
}

void CTabButton::OnRButtonDown(UINT, CPoint) {
  UINT id = UINT(GetDlgCtrlID());
  // The place of the pressed tab's id in the table goes along as the message's LPARAM; position 11
  // never sends one.
  for (int position = 0; position < 13; ++position) {
    // "他" has no sub-index.
    if (kIndexTabCommands[position] != id || position == 11 || !IsPressed()) continue;
    if (CWnd* parent = GetParent(); parent != nullptr)
      parent->PostMessage(WM_SUBINDEX_MENU, WPARAM(m_hWnd), LPARAM(position));
  }
  Default();
}

BOOL CViewButton::CreateButton(CWnd* view, UINT id, const char* caption, int fontStyle) {
  m_caption = caption;
  m_fontStyle = fontStyle;
  // The window text stays empty, as painting takes the caption from m_caption; the size holds
  // until the button is moved.
  return Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, RECT{0, 0, 32, 32}, view, id);
}

BOOL CViewButton::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(IDC_ARROW)));
  return BOOL(Default());
}

void CModeButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  Fill(dc, r, RGB(0, 0, 128));
  // A square as high as the button less 5 pixels: an 80 by 20 button at the origin gets a lamp
  // from (2, 3) to (17, 18).
  RECT lamp{r.left + 2, r.top + 3, r.left + (r.bottom - r.top) - 3, r.bottom - 2};
  Fill(dc, lamp, RGB(196, 196, 196));
  if (IsPressed()) {
    Fill(dc, RECT{lamp.left + 2, lamp.top + 2, lamp.right, lamp.bottom}, RGB(255, 0, 0));
    // Dark lines go first and light ones last, so the light lines own the corners they share.
    Line(dc, lamp.left, lamp.bottom - 1, lamp.right, lamp.bottom - 1, RGB(128, 128, 128));
    Line(dc, lamp.right - 1, lamp.top, lamp.right - 1, lamp.bottom, RGB(128, 128, 128));
    Line(dc, lamp.left + 1, lamp.bottom - 2, lamp.right - 1, lamp.bottom - 2, RGB(128, 128, 128));
    Line(dc, lamp.right - 2, lamp.top + 1, lamp.right - 2, lamp.bottom - 1, RGB(128, 128, 128));
    Line(dc, lamp.left, lamp.top, lamp.right, lamp.top, RGB(255, 255, 255));
    Line(dc, lamp.left, lamp.top, lamp.left, lamp.bottom, RGB(255, 255, 255));
  } else {
    Line(dc, lamp.left, lamp.bottom - 1, lamp.right, lamp.bottom - 1, RGB(255, 255, 255));
    Line(dc, lamp.right - 1, lamp.top, lamp.right - 1, lamp.bottom, RGB(255, 255, 255));
    Line(dc, lamp.left, lamp.top, lamp.right, lamp.top, RGB(0, 0, 0));
    Line(dc, lamp.left, lamp.top, lamp.left, lamp.bottom, RGB(0, 0, 0));
  }
  // Other styles leave the button without a caption.
  if (m_fontStyle >= 0 && m_fontStyle <= 3)
    DrawCaption(dc, m_caption, m_fontStyle, RECT{r.left + 1, r.top, r.right, r.bottom - 1}, DT_BOTTOM | DT_RIGHT,
            RGB(255, 255, 255));
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &r);
}

void CTabButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  bool pressed = IsPressed();
  Fill(dc, r, pressed ? RGB(128, 128, 128) : RGB(192, 192, 192));
  if (pressed) {
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, RGB(255, 255, 255));
    Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, RGB(255, 255, 255));
    Line(dc, r.left, r.top, r.right, r.top, RGB(0, 0, 0));
    Line(dc, r.left, r.top, r.left, r.bottom, RGB(0, 0, 0));
  } else {
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, RGB(128, 128, 128));
    Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, RGB(128, 128, 128));
    Line(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 2, RGB(128, 128, 128));
    Line(dc, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1, RGB(128, 128, 128));
    Line(dc, r.left, r.top, r.right, r.top, RGB(255, 255, 255));
    Line(dc, r.left, r.top, r.left, r.bottom, RGB(255, 255, 255));
  }
  // Style 2 is the 8.5-point Mincho of the tabs, aligned left; 0 and 1 are centred.
  int font = m_fontStyle == 2 ? kMincho85 : (m_fontStyle == 0 || m_fontStyle == 1 ? m_fontStyle : -1);
  UINT align = m_fontStyle == 2 ? DT_LEFT : DT_CENTER;
  bool disabled = (item->itemState & ODS_DISABLED) != 0;
  SIZE extent{};
  if (pressed) {
    // One pixel further down than the raised caption, so the tab seems to sink.
    extent = DrawCaption(dc, m_caption, font, RECT{r.left + 1, r.top, r.right, r.bottom - 1}, DT_BOTTOM | align,
                     RGB(255, 255, 255));
  } else if (!disabled) {
    extent = DrawCaption(dc, m_caption, font, RECT{r.left, r.top, r.right, r.bottom - 2}, DT_BOTTOM | align, RGB(0, 0, 0));
  } else {
    // A light copy one pixel lower goes under the dark one for an engraved look; disabled captions
    // are centred even in style 2.
    DrawCaption(dc, m_caption, font, RECT{r.left + 1, r.top, r.right, r.bottom - 1}, DT_BOTTOM | DT_CENTER,
            RGB(230, 230, 230));
    extent = DrawCaption(dc, m_caption, font, RECT{r.left, r.top, r.right, r.bottom - 2}, DT_BOTTOM | DT_CENTER,
                     RGB(92, 92, 92));
  }
  if ((item->itemState & ODS_FOCUS) != 0) {
    // Centres the frame on the caption with a pixel spare each side: for an 80-pixel tab and a
    // 30-pixel text it runs from 24 to 56.
    int left = m_fontStyle == 2 ? r.left + 2 : (r.left + r.right - extent.cx) / 2 - 1;
    RECT focus{left, r.top + 2, left + extent.cx + 2, r.bottom - 2};
    DrawFocusRect(dc, &focus);
  }
}

void CStepButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  int w = r.right - r.left;
  int h = r.bottom - r.top;
  Fill(dc, r, RGB(192, 192, 192));
  Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, RGB(128, 128, 128));
  Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, RGB(128, 128, 128));
  Line(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 2, RGB(128, 128, 128));
  Line(dc, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1, RGB(128, 128, 128));
  Line(dc, r.left, r.top, r.right, r.top, RGB(255, 255, 255));
  Line(dc, r.left, r.top, r.left, r.bottom, RGB(255, 255, 255));
  int b = (w - 1) / 2;
  int e = (h - 1) / 2;
  // Near and far mirror each other about the middle: 21 by 21 pixels give b and e 10, x from 8 to
  // 12 and y from 7 to 13, with the tip at y 10.
  int nearX = int(b * 0.8);
  int farX = int(w - b * 0.8 - 1);
  int top = int(e * 0.7);
  int bottom = int(h - e * 0.7 - 1);
  POINT points[3];
  if (m_right) {
    points[0] = {r.left + nearX, r.top + top};
    points[1] = {r.left + farX, r.top + e};
    points[2] = {r.left + nearX, r.top + bottom};
  } else {
    points[0] = {r.left + farX, r.top + top};
    points[1] = {r.left + nearX, r.top + e};
    points[2] = {r.left + farX, r.top + bottom};
  }
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Polygon(dc, points, 3);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &r);
  // A second inverting draw cancels the first, so a focused button shows no frame while it is held
  // down.
  if ((item->itemState & ODS_FOCUS) != 0 && (item->itemState & ODS_SELECTED) != 0) DrawFocusRect(dc, &r);
}

void CArrowButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  bool pushed = (item->itemState & ODS_SELECTED) != 0;
  Fill(dc, r, RGB(0, 0, 128));
  int cx = (r.left + r.right) / 2 + (pushed ? 1 : 0);
  int cy = (r.top + r.bottom) / 2 + (pushed ? 1 : 0);
  // The smaller side sets the size: 20 by 30 pixels give half 9, a triangle 18 high and 8 wide.
  int half = std::min((r.right - r.left) / 2, (r.bottom - r.top) / 2) - 1;
  POINT points[3];
  if (m_right) {
    points[0] = {cx - half / 2, cy - half};
    points[1] = {cx + half / 2, cy};
    points[2] = {cx - half / 2, cy + half};
  } else {
    points[0] = {cx + half / 2, cy - half};
    points[1] = {cx - half / 2, cy};
    points[2] = {cx + half / 2, cy + half};
  }
  HBRUSH brush = CreateSolidBrush((item->itemState & ODS_DISABLED) != 0 ? RGB(128, 128, 128) : RGB(255, 255, 255));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  // No outline, so the shape is only the brush's white, or grey when disabled.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, points, 3);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &r);
}
