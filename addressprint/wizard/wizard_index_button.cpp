/*
 * Draws a square push button that shows a raised or a held-down face from its own flag, not from
 * the mouse state Windows reports. The constructor makes the font, Make creates the window, and
 * SetPressed changes the flag and repaints at once through DrawItem. The font belongs to the
 * object and is used at each drawing, so it has to outlive the window.
 */
#include "addressprint/wizard/wizard_index_button.h"

#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"

namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// LineTo leaves out its end point, so callers pass one pixel past the last. The old pen goes back
// before the deletion because a pen still selected in a device context cannot be deleted.
void Line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A negative height asks for the character height without internal leading. 10 points give 10 * 96
// / 72 = 13.3, hence -13; 8.5 give 11.3, hence -11. The caller owns the font returned.
HFONT CaptionFont(int style) {
  // Heights are the points at the screen's 96 dots per inch.
  const int height = style == 0 ? -13 : style == 1 ? -12 : -11;
  const char* face = style == 0 ? "ＭＳ ゴシック" : "ＭＳ 明朝";
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, style == 1, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace

WizardIndexButton::WizardIndexButton(const char* caption, UINT id, int style)
    : caption_(caption), id_(id), style_(style), font_(CaptionFont(style)) {}

WizardIndexButton::~WizardIndexButton() {
  // The window goes while the font still exists; a handle whose window is already gone is skipped.
  if (m_hWnd != 0 && ::IsWindow(m_hWnd)) DestroyWindow();
  if (font_ != 0) DeleteObject(font_);
}

BOOL WizardIndexButton::Make(CWnd* parent) {
  return Create(caption_.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, RECT{0, 0, 32, 32}, parent, id_);
}

// Before Make only the flag is stored, and the first drawing picks it up. No erase is asked for
// since DrawItem fills the whole rectangle.
void WizardIndexButton::SetPressed(bool pressed) {
  pressed_ = pressed;
  if (m_hWnd != 0) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

void WizardIndexButton::DrawItem(LPDRAWITEMSTRUCT draw) {
  HDC dc = draw->hDC;
  const RECT r = draw->rcItem;
  Fill(dc, r, pressed_ ? RGB(128, 128, 128) : RGB(192, 192, 192));
  const COLORREF white = RGB(255, 255, 255), grey = RGB(128, 128, 128), black = RGB(0, 0, 0);
  // Bottom and right: one white line when pressed, else a doubled grey one.
  const COLORREF lower = pressed_ ? white : grey;
  Line(dc, lower, r.left, r.bottom - 1, r.right, r.bottom - 1);
  Line(dc, lower, r.right - 1, r.top, r.right - 1, r.bottom);
  if (!pressed_) {
    Line(dc, grey, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 2);
    Line(dc, grey, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1);
  }
  // These lines stop one pixel short so that the lower lines keep the corners: at 32 pixels wide
  // the top line covers 0 to 30 and column 31 stays with the right edge.
  const COLORREF upper = pressed_ ? black : white;
  Line(dc, upper, r.left, r.top, r.right - 1, r.top);
  Line(dc, upper, r.left, r.top, r.left, r.bottom - 1);

  const HGDIOBJ oldFont = SelectObject(dc, font_);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  // DT_BOTTOM works only together with DT_SINGLELINE; DT_NOPREFIX draws an ampersand as itself.
  const UINT format = DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX | (style_ == 2 ? DT_LEFT : DT_CENTER);
  RECT text{r.left + 2, r.top + 2, r.right - 2, r.bottom - 3};
  const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
  if (disabled) {
    // Embossed: a light copy one pixel down and right under the dark text.
    RECT light = text;
    OffsetRect(&light, 1, 1);
    SetTextColor(dc, RGB(230, 230, 230));
    DrawTextA(dc, caption_.c_str(), -1, &light, format);
    SetTextColor(dc, RGB(92, 92, 92));
  } else {
    SetTextColor(dc, pressed_ ? white : black);
  }
  DrawTextA(dc, caption_.c_str(), -1, &text, format);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
  if (draw->itemState & ODS_FOCUS) {
    RECT focus{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    DrawFocusRect(dc, &focus);
  }
}
