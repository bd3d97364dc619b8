#include "address/settings/item_list_dlg.h"

#include "address/settings/display_options_ids.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kModal, 0, 0, 136, 186, "項目一覧",
    {
        {kItemListOk, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 12, 166, 54, 14},
        {kItemListCancel, "Button", "ｷｬﾝｾﾙ", kPush, 70, 166, 54, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

CItemListDlg::CItemListDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

void CItemListDlg::Prepare(Mode mode, const ItemCatalog& catalog, const std::vector<uint16_t>& items) {
  m_mode = mode;
  m_catalog = catalog;
  m_candidates.clear();
  for (uint16_t item : items) m_candidates.push_back({item, 0});
  m_chosenCount = 0;
}

std::vector<uint16_t> CItemListDlg::ChosenItems() const {
  std::vector<uint16_t> items;
  for (const Candidate& candidate : m_candidates)
    if (candidate.chosen) items.push_back(candidate.item);
  return items;
}

BOOL CItemListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RECT ok, cancel, client;
  ::GetWindowRect(::GetDlgItem(m_hWnd, kItemListOk), &ok);
  ::GetWindowRect(::GetDlgItem(m_hWnd, kItemListCancel), &cancel);
  ScreenToClient(&ok);
  ScreenToClient(&cancel);
  GetClientRect(&client);
  const DWORD selection = m_mode == kAdd ? LBS_EXTENDEDSEL : 0;
  m_list = ::CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_DISABLENOSCROLL | selection,
                             ok.left, client.top + 10, cancel.right - ok.left, ok.top - client.top - 10, m_hWnd,
                             HMENU(INT_PTR(kItemListBox)), 0, nullptr);
  ::SendMessageA(m_list, WM_SETFONT, ::SendMessageA(m_hWnd, WM_GETFONT, 0, 0), FALSE);
  // The list comes first in the tab order.
  ::SetWindowPos(m_list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  m_rowCandidates.clear();
  for (size_t i = 0; i < m_candidates.size(); ++i) {
    const ItemCatalogEntry* entry = FindCatalogEntry(m_catalog, m_candidates[i].item);
    if (entry == nullptr) continue;
    ::SendMessageA(m_list, LB_ADDSTRING, 0, LPARAM(entry->name));
    m_rowCandidates.push_back(i);
  }
  if (m_rowCandidates.empty()) ::EnableWindow(::GetDlgItem(m_hWnd, kItemListOk), FALSE);
  if (m_mode == kChange && !m_rowCandidates.empty()) ::SendMessageA(m_list, LB_SETCURSEL, 0, 0);
  ::SetFocus(m_list);
  return FALSE;
}

void CItemListDlg::OnOK() {
  m_chosenCount = 0;
  const int rows = int(m_rowCandidates.size());
  for (int row = 0; row < rows; ++row) {
    const bool selected = m_mode == kAdd ? ::SendMessageA(m_list, LB_GETSEL, WPARAM(row), 0) > 0
                                         : ::SendMessageA(m_list, LB_GETCURSEL, 0, 0) == row;
    if (!selected) continue;
    m_candidates[m_rowCandidates[size_t(row)]].chosen = 1;
    ++m_chosenCount;
  }
  EndDialog(IDOK);
}

void CItemListDlg::OnCancel() { EndDialog(IDCANCEL); }

BOOL CItemListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kItemListOk) {
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, kItemListOk))) OnOK();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kItemListCancel) {
    OnCancel();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
