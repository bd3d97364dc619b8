#include "schedule/link/link_list_dlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/store/record_read.h"
#include "platform/base/format.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/mbstring.h"
#include "platform/base/message_box.h"
#include "platform/ui/list_view_messages.h"
#include "schedule/view/dialog_layout.h"
#include "schedule/view/view_host.h"
#include "util/module_messages.h"
#include "util/program_library.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

namespace {

struct LinkKind {
  const char* name;
  uint16_t targetType;
};
// Every kind the list offers, in order; the help of the rows counts from the first.
constexpr LinkKind kKinds[] = {{"ｽｹｼﾞｭｰﾙ", 1},  {"期間ｽｹｼﾞｭｰﾙ", 2}, {"To-Do", 3},
                               {"住所録", 11},   {"ﾒﾓ帳", 21},        {"ﾄﾞｷｭﾒﾝﾄ", kDocumentLink}};
constexpr int kKindCount = 6;
constexpr int kMaxColumns = 5;
constexpr int kSubjectCell = 254;
constexpr int kButtonGap = 17;


// Where the address book keeps what its rows show.
constexpr size_t kAddressName = 60;
constexpr size_t kAddressReading = 92;
constexpr size_t kAddressCompany = 1428;
constexpr size_t kAddressPlace = 1568;
constexpr size_t kMemoTitle = 70;

int KindIndex(uint16_t targetType) {
  for (int i = 0; i < kKindCount; ++i)
    if (kKinds[i].targetType == targetType) return i;
  return -1;
}

CString TextAt(const char* bytes, size_t size, size_t offset, size_t room) {
  if (offset >= size) return CString();
  return CString(bytes + offset, int(strnlen(bytes + offset, std::min(room, size - offset))));
}

CString DateText(const RecordDate& date) {
  char text[32];
  wsprintfA(text, "%d.%02d.%02d", date.year, date.month, date.day);
  return CString(text);
}

CString SpanText(const RecordDate& from, const RecordDate& to) {
  char text[64];
  if (to.year == kNoDateWord) {
    wsprintfA(text, "%d.%02d.%02d～", from.year, from.month, from.day);
  } else {
    wsprintfA(text, "%d.%02d.%02d～%d.%02d.%02d", from.year, from.month, from.day, to.year, to.month, to.day);
  }
  return CString(text);
}

struct KindColumns {
  const char* headings[4];
  int count;
};
KindColumns ColumnsOf(uint16_t targetType) {
  switch (targetType) {
    case 1:
    case 2: return {{"日付", "要件"}, 2};
    case 3: return {{"期間", "要件"}, 2};
    case 11: return {{"氏名", "ﾌﾘｶﾞﾅ", "会社名", "住所"}, 4};
    case 21: return {{"ﾀｲﾄﾙ"}, 1};
    default: return {{"ﾄﾞｷｭﾒﾝﾄ名"}, 1};
  }
}

// The cells of a link's row; false when its target record cannot be read.
bool RowCells(const LinkRecord& link, std::vector<CString>* cells) {
  if (link.targetType == kDocumentLink) {
    cells->push_back(CString(link.path, int(strnlen(link.path, sizeof link.path))));
    return true;
  }
  RecKey key;
  std::memcpy(&key, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, targetKey), sizeof key);
  HGLOBAL target = ReadDBRecord(int16_t(link.targetType), &key);
  if (target == 0) return false;
  bool read = true;
  {
    LockedBlock block(target);
    const auto* bytes = static_cast<const char*>(block.data());
    const size_t size = block.size();
    switch (link.targetType) {
      case 1:
      case 2:
      case 3: {
        if (size < EntryFixedSize(int16_t(link.targetType))) {
          read = false;
          break;
        }
        const StoredEntry entry = StoredEntry::FromBytes(int16_t(link.targetType), bytes, size);
        if (link.targetType == 1) cells->push_back(DateText(entry.As<ScheduleRecord>()->date));
        if (link.targetType == 2)
          cells->push_back(SpanText(entry.As<PeriodScheduleRecord>()->startDate, entry.As<PeriodScheduleRecord>()->endDate));
        if (link.targetType == 3) cells->push_back(SpanText(entry.As<ToDoRecord>()->dueFrom, entry.As<ToDoRecord>()->dueTo));
        const char* subject = entry.subject();
        cells->push_back(CString(subject, int(strnlen(subject, kSubjectCell))));
        break;
      }
      case 11:
        for (auto [offset, room] : {std::pair{kAddressName, size_t(32)}, {kAddressReading, size_t(40)},
                                    {kAddressCompany, size_t(80)}, {kAddressPlace, size_t(192)}})
          cells->push_back(TextAt(bytes, size, offset, room));
        break;
      case 21: cells->push_back(TextAt(bytes, size, kMemoTitle, size)); break;
      default: read = false;
    }
  }
  GlobalFree(target);
  return read;
}

