/*
 * Paints a button in one pass: the band colour first, then half of a double-height icon, then the
 * caption and the focus frame. The tick icon decides which state picks the half: IsTicked for tick
 * buttons, the pushed state for the rest.
 */
#include "schedule/view/panel_button.h"

#include "platform/afx/module_state.h"
#include "platform/ui/icons.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr int kIconSide = 32;
constexpr int kLowerHalf = 16;
constexpr int kCaptionLeft = 15;

}  // namespace

bool CPanelButton::IsTicked() const {
  const DataPrefs* prefs = view_prefs::Prefs();
  // The toggle test comes first because the switch index is -1 on other buttons. Without
  // preferences the button counts as unticked.
  return IsToggle() && prefs != nullptr && prefs->longs118[m_showSwitch] != 0;
}

void CPanelButton::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  HBRUSH band = CreateSolidBrush(kTitleBandColour);
  FillRect(dc, &box, band);
  DeleteObject(band);
  const bool captioned = m_icon == kTickIcon;
  const bool lower = captioned ? !IsTicked() : (item->itemState & ODS_SELECTED) != 0;
  // The pictures are the module's own: its windows are painted outside its exports too.
  HICON icon = LoadIconA(AfxGetStaticModuleState()->ModuleHandle(), MAKEINTRESOURCEA(m_icon));
  // For the lower half the icon starts 16 pixels above the box, so its rows 16 to 31 land at the
  // box's top.
  if (icon != 0) DrawIconEx(dc, box.left, box.top - (lower ? kLowerHalf : 0), icon, kIconSide, kIconSide, 0, 0, DI_NORMAL);
  if (captioned) {
    CString caption;
    GetWindowText(caption);
    RECT text = {box.left + kCaptionLeft, box.top, box.right, box.bottom};
    HGDIOBJ previous = SelectObject(dc, HFONT(SendMessage(WM_GETFONT)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    DrawTextA(dc, caption, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
  }
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &box);
}
