/*
 * Draws flat GDI arrows on owner-drawn buttons and turns clicks and keys into the parent's
 * commands. The base class creates and places a button, handles its keys and paints the two
 * title-band arrows, choosing direction and background by control id. The strip buttons inherit
 * all of that but paint a raised face with a black triangle scaled to their size. Three small
 * helpers do the painting, and each frees the GDI objects it makes.
 */
#include "memo/view/arrow_buttons.h"

#include "memo/view/memo_view_ids.h"
#include "util/controls/pane_split_bar.h"
#include "platform/ui/ui.h"

namespace {

constexpr COLORREF kBand = RGB(0, 0, 128);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(255, 255, 255);

void FillWith(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &r, brush);
  ::DeleteObject(brush);
}

// LineTo leaves out its end point: a line from (2, 1) to (2, 17) paints rows 1 to 16.
void Line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
  HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = ::SelectObject(dc, pen);
  ::MoveToEx(dc, x1, y1, nullptr);
  ::LineTo(dc, x2, y2);
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
}

// Polygon outlines with the pen and fills with the brush, so both get the same colour. The old
// objects go back into the DC before the new ones are deleted, since a selected object must not be
// deleted.
void FilledPolygon(HDC dc, const POINT* points, int count, COLORREF colour) {
  HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
  HBRUSH brush = ::CreateSolidBrush(colour);
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  HGDIOBJ oldBrush = ::SelectObject(dc, brush);
  ::Polygon(dc, points, count);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(brush);
  ::DeleteObject(pen);
}

}  // namespace

BEGIN_MESSAGE_MAP(CArrowButton, CButton)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CStripScrollButton, CArrowButton)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CArrowButton::Create(CWnd* parent, UINT id) {
  m_nCommandId = id;
  // The 32 x 32 rectangle is only a start; PlaceButton gives the real one.
  return CButton::Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, RECT{0, 0, 32, 32}, parent, id);
}

void CArrowButton::PlaceButton(const RECT& rect) {
  if (rect.left == -1) {
    ShowWindow(SW_HIDE);
    return;
  }
  ShowWindow(SW_SHOW);
  MoveWindow(rect);
}

void CArrowButton::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (MoveFocusOnTab(this, key)) return;
  if (key == VK_RETURN || key == VK_SPACE) {
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, m_nCommandId, 0);
    // Handling the command may have moved the focus, so the button takes it back and the key can
    // be pressed again.
    SetFocus();
    return;
  }
  Default();
}

// The arrows have fixed coordinates and do not scale with the button. An id other than the two
// gets only the grey face and the focus frame.
void CArrowButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  const UINT id = item->CtlID;
  FillWith(dc, item->rcItem, id == kPrevButtonId || id == kNextButtonId ? kBand : kFace);
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  // The lower edge is lit while pressed, the left edge then in shadow; the reverse at rest.
  const COLORREF lower = pressed ? kLight : kShadow;
  const COLORREF left = pressed ? kShadow : kLight;
  if (id == kNextButtonId) {
    // The tip is at (10, 9), pointing right; the previous button mirrors it with the tip at (2,
    // 9).
    const POINT corners[] = {{2, 1}, {10, 9}, {2, 17}};
    FilledPolygon(dc, corners, 3, kFace);
    Line(dc, lower, 2, 17, 11, 8);
    Line(dc, lower, 3, 15, 10, 8);
    Line(dc, left, 2, 1, 2, 17);
    Line(dc, left, 3, 2, 3, 15);
  } else if (id == kPrevButtonId) {
    const POINT corners[] = {{10, 1}, {2, 9}, {10, 17}};
    FilledPolygon(dc, corners, 3, kFace);
    Line(dc, lower, 10, 17, 2, 9);
    Line(dc, lower, 10, 16, 3, 9);
    Line(dc, left, 10, 1, 10, 17);
  }
  if ((item->itemState & ODS_FOCUS) != 0) ::DrawFocusRect(dc, &item->rcItem);
}

BOOL CStripScrollButton::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(IDC_ARROW)));
  return Default() != 0;
}

void CStripScrollButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  const RECT& r = item->rcItem;
  FillWith(dc, r, kFace);
  // The two-pixel shadow at right and bottom and the light edge at top and left are the same
  // whether or not the button is pressed.
  Line(dc, kShadow, r.right - 1, r.top, r.right - 1, r.bottom);
  Line(dc, kShadow, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1);
  Line(dc, kShadow, r.left, r.bottom - 1, r.right, r.bottom - 1);
  Line(dc, kShadow, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 2);
  Line(dc, kLight, r.left, r.top, r.right - 2, r.top);
  Line(dc, kLight, r.left, r.top, r.left, r.bottom - 2);
  const int b = (r.right - r.left - 1) / 2;
  const int e = (r.bottom - r.top - 1) / 2;
  // For a 20 x 20 button b and e are 9, far is 20 - 7 - 1 = 12 and near is 7. The left arrow then
  // has its upright side from (12, 6) to (12, 13) and its tip at (7, 9); the right arrow swaps 12
  // and 7.
  const int far = r.right - int(0.8 * b) - 1;
  const int near = r.left + int(0.8 * b);
  const int side = item->CtlID == kStripLeftId ? far : near;
  const int tip = item->CtlID == kStripLeftId ? near : far;
  const POINT corners[] = {{side, r.top + int(0.7 * e)}, {side, r.bottom - int(0.7 * e) - 1}, {tip, e}};
  FilledPolygon(dc, corners, 3, RGB(0, 0, 0));
  if ((item->itemState & ODS_FOCUS) != 0) ::DrawFocusRect(dc, &item->rcItem);
}
