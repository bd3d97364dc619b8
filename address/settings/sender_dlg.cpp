/*
 * Runs a dialog holding two sender pages, one visible at a time, and a pair of radio buttons for
 * the sender that printing uses. The radios drive the tabs but not the reverse: checking one shows
 * its page, while picking a tab only turns the page. The data file is written in OnOK alone, after
 * both pages have passed their check. A page window may fail to be made, so the page handles are
 * tested before use.
 */
#include "address/settings/sender_dlg.h"

#include <iterator>

#include "address/entry/address_help.h"
#include "address/entry/entry_page.h"
#include "address/settings/sender_ids.h"
#include "data/store/record_bookkeeping.h"
#include "platform/afx/wait_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"
#include "util/records/sender_records.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

constexpr DWORD kHelpTopic = 6160;

// WS_GROUP on the first radio button and again on OK bounds the group, so the arrow keys move
// between the two radio buttons only.
const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 300, 240, "差出人",
    {
        {kSenderTabs, WC_TABCONTROLA, "", WS_TABSTOP, 4, 4, 292, 210},
        {kSenderUseLabel, "Static", "宛名印刷で使用：", SS_LEFT, 6, 223, 60, 8},
        {kSenderUseFirst, "Button", "差出人１(&A)", kRadio | WS_GROUP | WS_TABSTOP, 66, 222, 54, 10},
        {kSenderUseSecond, "Button", "差出人２(&B)", kRadio, 122, 222, 54, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 178, 220, 38, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 218, 220, 38, 14},
        {kSenderHelpButton, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 258, 220, 38, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

constexpr const char* kTabTexts[2] = {"差出人１", "差出人２"};

// The pop-up help of the controls; the tab control's entry follows the radio checked.
constexpr DWORD kPageHelp[] = {1464, 1465, 1466, 1468, 1468, 1472, 1473, 1473, 1475, 1476,
                               1477, 1478, 1479, 1483, 1484, 1485};

// Appends one pair of control id and help topic per control and leaves the pointer behind the
// last, so calls can follow one another. The two arrays run in parallel: a control added to one
// needs its topic at the same place in the other, and the assertion catches only a difference in
// length.
void AddPageHelp(DWORD*& at, const SenderPageIds& ids) {
  const UINT controls[] = {ids.name,        ids.printCompany, ids.company,       ids.postalCode,    ids.zipLookup,
                           ids.affiliation, ids.address,      ids.addressLookup, ids.tel,           ids.fax,
                           ids.jointNames[0], ids.jointNames[1], ids.jointNames[2], ids.jointNames[3],
                           ids.jointNames[4], ids.jointNames[5]};
  static_assert(std::size(controls) == std::size(kPageHelp));
  for (size_t i = 0; i < std::size(controls); ++i) {
    *at++ = controls[i];
    *at++ = kPageHelp[i];
  }
}

// The control and topic pairs in the form WinHelp reads, ended by a zero pair. The size is 3 pairs
// for the dialog's own controls, 16 for each of two pages and 1 for the end: 36 pairs, 72 values.
// The initializer zeroes the array and the constructor fills 70, which leaves the end pair. The
// tab control must stay first, because UpdateHelpTable writes its topic by position.
struct HelpTable {
  DWORD pairs[2 * (3 + 2 * std::size(kPageHelp) + 1)] = {};
  HelpTable() {
    DWORD* at = pairs;
    for (DWORD value : {DWORD(kSenderTabs), DWORD(1460), DWORD(kSenderUseFirst), DWORD(1462), DWORD(kSenderUseSecond),
                        DWORD(1463)})
      *at++ = value;
    AddPageHelp(at, kSenderPage1Ids);
    AddPageHelp(at, kSenderPage2Ids);
  }
};
HelpTable g_help;

}  // namespace

BEGIN_MESSAGE_MAP(CSenderDlg, CDialog)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CSenderDlg::CSenderDlg(CWnd* parent, ZipDictionaryLoader loadDictionary) : CDialog(&kTemplate, parent) {
  m_page1.SetDictionaryLoader(loadDictionary);
  m_page2.SetDictionaryLoader(loadDictionary);
}

// The pages receive the preferences before their windows are made. Once placed, they are siblings
// of the tab control and overlap it, so the tab control goes to the bottom of the order to keep
// them in front.
BOOL CSenderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_prefs = CurrentDataPrefs();
  m_page1.SetPrefs(m_prefs);
  m_page2.SetPrefs(m_prefs);
  m_tabs.SubclassDlgItem(kSenderTabs, this);
  for (int tab = 0; tab < 2; ++tab) m_tabs.InsertItem(tab, kTabTexts[tab]);
  // The pages sit 6, 18 dialog units into the tab control.
  RECT place = {6, 18, 0, 0};
  // Turns dialog units into pixels for the dialog's font; only the left and top results are used.
  MapDialogRect(m_hWnd, &place);
  RECT tabs;
  m_tabs.GetWindowRect(&tabs);
  ScreenToClient(&tabs);
  // The cast gives both list elements one pointer type, which the loop needs.
  for (CSenderPage1* page : {&m_page1, static_cast<CSenderPage1*>(&m_page2)}) {
    if (!page->Make(this)) continue;
    page->SetWindowPos(nullptr, tabs.left + place.left, tabs.top + place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  ::SetWindowPos(m_tabs.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The sender that printing uses now, by the rule printing itself follows.
  const int used = m_prefs != nullptr ? DefaultSenderIndex(*m_prefs) : 0;
  ::CheckRadioButton(m_hWnd, kSenderUseFirst, kSenderUseSecond, used == 0 ? kSenderUseFirst : kSenderUseSecond);
  ShowTab(used);
  CSenderPage1& page = Page(used);
  // The focus is set by hand to the name on the page shown, and returning FALSE keeps the dialog
  // manager from moving it to the first control.
  if (page.m_hWnd != 0) ::SetFocus(::GetDlgItem(page.m_hWnd, int(page.Ids().name)));
  return FALSE;
}

// Selecting a tab from code sends no TCN_SELCHANGE, so the call from OnNotify does not come round
// again.
void CSenderDlg::ShowTab(int tab) {
  if (tab < 0 || tab > 1) return;
  m_shownTab = tab;
  m_tabs.SetCurSel(tab);
  if (m_page1.m_hWnd != 0) m_page1.ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  if (m_page2.m_hWnd != 0) m_page2.ShowWindow(tab == 1 ? SW_SHOW : SW_HIDE);
}

void CSenderDlg::OnOK() {
  for (int tab = 0; tab < 2; ++tab) {
    // A page without a window counts as passed. The first page is checked first, so when both are
    // wrong it is the one shown, and nothing has been written by then.
    if (Page(tab).m_hWnd == 0 || Page(tab).Validate()) continue;
    // Takes the focus off the page's controls before that page may be hidden.
    m_tabs.SetFocus();
    if (m_shownTab != tab) ShowTab(tab);
    return;
  }
  // With no preferences there is nowhere to write, and the caller gets the result of a cancel.
  if (m_prefs == nullptr) {
    EndDialog(IDCANCEL);
    return;
  }
  CWaitCursor wait;
  // Keeps input away while the records are written; the dialog closes straight after, so it is not
  // enabled again.
  EnableWindow(FALSE);
  // Anything but a checked first button stands for the second sender.
  SetDefaultSender(*m_prefs, IsDlgButtonChecked(kSenderUseFirst) == BST_CHECKED ? 0 : 1);
  // A page that could not be made shows nothing and keeps its record.
  for (int tab = 0; tab < 2; ++tab)
    if (Page(tab).m_hWnd != 0) Page(tab).SaveToPrefs(*m_prefs);
  SetFileDirty(99, TRUE);
  EndDialog(IDOK);
}

BOOL CSenderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    if (id == kSenderHelpButton) {
      ShowAddressHelp(m_hWnd, HELP_CONTEXT, kHelpTopic);
      return TRUE;
    }
    // A click counts only if it left the button checked. Checking the button again through the
    // pair clears the other one.
    if ((id == kSenderUseFirst || id == kSenderUseSecond) && IsDlgButtonChecked(id) == BST_CHECKED) {
      ::CheckRadioButton(m_hWnd, kSenderUseFirst, kSenderUseSecond, id);
      ShowTab(id == kSenderUseFirst ? 0 : 1);
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CSenderDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == UINT_PTR(kSenderTabs) && header->code == TCN_SELCHANGE) {
    m_tabs.SetFocus();
    // Leaves the radio buttons alone, so looking at the other sender does not change which one is
    // printed.
    ShowTab(m_tabs.GetCurSel());
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

// Reached by clicks on the dialog's bare surface, since a control receives its own. The command
// tells the pages; FALSE limits it to direct children, so it does not go down to the controls
// inside them.
void CSenderDlg::OnLButtonDown(UINT, CPoint) {
  SendMessageToDescendants(WM_COMMAND, kSenderSurfaceClicked, 0, FALSE);
  Default();
}

// The second press of a quick pair arrives as a double click instead of a button-down, and the
// pages are told of it as well.
void CSenderDlg::OnLButtonDblClk(UINT, CPoint) {
  SendMessageToDescendants(WM_COMMAND, kSenderSurfaceClicked, 0, FALSE);
  Default();
}

// Index 1 is the topic of the first pair, the tab control. The table is shared and keeps its last
// value, so both help handlers call this before they pass it on. The topic follows the checked
// sender, not the tab in view.
void CSenderDlg::UpdateHelpTable() {
  g_help.pairs[1] = IsDlgButtonChecked(kSenderUseFirst) == BST_CHECKED ? 1460 : 1461;
}

// Reports the request as handled even without details, so no default help handling follows.
BOOL CSenderDlg::OnHelpInfo(HELPINFO* info) {
  UpdateHelpTable();
  if (info != nullptr) ShowAddressHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(g_help.pairs));
  return TRUE;
}

void CSenderDlg::OnContextMenu(CWnd* window, CPoint) {
  UpdateHelpTable();
  if (window != nullptr) ShowAddressHelp(window->m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(g_help.pairs));
}