RecKey TargetKeyOf(const LinkRecord& link) {
  RecKey key;
  std::memcpy(&key, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, targetKey), sizeof key);
  return key;
}

}  // namespace

BEGIN_MESSAGE_MAP(CLinkListDlg, CBaseDialog)
  ON_CBN_SELCHANGE(IDC_LINK_KIND, OnKindChange)
  ON_BN_CLICKED(IDC_LINK_ADD, OnAdd)
  ON_BN_CLICKED(IDC_LINK_REMOVE, OnRemove)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CLinkListDlg::CLinkListDlg(CLinkList* links, CWnd* parent) : CBaseDialog(IDD_LINK_LIST, parent), m_links(links) {}

CLinkListDlg::CLinkListDlg(CLinkList* links, HGLOBAL owner, int ownerType, CWnd* parent)
    : CBaseDialog(IDD_LINK_LIST, parent), m_links(links), m_owner(owner), m_ownerType(ownerType) {}

BOOL CLinkListDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_list.SubclassDlgItem(IDC_LINK_LINKS, this);
  m_remove.SubclassDlgItem(IDC_LINK_REMOVE, this);
  m_add.SubclassDlgItem(IDC_LINK_ADD, this);
  m_kinds.SubclassDlgItem(IDC_LINK_KIND, this);
  const bool address = FunctionModuleInstalled(kAddressModuleFunction);
  const bool memo = FunctionModuleInstalled(kMemoModuleFunction);
  for (const LinkKind& kind : kKinds) {
    if ((kind.targetType == 21 && !memo) || (kind.targetType == 11 && !address)) continue;
    const int item = m_kinds.AddString(kind.name);
    m_kinds.SetItemData(item, kind.targetType);
  }
  m_kinds.SetCurSel(0);
  ShowRows();
  const int mode = m_links->GetMode();
  m_add.EnableWindow(mode == 0);
  m_remove.EnableWindow(mode != 1);
  m_size.Start(*this);
  return TRUE;
}

uint16_t CLinkListDlg::SelectedKind() const {
  const int item = m_kinds.GetCurSel();
  return item >= 0 ? uint16_t(m_kinds.GetItemData(item)) : kKinds[0].targetType;
}

BOOL CLinkListDlg::ShowKind(uint16_t targetType) {
  for (int item = 0; item < m_kinds.GetCount(); ++item) {
    if (uint16_t(m_kinds.GetItemData(item)) != targetType) continue;
    m_kinds.SetCurSel(item);
    ShowRows();
    return TRUE;
  }
  return FALSE;
}

void CLinkListDlg::OnKindChange() { ShowRows(); }

void CLinkListDlg::ShowRows() {
  const uint16_t kind = SelectedKind();
  m_list.DeleteAllItems();
  for (int column = 0; column < kMaxColumns; ++column) m_list.DeleteColumn(0);
  const DWORD topics[] = {DWORD(IDC_LINK_KIND), 240, DWORD(IDC_LINK_ADD),   241,
                          DWORD(IDC_LINK_REMOVE), 242, DWORD(IDC_LINK_LINKS), DWORD(243 + KindIndex(kind)),
                          0, 0};
  std::memcpy(m_helpTopics, topics, sizeof topics);
  const KindColumns columns = ColumnsOf(kind);
  RECT area;
  m_list.GetClientRect(&area);
  for (int column = 0; column < columns.count; ++column)
    m_list.InsertColumn(column, columns.headings[column], LVCFMT_LEFT, (area.right - area.left) / columns.count);
  for (int index = 0; index < m_links->GetCount(); ++index) {
    const LinkRecord& link = *m_links->GetAt(index);
    if (link.targetType != kind) continue;
    std::vector<CString> cells;
    // A link whose target is gone stays in the list but shows no row.
    if (!RowCells(link, &cells)) continue;
    const int row = m_list.InsertItem(m_list.GetItemCount(), cells[0]);
    m_list.SetItemData(row, DWORD_PTR(index));
    for (size_t cell = 1; cell < cells.size(); ++cell) m_list.SetItemText(row, int(cell), cells[cell]);
  }
  if (kind == kDocumentLink) {
    m_list.ClearSortColumns();
  } else if (kind == 11 || kind == 21) {
    for (int column = 0; column < columns.count; ++column) m_list.SetSortColumn(column, kColumnAscending);
    m_list.SortByColumn(kind == 11 ? 1 : 0, kColumnAscending);
  } else {
    m_list.SetSortColumn(0, kColumnDescending);
    m_list.SetSortColumn(1, kColumnAscending);
    m_list.SortByColumn(0, kColumnDescending);
  }
}

