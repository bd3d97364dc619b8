/*
 * Lets the user search the data store or narrow the hits of an earlier search, depending on
 * whether the results window's hit list is empty. OnInitDialog sets the controls from defaults or
 * from the conditions kept with the list; OnOK checks the dates, searches or narrows, stores the
 * new conditions and shows the window. The hits, conditions and group selection belong to that
 * window and so outlast the dialog. CGroupSelectDlg edits a working copy of the group selection,
 * which goes back to the window only when the find dialog is confirmed.
 */
#include "schedule/search/schedule_find_dlg.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/list_view_messages.h"
#include "schedule/search/hit_list.h"
#include "schedule/search/schedule_search_result_dlg.h"
#include "schedule/search/search_ids.h"
#include "util/vrnutl.h"

namespace {

// Control id and help topic in turn, closed by a pair of zeros.
const DWORD kFindHelpTopics[] = {IDC_FIND_SCHEDULES, 850, IDC_FIND_PERIODS, 851, IDC_FIND_TODOS, 852,
                                 IDC_FIND_TEXT, 853, IDC_FIND_CATEGORY, 854, IDC_FIND_START, 856,
                                 IDC_FIND_END, 857, IDC_FIND_PERSONAL, 858, IDC_FIND_COMPANY, 859,
                                 IDC_FIND_GROUP, 860, IDC_FIND_UNFINISHED, 861, IDC_FIND_FINISHED, 862,
                                 IDC_FIND_EXPIRED, 863, IDOK, 864, IDC_FIND_GROUP_SELECT, 867, 0, 0};
const DWORD kGroupHelpTopics[] = {IDC_GROUP_LIST, 4040, IDC_GROUP_ALL, 4043, IDC_GROUP_NONE, 4044, 0, 0};

constexpr char kAllCategories[] = "(全て)";
// Fills the place of the "all" line in the id array. ChosenCategory answers -1 for that line
// before it reads the array, so this value reaches no query.
constexpr uint32_t kAllCategoriesId = 0xFF;
// These two days stand for "no limit": OnOK puts them in for a missing date, and InitForNarrowing
// shows them as empty fields again.
constexpr RecordDate kFirstDay = {1988, 1, 1};
constexpr RecordDate kLastDay = {2031, 12, 31};

// Makes dates comparable as numbers: May 9, 2024 becomes 20240509. Only the order means anything,
// not the difference. A year of 0xFFFF still fits an int.
int DayNumber(const RecordDate& date) { return date.year * 10000 + date.month * 100 + date.day; }

RecordDate DateOf(LONG value) {
  CTime day{time_t(value)};
  return {uint16_t(day.GetYear()), uint16_t(day.GetMonth()), uint16_t(day.GetDay())};
}

// Midnight local time, which DateOf turns back into the same day. kLastDay still fits a 32-bit
// LONG, which runs out in January 2038.
LONG ValueOf(const RecordDate& date) { return LONG(CTime(date.year, date.month, date.day, 0, 0, 0).GetTime()); }

const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

// The division entries of the data-file preferences.
std::vector<DivisionInf> DivisionEntries() {
  // Returns a copy, so callers hold no lock. Hidden entries are included, because the group
  // selection is indexed by position in this array.
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return {};
  LockedBlock block(prefs->divisions);
  const auto* entries = static_cast<const DivisionInf*>(block.data());
  const size_t n = entries != nullptr ? std::min<size_t>(prefs->divisionCount, block.size() / sizeof(DivisionInf)) : 0;
  return std::vector<DivisionInf>(entries, entries + n);
}

// Kinds 1, 2 and 3 give 1, 2 and 4. A kind of 0 is not allowed, as the shift count would be
// negative.
uint16_t KindBit(uint16_t kind) { return uint16_t(1u << (kind - 1)); }

}  // namespace

BEGIN_MESSAGE_MAP(CScheduleFindDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_FIND_SCHEDULES, OnTargetClicked)
  ON_BN_CLICKED(IDC_FIND_PERIODS, OnTargetClicked)
  ON_BN_CLICKED(IDC_FIND_TODOS, OnTargetClicked)
  ON_BN_CLICKED(IDC_FIND_GROUP_SELECT, OnGroupSelect)
