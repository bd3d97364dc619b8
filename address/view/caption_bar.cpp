/*
 * Draws the title strip and turns a mouse press on it into a command for the host's frame. Both
 * paint routes, the owner-draw request and WM_PAINT, end in the same helper, so the strip looks
 * alike whichever runs. The press goes two windows up, past the view.
 */
#include "address/view/caption_bar.h"

#include "address/frame/address_commands.h"
#include "platform/ui/ui.h"

namespace {

constexpr COLORREF kCaptionNavy = RGB(0, 0, 128);

void DrawCaption(HDC dc, const RECT& client) {
  HBRUSH navy = CreateSolidBrush(kCaptionNavy);
  FillRect(dc, &client, navy);
  // A negative height asks for character height, here 11 points in pixels: at 96 dots per inch,
  // -11 * 96 / 72 gives -14.
  HFONT font = CreateFontA(-11 * GetDeviceCaps(dc, LOGPIXELSY) / 72, 0, 0, 0, 0, TRUE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           0, 0, 0, 0, "ＭＳ Ｐゴシック");
  HGDIOBJ oldFont = SelectObject(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(dc, RGB(0, 0, 0));
  // The shadow lies one pixel left of and above the white text, and is drawn first so that the
  // white covers it.
  RECT shadow{client.left + 1, client.top, client.right, client.bottom - 1};
  DrawTextA(dc, "住所録", -1, &shadow, DT_SINGLELINE | DT_BOTTOM);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT text{client.left + 2, client.top, client.right, client.bottom};
  DrawTextA(dc, "住所録", -1, &text, DT_SINGLELINE | DT_BOTTOM);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
  DeleteObject(navy);
  DeleteObject(font);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCaptionBar, CButton)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CCaptionBar::CCaptionBar(CWnd* parent, UINT id) {
  Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 32, 32}, parent, id);
}

CCaptionBar::~CCaptionBar() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

void CCaptionBar::DrawItem(LPDRAWITEMSTRUCT item) { DrawCaption(item->hDC, item->rcItem); }

void CCaptionBar::PaintCaption() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  DrawCaption(dc, client);
  ::EndPaint(m_hWnd, &paint);
}

void CCaptionBar::OnLButtonDown(UINT, CPoint) {
  // The module's main window is the host's frame, the parent of the view. The button is not
  // pressed: its click would reach the view as a second jump command.
  if (HWND view = ::GetParent(m_hWnd); view != 0) {
    // Posted, so the press is finished before the frame acts on the command.
    if (HWND frame = ::GetParent(view); frame != 0) ::PostMessageA(frame, WM_COMMAND, kJumpCommand, 0);
  }
}