int CLinkListDlg::SelectedLink() const {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  return row >= 0 ? int(m_list.GetItemData(row)) : -1;
}

bool CLinkListDlg::IsLinkedAlready(const LinkRecord& link) {
  for (int index = 0; index < m_links->GetCount(); ++index) {
    const LinkRecord& known = *m_links->GetAt(index);
    if (link.targetType == kDocumentLink) {
      if (known.targetType != kDocumentLink) continue;
      char a[sizeof link.path + 1] = {};
      char b[sizeof link.path + 1] = {};
      std::memcpy(a, known.path, sizeof known.path);
      std::memcpy(b, link.path, sizeof link.path);
      if (_mbsicmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b)) == 0)
        return true;
    } else if (known.targetType == link.targetType && SameKey(TargetKeyOf(known), TargetKeyOf(link))) {
      return true;
    }
  }
  return false;
}

void CLinkListDlg::OnAdd() {
  LinkRecord link{};
  link.targetType = SelectedKind();
  if (m_owner != 0) {
    LockedBlock block(m_owner);
    if (block.size() >= sizeof(RecKey)) std::memcpy(&link.ownerKey, block.data(), sizeof(RecKey));
    link.ownerType = uint16_t(m_ownerType);
  }
  if (::SendMessageA(ViewFrameWindow(), WM_MODULE_EDITLINK, WPARAM(&link), LPARAM(m_hWnd)) == 0) return;
  // What the host filled in is checked before it joins the list.
  link.path[sizeof link.path - 1] = '\0';
  if (link.targetType == kDocumentLink ? link.path[0] == '\0' : !IsRecordKeySet(TargetKeyOf(link))) return;
  if (IsLinkedAlready(link)) {
    MessageBeep(MB_ICONINFORMATION);
    if (link.targetType == kDocumentLink) {
      char text[sizeof link.path + 64];
      std::snprintf(text, sizeof text, "選択されたドキュメントはリンク設定済みです。[%s]", link.path);
      MessageBoxA(m_hWnd, text, "警告", MB_OK | MB_ICONINFORMATION);
    } else {
      MessageBoxA(m_hWnd, "選択されたデータはリンク設定済みです。", "警告", MB_OK | MB_ICONINFORMATION);
    }
    return;
  }
  m_links->Add(link);
  ShowRows();
}

void CLinkListDlg::OnRemove() {
  const int index = SelectedLink();
  if (index < 0) {
    MessageBoxA(m_hWnd, "解除するリンク先を選択してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_links->RemoveAt(index);
  ShowRows();
  m_changed = TRUE;
}

void CLinkListDlg::OnOK() {
  const int mode = m_links->GetMode();
  if (mode == 1) {
    const int index = SelectedLink();
    if (index < 0) {
      MessageBoxA(m_hWnd, "リンク先を選択してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    m_chosen = m_links->GetAt(index);
  }
  EndDialog(mode == 2 && !m_changed ? IDCANCEL : IDOK);
}

void CLinkListDlg::OnCancel() {
  if (m_links->GetMode() != 1) m_links->RestoreCurrent();
  EndDialog(IDCANCEL);
}

void CLinkListDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  m_size.LimitTracking(info);
}

void CLinkListDlg::OnSize(UINT type, int cx, int cy) {
  int dx, dy;
  if (!m_size.Grow(type, cx, cy, &dx, &dy)) return;
  GrowChild(*this, m_list, dx, dy);
  const int right = ChildRect(*this, m_list).right;
  CWnd* ok = GetDlgItem(IDOK);
  if (ok == nullptr) return;
  const RECT bottom = ChildRect(*this, *ok);
  SpreadButtons({ok, GetDlgItem(IDCANCEL), GetDlgItem(int(IDC_HELP_BUTTON))}, bottom.left, right - bottom.left,
                bottom.top + dy, bottom.bottom - bottom.top, kButtonGap);
  const RECT add = ChildRect(*this, m_add);
  SpreadButtons({&m_add, &m_remove}, add.left, right, add.top, add.bottom - add.top, kButtonGap);
}