END_MESSAGE_MAP()

CScheduleFindDlg::CScheduleFindDlg(CScheduleSearchResultDlg* results, int mode, CWnd* parent)
    : CBaseDialog(IDD_SCHEDULE_FIND, parent), m_results(results), m_mode(mode) {}

const DWORD* CScheduleFindDlg::HelpPairs() const { return kFindHelpTopics; }

BOOL CScheduleFindDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // A reference, so the resize below changes the window's own array, even if the dialog is
  // cancelled later.
  std::vector<uint8_t>& kept = m_results->GroupSelection();
  // The window's array is sized by the first find dialog; a later one follows a changed
  // number of divisions, new divisions chosen.
  const size_t size = DivisionEntries().size() + 1;
  // Five divisions give six bytes; the last belongs to no entry. Resizing keeps the earlier
  // choices by position.
  if (kept.size() != size) kept.resize(size, 1);
  // The working copy. Cancelling leaves the choices in the window as they were.
  m_groups = kept;
  // The controls have to be attached before either Init method runs, since both use them.
  m_text.SubclassDlgItem(IDC_FIND_TEXT, this);
  m_category.SubclassDlgItem(IDC_FIND_CATEGORY, this);
  m_end.SubclassDlgItem(IDC_FIND_END, this);
  m_start.SubclassDlgItem(IDC_FIND_START, this);
  // OnOK makes the same test, so the controls are prepared for what it will do.
  if (m_results->GetHitList().GetCount() == 0) {
    InitForSearch();
  } else {
    InitForNarrowing();
  }
  return TRUE;
}

void CScheduleFindDlg::InitForSearch() {
  // A mode within the range ticks its own target; one below or above the range ticks all three.
  Tick(IDC_FIND_SCHEDULES, m_mode == kFindSchedules || m_mode < kFindSchedules || m_mode > kFindToDos);
  Tick(IDC_FIND_PERIODS, m_mode == kFindPeriods || m_mode < kFindSchedules || m_mode > kFindToDos);
  Tick(IDC_FIND_TODOS, m_mode == kFindToDos || m_mode < kFindSchedules || m_mode > kFindToDos);
  // The to-do states start ticked only along with the to-do target.
  const bool states = Ticked(IDC_FIND_TODOS);
  for (UINT id : {IDC_FIND_UNFINISHED, IDC_FIND_EXPIRED, IDC_FIND_FINISHED}) Tick(id, states);
  Tick(IDC_FIND_PERSONAL, true);
  Tick(IDC_FIND_COMPANY, true);
  const bool groups = !DivisionEntries().empty();
  Tick(IDC_FIND_GROUP, groups);
  if (!groups) {
    GetDlgItem(int(IDC_FIND_GROUP))->EnableWindow(FALSE);
    GetDlgItem(int(IDC_FIND_GROUP_SELECT))->EnableWindow(FALSE);
  }
  // OnOK takes 0 as "no date" and puts in the first or last day.
  m_start = LONG(0);
  m_end = LONG(0);
  // Has to follow the ticks above, which it reads to fill the category list and to enable the
  // state boxes.
  UpdateTargetControls();
  // A new search starts with every group chosen, whatever the window had kept.
  std::fill(m_groups.begin(), m_groups.end(), uint8_t(1));
}

