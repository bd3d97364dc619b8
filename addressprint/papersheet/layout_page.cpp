/*
 * Shows five stored layout switches as four check boxes and two radio buttons, and reads them
 * back. OnSetActive fills the controls from the sheet's values whenever the page comes up, and
 * Switches turns their state into numbers again; the page keeps no copy of its own. The last two
 * switches, the width conversions, share one check box, with the radio buttons giving the
 * direction.
 */
#include "addressprint/papersheet/layout_page.h"

#include "addressprint/dialogs/library_help.h"
#include "addressprint/papersheet/sheet_link.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

// Categories 0 to 3 have the layout; from 4 on the controls are disabled.
constexpr int kListCategoryFirst = 4;

const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 320, 210, "自動ﾚｲｱｳﾄ",
    {
        {kKanjiCheck, "Button", "算用数字を漢数字に変換する(&K)", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 20, 260, 10},
        {kHyphenCheck, "Button", "住所の「-」を「の」に変換する(&N)", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 38, 260, 10},
        {kLineBreakCheck, "Button", "住所を枠の大きさに応じて自動改行する(&W)", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 56, 260, 10},
        {kWidthCheck, "Button", "住所、郵便番号、電話番号の全角 <=> 半角の変換を行う(&J)", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 74, 280, 10},
        {kToHalfRadio, "Button", "全角英数字 =>半角英数字に変換する(&Z)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 36, 92, 250, 10},
        {kToFullRadio, "Button", "半角英数字 =>全角英数字に変換する(&U)", BS_AUTORADIOBUTTON, 36, 108, 250, 10},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kHelpPairs[] = {kKanjiCheck, 2151, kHyphenCheck, 2152, kLineBreakCheck, 2153, kWidthCheck, 2154,
                                 kToHalfRadio, 2155, kToFullRadio, 2156, 0, 0};

bool Checked(HWND page, int id) { return ::IsDlgButtonChecked(page, id) == BST_CHECKED; }
void Check(HWND page, int id, bool on) { ::CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND page, int id, bool on) { ::EnableWindow(::GetDlgItem(page, id), on); }

}  // namespace

// PSP_HASHELP makes the sheet enable its Help button while this page is shown.
CAutoLayoutPage::CAutoLayoutPage() : CPropertyPage(&kTemplate) { m_psp.dwFlags |= PSP_HASHELP; }

BOOL CAutoLayoutPage::OnSetActive() {
  CPropertyPage::OnSetActive();
  const PaperSheetValues* values = PaperSheetValuesFor(m_hWnd, kLayoutPageKind);
  // When the sheet gives no values, default ones are shown.
  const PaperSheetValues shown = values != nullptr ? *values : PaperSheetValues{};
  Check(m_hWnd, kKanjiCheck, shown.switches[0] != 0);
  Check(m_hWnd, kHyphenCheck, shown.switches[1] != 0);
  Check(m_hWnd, kLineBreakCheck, shown.switches[2] != 0);
  const bool toHalf = shown.switches[3] != 0, toFull = shown.switches[4] != 0;
  if (toHalf || toFull) {
    Check(m_hWnd, kWidthCheck, true);
    Check(m_hWnd, kToHalfRadio, toHalf);
    // Set as the opposite of the other radio, so stored values with both directions on show as
    // full to half.
    Check(m_hWnd, kToFullRadio, !toHalf);
  } else {
    Check(m_hWnd, kWidthCheck, false);
    // With no conversion stored, a direction picked earlier stays marked, and half width is the
    // starting choice. Switches reports neither while the check box is off.
    if (!Checked(m_hWnd, kToHalfRadio) && !Checked(m_hWnd, kToFullRadio)) Check(m_hWnd, kToHalfRadio, true);
  }
  const bool layout = shown.category < kListCategoryFirst;
  for (int id : {kKanjiCheck, kHyphenCheck, kLineBreakCheck, kWidthCheck}) Enable(m_hWnd, id, layout);
  // CheckDlgButton sends no BN_CLICKED, so the radios have to be enabled or disabled here as well
  // as in OnCommand.
  Enable(m_hWnd, kToHalfRadio, layout && (toHalf || toFull));
  Enable(m_hWnd, kToFullRadio, layout && (toHalf || toFull));
  return TRUE;
}

// At most one of the last two is 1: with the width box checked and the half radio off they are 0,
// 1; with the box unchecked, 0, 0. Disabled controls are read like the others, so a list category
// still returns its stored check marks.
std::array<int, 5> CAutoLayoutPage::Switches() const {
  const bool width = Checked(m_hWnd, kWidthCheck), half = Checked(m_hWnd, kToHalfRadio);
  return {Checked(m_hWnd, kKanjiCheck) ? 1 : 0, Checked(m_hWnd, kHyphenCheck) ? 1 : 0,
          Checked(m_hWnd, kLineBreakCheck) ? 1 : 0, width && half ? 1 : 0, width && !half ? 1 : 0};
}

BOOL CAutoLayoutPage::OnKillActive() { return LeavePaperSheetPage(m_hWnd, kLayoutPageKind); }

BOOL CAutoLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kWidthCheck && HIWORD(wParam) == BN_CLICKED) {
    // An auto check box has already changed its state when BN_CLICKED arrives, so this is the new
    // state.
    const bool on = Checked(m_hWnd, kWidthCheck);
    Enable(m_hWnd, kToHalfRadio, on);
    Enable(m_hWnd, kToFullRadio, on);
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CAutoLayoutPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerControlHelp(message, wParam, lParam, kHelpPairs)) return message == WM_HELP ? TRUE : 0;
  if (message == WM_PAPERSHEET_HELP) {
    WinHelp(m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, 6440);
    return 0;
  }
  return CPropertyPage::WindowProc(message, wParam, lParam);
}
