#include "address/link/adrs_link_select_dlg.h"

#include <cstring>
#include <string>

#include "address/data/address_book.h"
#include "data/core/record_type_numbers.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/window_styles.h"
#include "util/module_messages.h"
#include "util/records/entry_records.h"
#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
    0, 0, 270, 141, "ﾘﾝｸの設定",
    {
        {kLinkTargetList, WC_LISTVIEWA, "",
         LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 7, 7, 256, 106},
        {kLinkNewAddress, "Button", "新規作成.(&A)...", BS_PUSHBUTTON | WS_TABSTOP, 7, 120, 58, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 73, 120, 58, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 139, 120, 58, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 205, 120, 58, 14},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kHelpContext = 5030;
const DWORD kHelpTable[] = {DWORD(kLinkTargetList), 273, DWORD(kLinkNewAddress), 276, 0, 0};
constexpr int kButtonGap = 26;

}  // namespace

BEGIN_MESSAGE_MAP(CAdrsLinkSelectDlg, CHelpDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CAdrsLinkSelectDlg::CAdrsLinkSelectDlg(CWnd* parent) : CHelpDialog(&kTemplate, parent) {}

BOOL CAdrsLinkSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RECT window;
  GetWindowRect(&window);
  m_minimumWidth = window.right - window.left;
  m_minimumHeight = window.bottom - window.top;
  RECT client;
  GetClientRect(&client);
  m_lastWidth = client.right;
  m_lastHeight = client.bottom;
  m_list.m_hWnd = ::GetDlgItem(m_hWnd, kLinkTargetList);
  ::SendMessageA(m_list.m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  ::SendMessageA(m_list.m_hWnd, LVM_DELETEALLITEMS, 0, 0);
  RECT area;
  ::GetClientRect(m_list.m_hWnd, &area);
  const char* headings[4] = {"氏名", "ﾌﾘｶﾞﾅ", "会社名", "住所"};
  for (int column = 0; column < 4; ++column) {
    LVCOLUMNA c{};
    c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    c.fmt = LVCFMT_LEFT;
    c.cx = area.right / 4;
    c.pszText = const_cast<LPSTR>(headings[column]);
    c.iSubItem = column;
    ::SendMessageA(m_list.m_hWnd, LVM_INSERTCOLUMNA, WPARAM(column), LPARAM(&c));
  }
  Fill();
  return TRUE;
}

void CAdrsLinkSelectDlg::Fill() {
  CWaitCursor wait;
  if (m_link == nullptr) return;
  const LinkRecord link = *m_link;
  // An owner not saved yet has no links; a find with its empty key would name every owner's.
  std::vector<LinkRecord> linked;
  if (IsRecordKeySet(link.ownerKey)) linked = FindLinks(LinkFindKey{link.ownerType, link.ownerKey, kAddressType, RecKey{}});
  const DataPrefs* prefs = CurrentDataPrefs();
  const bool showSecret = prefs != nullptr && prefs->showSecret != 0;
  HGLOBAL block = GetRecordsHandle();
  const int count = GetRecordCount();
  LockedBlock<const AddressRecord> records(block, count > 0 ? size_t(count) : 0);
  if (records.data() == nullptr) return;
  for (int i = 0; size_t(i) < records.size(); ++i) {
    const AddressRecord& record = records[i];
    const RecKey key = record.key;
    if (link.ownerType == kAddressType && SameKey(key, link.ownerKey)) continue;
    if (record.secret != 0 && !showSecret) continue;
    bool already = false;
    for (const LinkRecord& known : linked)
      if (known.targetType == kAddressType && SameKey(known.targetKey, key)) already = true;
    if (already) continue;
    std::string cells[4] = {FieldText(record.name), FieldText(record.reading), FieldText(record.companyName), FieldText(record.address)};
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = int(::SendMessageA(m_list.m_hWnd, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = cells[0].data();
    item.lParam = i;
    int row = int(::SendMessageA(m_list.m_hWnd, LVM_INSERTITEMA, 0, LPARAM(&item)));
    for (int column = 1; column < 4 && row >= 0; ++column) {
      LVITEMA cell{};
      cell.iSubItem = column;
      cell.pszText = cells[column].data();
      ::SendMessageA(m_list.m_hWnd, LVM_SETITEMTEXTA, WPARAM(row), LPARAM(&cell));
    }
  }
  for (int column = 0; column < 4; ++column) m_list.SetSortAttribute(column, kSortAscending);
  m_list.DoSortFunc(1, kSortAscending);
}

std::vector<int> CAdrsLinkSelectDlg::RowRecords() const {
  std::vector<int> rows;
  int count = int(::SendMessageA(m_list.m_hWnd, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    ::SendMessageA(m_list.m_hWnd, LVM_GETITEMA, 0, LPARAM(&item));
    rows.push_back(int(item.lParam));
  }
  return rows;
}

void CAdrsLinkSelectDlg::OnOK() {
  int row = int(::SendMessageA(m_list.m_hWnd, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
  if (row < 0 || m_link == nullptr) return;
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  ::SendMessageA(m_list.m_hWnd, LVM_GETITEMA, 0, LPARAM(&item));
  HGLOBAL block = GetRecordsHandle();
  int index = int(item.lParam);
  // The records may have changed under the row: only a record still loaded is taken.
  if (block == 0 || index < 0 || index >= GetRecordCount() || size_t(index + 1) * sizeof(AddressRecord) > GlobalSize(block))
    return;
  {
    LockedBlock<const AddressRecord> records(block, size_t(index) + 1);
    if (records.size() <= size_t(index)) return;
    m_link->targetKey = records[index].key;
  }
  EndDialog(IDOK);
}

void CAdrsLinkSelectDlg::OnNewAddress() {
  RecKey saved{};
  INT_PTR result = m_runNewAddress ? m_runNewAddress(this, &saved) : IDCANCEL;
  if (result != IDOK || (saved.word[0] == 0 && saved.word[1] == 0)) {
    EndDialog(IDCANCEL);
    return;
  }
  if (m_link != nullptr) m_link->targetKey = saved;
  // The module's list selects the new address.
  if (m_mainWindow != 0) ::SendMessageA(m_mainWindow, WM_MODULE_SELECTRECORD, 0, LPARAM(&saved));
  EndDialog(IDOK);
}

DWORD CAdrsLinkSelectDlg::HelpContext() const { return kHelpContext; }

const DWORD* CAdrsLinkSelectDlg::HelpPairs() const { return kHelpTable; }

BOOL CAdrsLinkSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kLinkNewAddress: OnNewAddress(); return TRUE;
    default: return CHelpDialog::OnCommand(wParam, lParam);
  }
}

BOOL CAdrsLinkSelectDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (m_list.m_hWnd != 0 && m_list.OnChildNotify(message, wParam, lParam, result)) return TRUE;
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == UINT_PTR(kLinkTargetList) && header->code == NM_DBLCLK) {
      OnOK();
      *result = 0;
      return TRUE;
    }
  }
  return CHelpDialog::OnWndMsg(message, wParam, lParam, result);
}

void CAdrsLinkSelectDlg::OnSize(UINT type, int cx, int cy) {
  HWND list = ::GetDlgItem(m_hWnd, kLinkTargetList);
  if (type != SIZE_RESTORED || list == 0) {
    m_lastWidth = cx;
    m_lastHeight = cy;
    return;
  }
  const int dx = cx - m_lastWidth;
  const int dy = cy - m_lastHeight;
  RECT area;
  ::GetWindowRect(list, &area);
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.right));
  area.right += dx;
  area.bottom += dy;
  ::MoveWindow(list, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  HWND first = ::GetDlgItem(m_hWnd, kLinkNewAddress);
  RECT button;
  ::GetWindowRect(first, &button);
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&button.left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&button.right));
  const int left = button.left;
  const int width = (area.right - left - 3 * kButtonGap) / 4;
  const int ids[4] = {kLinkNewAddress, IDOK, IDCANCEL, IDHELP};
  for (int i = 0; i < 4; ++i) {
    HWND control = ::GetDlgItem(m_hWnd, ids[i]);
    RECT r;
    ::GetWindowRect(control, &r);
    const int height = r.bottom - r.top;
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.left));
    ::MoveWindow(control, left + i * (width + kButtonGap), r.top + dy, width, height, TRUE);
  }
  m_lastWidth = cx;
  m_lastHeight = cy;
  Invalidate(TRUE);
}

void CAdrsLinkSelectDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize.x = m_minimumWidth;
  info->ptMinTrackSize.y = m_minimumHeight;
}