void CScheduleFindDlg::InitForNarrowing() {
  const CHitEntry& kept = m_results->GetHitList().m_conditions;
  Tick(IDC_FIND_SCHEDULES, (kept.kind & KindBit(kScheduleHit)) != 0);
  Tick(IDC_FIND_PERIODS, (kept.kind & KindBit(kPeriodHit)) != 0);
  Tick(IDC_FIND_TODOS, (kept.kind & KindBit(kToDoHit)) != 0);
  // Has to come before the category is restored, as it refills that list and selects the "all"
  // line.
  UpdateTargetControls();
  m_text.SetWindowText(kept.subject.c_str());
  // The box is enabled only with a single target. A name that is no longer found leaves "all"
  // selected.
  if (m_category.IsWindowEnabled() && !kept.categoryName.empty()) {
    int line = m_category.FindString(-1, kept.categoryName.c_str());
    if (line >= 0) m_category.SetCurSel(line);
  }
  // A limit on the first day itself counts as none and leaves the field empty; January 2, 1988
  // would be shown.
  if (DayNumber(kept.startDate) > DayNumber(kFirstDay)) {
    m_start = ValueOf(kept.startDate);
  } else {
    m_start.SetWindowText("");
  }
  if (DayNumber(kept.endDate) < DayNumber(kLastDay)) {
    m_end = ValueOf(kept.endDate);
  } else {
    m_end.SetWindowText("");
  }
  Tick(IDC_FIND_COMPANY, (kept.division & kCompanyBit) != 0);
  Tick(IDC_FIND_PERSONAL, (kept.division & kPersonalBit) != 0);
  Tick(IDC_FIND_GROUP, (kept.division & kGroupBit) != 0);
  if (DivisionEntries().empty()) {
    GetDlgItem(int(IDC_FIND_GROUP))->EnableWindow(FALSE);
    GetDlgItem(int(IDC_FIND_GROUP_SELECT))->EnableWindow(FALSE);
  }
  if (Ticked(IDC_FIND_TODOS)) {
    Tick(IDC_FIND_UNFINISHED, kept.unfinished != 0);
    Tick(IDC_FIND_FINISHED, kept.finished != 0);
    Tick(IDC_FIND_EXPIRED, kept.expired != 0);
  }
}

bool CScheduleFindDlg::Ticked(UINT id) const { return IsDlgButtonChecked(int(id)) == BST_CHECKED; }

void CScheduleFindDlg::Tick(UINT id, bool ticked) { CheckDlgButton(int(id), ticked ? BST_CHECKED : BST_UNCHECKED); }

void CScheduleFindDlg::OnTargetClicked() { UpdateTargetControls(); }

// Brings the controls in line with the ticked targets. Categories are listed per record type, so
// the list is offered only while exactly one target is ticked. Each call selects "all" or nothing,
// so a click on a target drops the category chosen before.
void CScheduleFindDlg::UpdateTargetControls() {
  const bool schedules = Ticked(IDC_FIND_SCHEDULES);
  const bool periods = Ticked(IDC_FIND_PERIODS);
  const bool todos = Ticked(IDC_FIND_TODOS);
  const bool single = int(schedules) + int(periods) + int(todos) == 1;
  if (single) {
    m_category.Fill(schedules ? 1 : periods ? 2 : 3, 2, 0);
    // The text, the item data and the id are inserted together, so that line n of the list still
    // belongs to `m_ids[n]`.
    m_category.InsertString(0, kAllCategories);
    m_category.SetItemData(0, DWORD_PTR(RGB(255, 255, 255)));
    m_category.m_ids.insert(m_category.m_ids.begin(), kAllCategoriesId);
    m_category.SetCurSel(0);
  } else {
    m_category.SetCurSel(-1);
  }
  m_category.EnableWindow(single ? TRUE : FALSE);
  GetDlgItem(int(IDC_FIND_CATEGORY_LABEL))->EnableWindow(single ? TRUE : FALSE);
  // Only enabled or disabled: the ticks stay, and come back into use when to-dos are ticked again.
  for (UINT id : {IDC_FIND_UNFINISHED, IDC_FIND_EXPIRED, IDC_FIND_FINISHED})
    GetDlgItem(int(id))->EnableWindow(todos ? TRUE : FALSE);
}

int32_t CScheduleFindDlg::ChosenCategory() const {
  const int line = m_category.GetCurSel();
  if (!m_category.IsWindowEnabled() || line <= 0 || size_t(line) >= m_category.m_ids.size()) return -1;
  return int32_t(m_category.m_ids[size_t(line)]);
}

