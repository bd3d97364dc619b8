#include "schedule/link/link_settings_dlg.h"

#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/pda_marks.h"
#include "data/store/record_write.h"
#include "platform/base/format.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/tab_control.h"
#include "schedule/records/record_util.h"
#include "schedule/todo/todo_find_keys.h"
#include "schedule/view/dialog_layout.h"
#include "schedule/view/view_host.h"
#include "util/records/stored_entry.h"

namespace {

const DWORD kHelpTopics[] = {DWORD(IDC_LINK_SCHEDULES), 270, DWORD(IDC_LINK_PERIODS), 271, DWORD(IDC_LINK_TODOS), 272,
                             DWORD(IDC_LINK_NEW_ENTRY), 276, 0, 0};
constexpr int kColumnCount = 3;
constexpr int kSubjectCell = 254;
constexpr int kButtonGap = 26;

bool SecretHidden() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  return prefs == nullptr || prefs->showSecret == 0;
}

CString SpanText(const RecordDate& from, const RecordDate& to) {
  char text[64];
  if (to.year == kNoDateWord) {
    wsprintfA(text, "%04d.%02d.%02d～", from.year, from.month, from.day);
  } else {
    wsprintfA(text, "%04d.%02d.%02d～%04d.%02d.%02d", from.year, from.month, from.day, to.year, to.month, to.day);
  }
  return CString(text);
}

HGLOBAL CopyOf(const StoredEntry& entry) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entry.size());
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), entry.data(), entry.size());
  GlobalUnlock(block);
  return block;
}

}  // namespace

BEGIN_MESSAGE_MAP(CLinkSettingsDlg, CBaseDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_LINK_TABS, OnTabChange)
  ON_BN_CLICKED(IDC_LINK_NEW_ENTRY, OnNewEntry)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CLinkSettingsDlg::CLinkSettingsDlg(LinkRecord* link, BOOL detach, CWnd* parent)
    : CBaseDialog(IDD_LINK_SETTINGS, parent), m_link(link), m_detach(detach) {}

CLinkSettingsDlg::~CLinkSettingsDlg() {
  if (m_hWnd != 0) DestroyWindow();
}

const DWORD* CLinkSettingsDlg::HelpPairs() const { return kHelpTopics; }

CSortListCtrl& CLinkSettingsDlg::List(int targetType) {
  return targetType == 1 ? m_schedules : targetType == 2 ? m_periods : m_toDos;
}

BOOL CLinkSettingsDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_toDos.SubclassDlgItem(IDC_LINK_TODOS, this);
  m_schedules.SubclassDlgItem(IDC_LINK_SCHEDULES, this);
  m_periods.SubclassDlgItem(IDC_LINK_PERIODS, this);
  m_newEntry.SubclassDlgItem(IDC_LINK_NEW_ENTRY, this);
  m_tabs.SubclassDlgItem(IDC_LINK_TABS, this);
  m_tabs.InsertItem(0, "ｽｹｼﾞｭｰﾙ");
  m_tabs.InsertItem(1, "期間ｽｹｼﾞｭｰﾙ");
  m_tabs.InsertItem(2, "To-Do");
  for (int type = 1; type <= 3; ++type) {
    CSortListCtrl& list = List(type);
    RECT area;
    list.GetClientRect(&area);
    const char* headings[kColumnCount] = {"日付", "分類", "要件"};
    for (int column = 0; column < kColumnCount; ++column)
      list.InsertColumn(column, headings[column], LVCFMT_LEFT, (area.right - area.left) / kColumnCount);
  }
  const int shown = m_link->targetType >= 1 && m_link->targetType <= 3 ? m_link->targetType : 1;
  m_link->targetType = uint16_t(shown);
  m_tabs.SetCurSel(shown - 1);
  ShowList(shown);
  for (int type = 1; type <= 3; ++type) Fill(type);
  m_newEntry.EnableWindow(m_detach);
  m_size.Start(*this);
  return TRUE;
}

void CLinkSettingsDlg::ShowList(int targetType) {
  for (int type = 1; type <= 3; ++type) List(type).ShowWindow(type == targetType ? SW_SHOW : SW_HIDE);
}

void CLinkSettingsDlg::FreeRows(CSortListCtrl& list) {
  if (list.m_hWnd == 0) return;
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (HGLOBAL copy = HGLOBAL(list.GetItemData(row))) GlobalFree(copy);
  list.DeleteAllItems();
}

