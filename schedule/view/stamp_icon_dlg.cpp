#include "schedule/view/stamp_icon_dlg.h"

#include "platform/ui/dialog.h"
#include "util/vrnutl.h"
#include "schedule/view/stamp_pictures.h"
#include "schedule/view/stamp_records.h"
#include "schedule/view/view_host.h"

namespace {

// The help topics of the controls, in pairs of control and topic, ended by a zero pair.
const DWORD kHelpTopics[] = {IDC_STAMP_CATEGORY, 830, IDC_STAMP_PALETTE, 831, IDC_STAMP_REGISTER, 832, 0, 0};

int HalfCaption() { return GetSystemMetrics(SM_CYCAPTION) / 2; }

int WindowHeight(const CWnd& control) {
  RECT rect;
  control.GetWindowRect(&rect);
  return rect.bottom - rect.top;
}

}  // namespace

const DialogTemplate* StampIconTemplate() {
  static const DialogTemplate dialog{
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
      0, 0, 118, 158, "",
      {
          {int(IDC_STAMP_CATEGORY), "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 104, 120},
          {int(IDC_STAMP_PALETTE), "ListBox", "", LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, 7,
           24, 104, 108},
          {int(IDC_STAMP_REGISTER), "Button", "登録(&S)", BS_PUSHBUTTON | WS_TABSTOP, 7, 137, 104, 14},
      },
      nullptr, 9, WS_EX_TOOLWINDOW};
  return &dialog;
}

BEGIN_MESSAGE_MAP(CStampIconDlg, CBaseDialog)
  ON_CBN_SELCHANGE(IDC_STAMP_CATEGORY, OnCategoryChange)
  ON_WM_SIZE()
  ON_BN_CLICKED(IDC_STAMP_REGISTER, OnRegister)
  ON_WM_CLOSE()
  ON_WM_GETMINMAXINFO()
  ON_MESSAGE(WM_NULL, OnRefresh)
END_MESSAGE_MAP()

CStampIconDlg::CStampIconDlg() : CBaseDialog(IDD_STAMP_ICONS, nullptr), m_bitmaps(StampBitmapList(1)) {}

BOOL CStampIconDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_categories.SubclassDlgItem(IDC_STAMP_CATEGORY, this);
  m_register.SubclassDlgItem(IDC_STAMP_REGISTER, this);
  m_palette.SubclassDlgItem(IDC_STAMP_PALETTE, this);
  m_categories.AddString("全て");
  for (int category = 1; category <= kStampCategoryCount; ++category) m_categories.AddString(StampCategoryName(category));
  m_categories.SetCurSel(0);
  Reload();
  Layout();
  return TRUE;
}

void CStampIconDlg::AddCategory(int category, const int* bitmaps) {
  for (const int* id = bitmaps; id != nullptr && *id != 0; ++id) m_palette.AddStamp(kBuiltInStamp, 0, uint32_t(*id));
  for (const RecKey& key : FindStampIcons(category)) m_palette.AddStamp(kRegisteredStamp, key.word[0], key.word[1]);
}

void CStampIconDlg::Reload() {
  m_palette.Clear();
  const int line = m_categories.GetCurSel();
  if (line <= 0) {
    for (int category = 1; category <= kStampCategoryCount; ++category) AddCategory(category, StampBitmapList(category));
  } else {
    AddCategory(line, m_bitmaps);
  }
  m_palette.Layout();
}

void CStampIconDlg::OnCategoryChange() {
  const int line = m_categories.GetCurSel();
  if (line >= 1 && line <= kStampCategoryCount) m_bitmaps = StampBitmapList(line);
  Reload();
}

void CStampIconDlg::Layout() {
  if (m_palette.m_hWnd == 0) return;
  RECT client;
  GetClientRect(&client);
  const int m = HalfCaption();
  const int width = client.right - 2 * m;
  const int combo = WindowHeight(m_categories);
  const int button = WindowHeight(m_register);
  m_categories.MoveWindow(m, m, width, combo);
  m_palette.MoveWindow(m, 2 * m + combo, width, client.bottom - 4 * m - combo - button);
  m_register.MoveWindow(m, client.bottom - m - button, width, button);
  m_palette.Layout();
  Invalidate();
}

void CStampIconDlg::OnSize(UINT, int, int) { Layout(); }

void CStampIconDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  if (m_palette.m_hWnd == 0) return;
  const int half = HalfCaption();
  const int across = GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXFRAME) + half * 3;
  const int down = WindowHeight(m_register) + half * 4 + 2 * GetSystemMetrics(SM_CYFRAME) + WindowHeight(m_categories) +
                   GetSystemMetrics(SM_CYCAPTION);
  const int icon = GetSystemMetrics(SM_CXICON);
  const int iconHeight = GetSystemMetrics(SM_CYICON);
  info->ptMinTrackSize = {across + icon, down + 3 * iconHeight};
  info->ptMaxTrackSize = {across + 10 * icon, down + 5 * iconHeight};
}

LRESULT CStampIconDlg::OnRefresh(WPARAM, LPARAM) {
  Reload();
  m_palette.Invalidate();
  return 0;
}

void CStampIconDlg::OnClose() { DestroyWindow(); }

const DWORD* CStampIconDlg::HelpPairs() const { return kHelpTopics; }

void CStampIconDlg::OnRegister() {
  const int line = m_categories.GetCurSel();
  if (line <= 0) {
    MessageBoxA(m_hWnd, "アイコンの分類が「全て」のため、登録は行えません。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!IsClipboardFormatAvailable(CF_BITMAP)) {
    MessageBoxA(m_hWnd, "登録するアイコンがありません。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (MessageBoxA(m_hWnd, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾋﾞｯﾄﾏｯﾌﾟﾃﾞｰﾀを、ｽﾀﾝﾌﾟｱｲｺﾝﾊﾟﾚｯﾄに登録してもよいですか", "確認",
                  MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  if (!OpenClipboard(m_hWnd)) return;
  if (HBITMAP bitmap = HBITMAP(GetClipboardData(CF_BITMAP)); bitmap != 0 && RegisterStampIcon(line, bitmap)) {
    GetViewHost().FreeBuffers();
    Reload();
    m_palette.Invalidate();
  }
  CloseClipboard();
}