void CScheduleFindDlg::OnGroupSelect() {
  // The dialog writes into `m_groups` only on OK, so its result needs no check.
  CGroupSelectDlg dialog(&m_groups, this);
  dialog.DoModal();
}

void CScheduleFindDlg::OnOK() {
  const LONG startValue = m_start;
  const LONG endValue = m_end;
  const RecordDate start = startValue != 0 ? DateOf(startValue) : kFirstDay;
  const RecordDate end = endValue != 0 ? DateOf(endValue) : kLastDay;
  // Start and end on the same day pass. Otherwise the dialog stays open with the hits and
  // conditions untouched.
  if (DayNumber(start) > DayNumber(end)) {
    MessageBoxA(m_hWnd, "開始日と終了日の設定に矛盾があります。\n日付を修正してください。", "エラー",
                MB_OK | MB_ICONEXCLAMATION);
    m_start.SetFocus();
    return;
  }
  // A narrowing that leaves no hits empties the list, so the next find dialog starts a new search.
  if (m_results->GetHitList().GetCount() == 0) {
    Search(start, end);
  } else {
    Narrow(start, end);
  }
  // Reads the controls, so it has to run before the dialog ends. The window is filled after it,
  // once hits and conditions agree.
  StoreConditions(start, end);
  m_results->FillList();
  m_results->ShowWindow(SW_SHOW);
  m_results->SetActiveWindow();
  EndDialog(IDOK);
}

void CScheduleFindDlg::Search(const RecordDate& start, const RecordDate& end) {
  const DataPrefs* prefs = Prefs();
  // Secret entries are left out only when the preferences are there and say not to show them.
  const int32_t leaveOutSecret = prefs != nullptr && prefs->showSecret == 0 ? 1 : 0;
  const int32_t category = ChosenCategory();
  CString text;
  m_text.GetWindowText(text);
  CHitList& hits = m_results->GetHitList();
  const bool personal = Ticked(IDC_FIND_PERSONAL);
  const bool company = Ticked(IDC_FIND_COMPANY);
  const bool group = Ticked(IDC_FIND_GROUP);
  // Hits are appended target by target, so schedules come first, then periods, then to-dos.
  for (UINT target : {IDC_FIND_SCHEDULES, IDC_FIND_PERIODS, IDC_FIND_TODOS}) {
    if (!Ticked(target)) continue;
    // Each query carries a block of its own, which has to live until the search returns and is
    // freed below.
    HGLOBAL divisions = MakeSearchDivisionList(personal, company, group, m_groups);
    if (target == IDC_FIND_TODOS) {
      ToDoStateQuery query{start, end, divisions, category, Ticked(IDC_FIND_UNFINISHED) ? 1 : 0,
                           Ticked(IDC_FIND_FINISHED) ? 1 : 0, Ticked(IDC_FIND_EXPIRED) ? 1 : 0, leaveOutSecret,
                           prefs != nullptr ? int32_t(prefs->todoListSettings[3]) : 0};
      hits.SearchToDos(query, text);
    } else {
      CategoryQuery query{start, end, divisions, category, leaveOutSecret};
      if (target == IDC_FIND_SCHEDULES) {
        hits.SearchSchedules(query, GRUP_FND, text);
      } else {
        hits.SearchPeriods(query, GRUP_FND, text);
      }
    }
    if (divisions != 0) GlobalFree(divisions);
  }
}