void CLinkSettingsDlg::Fill(int targetType) {
  CSortListCtrl& list = List(targetType);
  FreeRows(list);
  RecordQuery query{};
  query.to = kNoRecordDate;
  query.endTime = kNoRecordTime;
  query.leaveOutSecret = SecretHidden() ? 1 : 0;
  ToDoFindKey toDoQuery{};
  toDoQuery.to = kNoRecordDate;
  toDoQuery.category = -1;
  toDoQuery.normal = toDoQuery.finished = toDoQuery.overdue = 1;
  toDoQuery.leaveOutSecret = query.leaveOutSecret;
  if (const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr())) toDoQuery.hidden = prefs->todoListSettings[3];
  const void* key = targetType == 3 ? static_cast<const void*>(&toDoQuery) : &query;
  const int16_t type = int16_t(targetType);
  const RecKey owner = m_link->ownerKey;
  const CRecordUtil util;
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(type, targetType == 3 ? TODO_FND : DATE_FND, key, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(type, NEXT_FND, key, &count, 0, 0, 0)) {
    StoredEntry entry;
    {
      LockedBlock block(found);
      if (block.data() != nullptr && block.size() >= EntryFixedSize(type))
        entry = StoredEntry::FromBytes(type, block.data(), block.size());
    }
    GlobalFree(found);
    if (entry.empty()) continue;
    // Neither the link's owner nor what it links to already.
    if (m_link->ownerType == targetType && SameKey(entry.key(), owner)) continue;
    if (!FindLinks(LinkFindKey{m_link->ownerType, owner, uint16_t(targetType), entry.key()}).empty()) continue;
    HGLOBAL copy = CopyOf(entry);
    if (copy == 0) continue;
    CString date;
    uint32_t category = 0;
    if (targetType == 1) {
      const auto* r = entry.As<ScheduleRecord>();
      char text[32];
      wsprintfA(text, "%d.%02d.%02d", r->date.year, r->date.month, r->date.day);
      date = text;
      category = r->group;
    } else if (targetType == 2) {
      const auto* r = entry.As<PeriodScheduleRecord>();
      date = SpanText(r->startDate, r->endDate);
      category = r->group;
    } else {
      const auto* r = entry.As<ToDoRecord>();
      date = SpanText(r->dueFrom, r->dueTo);
      category = r->group;
    }
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = list.GetItemCount();
    item.pszText = const_cast<char*>(static_cast<const char*>(date));
    item.lParam = LPARAM(copy);
    const int row = list.InsertItem(&item);
    list.SetItemText(row, 1, util.GetCategoryName(targetType, category));
    const char* subject = entry.subject();
    list.SetItemText(row, 2, CString(subject, int(strnlen(subject, kSubjectCell))));
  }
  list.SetSortColumn(0, kColumnDescending);
  list.SetSortColumn(1, kColumnAscending);
  list.SetSortColumn(2, kColumnAscending);
  list.SortByColumn(0, kColumnDescending);
}

void CLinkSettingsDlg::OnTabChange(NMHDR*, LRESULT* result) {
  const int type = m_tabs.GetCurSel() + 1;
  if (type >= 1 && type <= 3) {
    ShowList(type);
    List(type).Invalidate();
    m_link->targetType = uint16_t(type);
  }
  *result = 0;
}

void CLinkSettingsDlg::OnNewEntry() {
  if (GetViewHost().RunNewLinkedEntry(m_link->targetType, m_link, this)) EndDialog(IDOK);
}

void CLinkSettingsDlg::OnOK() {
  EnableWindow(FALSE);
  CSortListCtrl& list = List(m_link->targetType);
  const int row = list.GetNextItem(-1, LVNI_SELECTED);
  HGLOBAL copy = row >= 0 ? HGLOBAL(list.GetItemData(row)) : 0;
  StoredEntry entry;
  if (copy != 0) {
    LockedBlock block(copy);
    if (block.data() != nullptr) entry = StoredEntry::FromBytes(int16_t(m_link->targetType), block.data(), block.size());
  }
  if (entry.empty()) {
    EnableWindow(TRUE);
    return;
  }
  m_link->targetKey = entry.key();
  if (m_detach) {
    // A repeat's entry that gets a link becomes an entry of its own.
    if (IsRecordKeySet(entry.repeatKey())) {
      entry.SetRepeatKey(RecKey{});
      SetSynchroInf(entry.data(), entry.type(), 0, kSynchroChanged, 0);
      RewriteDBRecord(entry.type(), entry.data(), entry.size());
    }
    GetViewHost().FreeBuffers();
  }
  EnableWindow(TRUE);
  EndDialog(IDOK);
}

void CLinkSettingsDlg::OnDestroy() {
  for (int type = 1; type <= 3; ++type) FreeRows(List(type));
  m_size.Stop();
  Default();
}

void CLinkSettingsDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  m_size.LimitTracking(info);
}

void CLinkSettingsDlg::OnSize(UINT type, int cx, int cy) {
  int dx, dy;
  if (!m_size.Grow(type, cx, cy, &dx, &dy)) return;
  GrowChild(*this, m_tabs, dx, dy);
  for (int type = 1; type <= 3; ++type) GrowChild(*this, List(type), dx, dy);
  const int right = ChildRect(*this, m_tabs).right;
  const RECT first = ChildRect(*this, m_newEntry);
  SpreadButtons({&m_newEntry, GetDlgItem(IDOK), GetDlgItem(IDCANCEL), GetDlgItem(int(IDC_HELP_BUTTON))}, first.left,
                right - first.left, first.top + dy, first.bottom - first.top, kButtonGap);
}
