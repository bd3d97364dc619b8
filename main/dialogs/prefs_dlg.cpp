#include "main/dialogs/prefs_dlg.h"

#include <strings.h>

#include <string>

#include "data/settings/prefs_handles.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "util/records/field_text.h"

namespace {

const char* const kTabs[] = {"保存方法", "ﾃﾞｨﾚｸﾄﾘ", "元号", "ﾀﾞｽﾄｼｭｰﾄ", "ｵﾌﾟｼｮﾝ"};
constexpr int kPageCount = int(std::size(kTabs));

const DWORD kTabContexts[] = {8190, 8200, 8220, 8230, 8270};
const DWORD kSaveHelp[] = {2536, 3470, 1045, 3471, 1044, 3472, 1046, 3473, 2570, 3473, 1131, 3473,
                           1048, 3474, 1049, 3475, 1128, 3476, 1102, 3476, 1103, 3477, 0, 0};
const DWORD kDirectoryHelp[] = {2536, 3490, 1003, 3491, 1006, 3492, 1004, 3493, 1007, 3494, 1005, 3495, 1008, 3496, 0, 0};
const DWORD kEraHelp[] = {2536, 3530, 1050, 3531, 1140, 3532, 1051, 3532, 1141, 3533, 1052, 3533,
                          1142, 3534, 2571, 3534, 1055, 3535, 1056, 3536, 1057, 3537, 0, 0};
const DWORD kTrashHelp[] = {2536, 3560, 2576, 3561, 2578, 3562, 2579, 3563, 1012, 3564, 2577, 3565, 0, 0};
const DWORD kOptionHelp[] = {2536, 3650, 2572, 3651, 2573, 3652, 1112, 3658, 1104, 3659, 1111, 3660, 1113, 3661,
                             1116, 3661, 1124, 3661, 1114, 3662, 1108, 3662, 1115, 3663, 1109, 3663, 1103, 3664,
                             1129, 3665, 1130, 3665, 1110, 3665, 0, 0};
const DWORD* const kTabHelp[] = {kSaveHelp, kDirectoryHelp, kEraHelp, kTrashHelp, kOptionHelp};

bool SameFolder(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CPrefsDlg, CHelpDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_PREFS_TABS, OnTabChange)
END_MESSAGE_MAP()

CPrefsDlg::CPrefsDlg(CWnd* parent)
    : CHelpDialog(IDD_PREFS, parent, ShowProgramHelp),
      m_savePage(this),
      m_directoryPage(this),
      m_eraPage(this),
      m_trashPage(this, [this] { return m_directoryPage.SoundFolder(); }),
      m_optionPage(this),
      m_prefs(static_cast<AppPrefs*>(GetAppPrefsPtr())) {}

CPrefsPage* CPrefsDlg::Page(int index) {
  CPrefsPage* pages[] = {&m_savePage, &m_directoryPage, &m_eraPage, &m_trashPage, &m_optionPage};
  return pages[index];
}

int CPrefsDlg::CurrentTab() const {
  int tab = int(::SendDlgItemMessageA(m_hWnd, IDC_PREFS_TABS, TCM_GETCURSEL, 0, 0));
  return tab >= 0 && tab < kPageCount ? tab : 0;
}

DWORD CPrefsDlg::HelpContext() const { return kTabContexts[CurrentTab()]; }
const DWORD* CPrefsDlg::HelpPairs() const { return kTabHelp[CurrentTab()]; }

BOOL CPrefsDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  HWND tabs = ::GetDlgItem(m_hWnd, IDC_PREFS_TABS);
  for (int i = 0; i < kPageCount; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kTabs[i]);
    ::SendMessageA(tabs, TCM_INSERTITEMA, WPARAM(i), LPARAM(&item));
  }
  // The pages stand centred over the tab control's page area.
  RECT area;
  ::GetWindowRect(tabs, &area);
  ScreenToClient(&area);
  ::SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, LPARAM(&area));
  for (int i = 0; i < kPageCount; ++i) {
    CPrefsPage* page = Page(i);
    if (!page->CreatePage(this)) continue;
    RECT own;
    page->GetWindowRect(&own);
    int width = own.right - own.left;
    int height = own.bottom - own.top;
    ::SetWindowPos(page->m_hWnd, HWND_TOP, area.left + (area.right - area.left - width) / 2,
                       area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE);
    if (m_prefs != nullptr) page->Load(*m_prefs);
  }
  ShowPage(0);
  return TRUE;
}

void CPrefsDlg::ShowPage(int index) {
  for (int i = 0; i < kPageCount; ++i) {
    if (Page(i)->m_hWnd != 0) Page(i)->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
  }
}

void CPrefsDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowPage(CurrentTab());
  GetDlgItem(IDC_PREFS_TABS)->SetFocus();
  *result = 0;
}

void CPrefsDlg::OnOK() {
  if (m_prefs == nullptr) return;
  std::string sound = FieldText(m_prefs->soundFolder);
  std::string voice = FieldText(m_prefs->voiceFolder);
  std::string animation = FieldText(m_prefs->animationFolder);
  int validation = m_savePage.Validate();
  if (validation != CSavePage::kValid) {
    MessageBeep(0);
    ::MessageBoxA(m_hWnd,
                  validation == CSavePage::kBadInterval ? "自動保存の間隔は1分以上60分以下の数値を入力してください。"
                                                        : "保存先に指定されたﾌｫﾙﾀﾞは存在しません。",
                  "エラー", MB_OK | MB_ICONWARNING);
    ::SendDlgItemMessageA(m_hWnd, IDC_PREFS_TABS, TCM_SETCURSEL, 0, 0);
    ShowPage(0);
    return;
  }
  for (int i = 0; i < kPageCount; ++i) Page(i)->Store(*m_prefs);
  EndDialog(IDOK);
  if (!SameFolder(sound, FieldText(m_prefs->soundFolder)) || !SameFolder(animation, FieldText(m_prefs->animationFolder)) ||
      !SameFolder(voice, FieldText(m_prefs->voiceFolder))) {
    CWnd* frame = AfxGetMainWnd();
    ::MessageBoxA(frame != nullptr ? frame->m_hWnd : 0,
                  "ディレクトリの変更を「zada＆rezur」に反映させるためには\nアプリケーションの再起動が必要です。\n\n"
                  "「Tessavornalium」および「zada＆rezur」のアプリケーション\nを再起動してください。\n",
                  "警告", MB_OK | MB_ICONWARNING);
  }
}