// Applies the dialog's conditions to a stored hit without going back to the data store. The first
// condition that fails drops the hit.
bool CScheduleFindDlg::Passes(const CHitEntry& hit, const RecordDate& start, const RecordDate& end) const {
  const UINT target = hit.kind == kScheduleHit ? IDC_FIND_SCHEDULES : hit.kind == kPeriodHit ? IDC_FIND_PERIODS
                                                                                              : IDC_FIND_TODOS;
  if (!Ticked(target)) return false;
  CString text;
  m_text.GetWindowText(text);
  if (!CHitList::MatchText(text, hit.subject.c_str())) return false;
  // The hit has no category id, so the text of the chosen line is compared with its category name.
  if (ChosenCategory() != -1) {
    CString name;
    m_category.GetLBText(m_category.GetCurSel(), name);
    if (hit.categoryName != static_cast<const char*>(name)) return false;
  }
  // A schedule only needs its day within the range. Periods and to-dos need their whole span
  // inside: May 3 to May 10 fails a range that starts on May 5.
  if (hit.kind == kScheduleHit) {
    if (DayNumber(hit.startDate) < DayNumber(start) || DayNumber(hit.startDate) > DayNumber(end)) return false;
  } else {
    // A to-do without a due-from date has no start to be before the range.
    const bool noStart = hit.kind == kToDoHit && !HasDate(hit.startDate);
    if (!noStart && DayNumber(hit.startDate) < DayNumber(start)) return false;
    // Without this test an end year of 0xFFFF would lie after any range and drop the hit.
    const bool noEnd = !HasDate(hit.endDate);
    if (!noEnd && DayNumber(hit.endDate) > DayNumber(end)) return false;
  }
  const bool personal = Ticked(IDC_FIND_PERSONAL);
  const bool company = Ticked(IDC_FIND_COMPANY);
  const bool group = Ticked(IDC_FIND_GROUP);
  // With none of the three boxes ticked the division is not tested at all, and hits of any
  // division pass.
  if (personal || company || group) {
    if (hit.division == 2) {
      if (!company) return false;
    } else if (hit.division == 1) {
      if (!personal) return false;
    } else if (hit.division >= 3) {
      if (!group) return false;
      const std::vector<DivisionInf> entries = DivisionEntries();
      size_t index = 0;
      while (index < entries.size() && entries[index].key != DWORD(hit.division)) ++index;
      // A group that is no longer among the entries, or is not chosen, drops the hit. `index`
      // counts hidden entries too, as `m_groups` does.
      if (index == entries.size() || index >= m_groups.size() || m_groups[index] != 1) return false;
    } else {
      return false;
    }
  }
  if (hit.kind == kToDoHit) {
    const bool unfinished = Ticked(IDC_FIND_UNFINISHED);
    const bool finished = Ticked(IDC_FIND_FINISHED);
    const bool expired = Ticked(IDC_FIND_EXPIRED);
    // All three ticked means no test, none ticked drops every to-do. In between, a hit fails if it
    // has a flag whose box is empty: an expired to-do goes when only "unfinished" is ticked.
    if (!(unfinished && finished && expired)) {
      if (!(unfinished || finished || expired)) return false;
      if (hit.unfinished != 0 && !unfinished) return false;
      if (hit.expired != 0 && !expired) return false;
      if (hit.finished != 0 && !finished) return false;
    }
  }
  return true;
}

// The hits that pass are copied before DeleteAll destroys the originals; the list then owns the
// copies. Their order and other fields stay the same.
void CScheduleFindDlg::Narrow(const RecordDate& start, const RecordDate& end) {
  CHitList& hits = m_results->GetHitList();
  std::vector<CHitEntry*> kept;
  for (int i = 0; i < hits.GetCount(); ++i)
    if (Passes(*hits.GetAt(i), start, end)) kept.push_back(new CHitEntry(*hits.GetAt(i)));
  hits.DeleteAll();
  for (CHitEntry* entry : kept) hits.Add(entry);
}

void CScheduleFindDlg::StoreConditions(const RecordDate& start, const RecordDate& end) {
  CHitEntry& kept = m_results->GetHitList().m_conditions;
  // With schedules and to-dos ticked this gives 1 | 4 = 5.
  kept.kind = uint16_t((Ticked(IDC_FIND_SCHEDULES) ? KindBit(kScheduleHit) : 0) |
                       (Ticked(IDC_FIND_PERIODS) ? KindBit(kPeriodHit) : 0) |
                       (Ticked(IDC_FIND_TODOS) ? KindBit(kToDoHit) : 0));
  CString text;
  m_text.GetWindowText(text);
  kept.subject = static_cast<const char*>(text);
  CString category;
  // A disabled list leaves the name empty, which InitForNarrowing reads as no category to restore.
  if (m_category.IsWindowEnabled()) m_category.GetWindowText(category);
  kept.categoryName = static_cast<const char*>(category);
  kept.startDate = start;
  kept.endDate = end;
  // Personal is 2, company 4 and group 8, so personal with group gives 10.
  kept.division = (Ticked(IDC_FIND_PERSONAL) ? kPersonalBit : 0) | (Ticked(IDC_FIND_COMPANY) ? kCompanyBit : 0) |
                  (Ticked(IDC_FIND_GROUP) ? kGroupBit : 0);
  kept.unfinished = Ticked(IDC_FIND_UNFINISHED) ? 1 : 0;
  kept.finished = Ticked(IDC_FIND_FINISHED) ? 1 : 0;
  kept.expired = Ticked(IDC_FIND_EXPIRED) ? 1 : 0;
  // Here the edited group choices reach the window.
  m_results->GroupSelection() = m_groups;
}

BEGIN_MESSAGE_MAP(CGroupSelectDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_GROUP_ALL, OnSelectAll)
  ON_BN_CLICKED(IDC_GROUP_NONE, OnSelectNone)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_GROUP_LIST, OnListChanged)
END_MESSAGE_MAP()

CGroupSelectDlg::CGroupSelectDlg(std::vector<uint8_t>* groups, CWnd* parent)
    : CBaseDialog(IDD_GROUP_SELECT, parent), m_groups(groups) {}

const DWORD* CGroupSelectDlg::HelpPairs() const { return kGroupHelpTopics; }

BOOL CGroupSelectDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_list.SubclassDlgItem(IDC_GROUP_LIST, this);
  RECT client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "ｸﾞﾙｰﾌﾟ名称", LVCFMT_LEFT, client.right - client.left);
  const std::vector<DivisionInf> entries = DivisionEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].state != 0 || entries[i].onServer != 1) continue;
    const DivisionInf& entry = entries[i];
    const int row = m_list.InsertItem(m_list.GetItemCount(), CString(entry.name, int(strnlen(entry.name, sizeof entry.name))));
    // Skipped entries make rows and entries differ, so each row keeps its entry's index: if entry
    // 0 is hidden, row 0 holds 1. OnOK relies on this.
    m_list.SetItemData(row, DWORD_PTR(i));
    if (i < m_groups->size() && (*m_groups)[i] == 1) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  }
  // With nothing to choose from, the dialog ends during its own initialisation, and the group
  // selection stays as it was.
  if (m_list.GetItemCount() == 0) {
    MessageBoxA(m_hWnd,
                "現在選択できるｸﾞﾙｰﾌﾟが表示されていません。\nｸﾞﾙｰﾌﾟﾃﾞｰﾀを表示してからｸﾞﾙｰﾌﾟを選択してください。",
                "警告", MB_OK | MB_ICONINFORMATION);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  UpdateOk();
  return TRUE;
}

// OK needs at least one selected row, so confirming cannot leave all listed groups unchosen.
void CGroupSelectDlg::UpdateOk() {
  GetDlgItem(IDOK)->EnableWindow(m_list.GetSelectedCount() > 0 ? TRUE : FALSE);
}

void CGroupSelectDlg::OnSelectAll() {
  // Each row that changes also reports LVN_ITEMCHANGED and so updates OK; the call after the loop
  // covers the case where no row changed.
  for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  UpdateOk();
}

void CGroupSelectDlg::OnSelectNone() {
  // State 0 under the LVIS_SELECTED mask clears the selection and leaves the focus mark alone.
  for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetItemState(row, 0, LVIS_SELECTED);
  UpdateOk();
}

void CGroupSelectDlg::OnListChanged(NMHDR*, LRESULT* result) {
  UpdateOk();
  *result = 0;
}

void CGroupSelectDlg::OnOK() {
  // Writes only the bytes of the listed rows; entries that are not listed keep their earlier
  // choice.
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    const size_t index = size_t(m_list.GetItemData(row));
    if (index < m_groups->size())
      (*m_groups)[index] = (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0 ? 1 : 0;
  }
  EndDialog(IDOK);
}
