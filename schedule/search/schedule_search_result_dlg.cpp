/*
 * Lists the hits of a search, lets the user tick them, and replaces text in, jumps to, deletes or
 * hands on the ticked ones. m_hits owns the state: each row carries its hit's index there as item
 * data, and the tick lives in the hit, with the row's state image only showing it. So a removal or
 * a changed subject in m_hits must be followed by FillList, and a changed tick by
 * UpdateCountAndButtons. Replace and delete share one path: CheckSecret, PrepareUndo, then group
 * access and storage hit by hit, and last a refill and messages to the other windows.
 */
#include "schedule/search/schedule_search_result_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/server/net_state.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/pda_marks.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/cp932.h"
#include "platform/base/format.h"
#include "platform/base/global_memory.h"
#include "platform/base/mbstring.h"
#include "platform/base/message_box.h"
#include "platform/ui/list_view_messages.h"
#include "schedule/records/link_list.h"
#include "schedule/search/schedule_find_dlg.h"
#include "schedule/search/search_ids.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "util/main_frame_requests.h"
#include "util/module_messages.h"
#include "util/record_change_set.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"
#include "util/vrnutl.h"

namespace {

// Pairs of control id and help topic, ended by a pair of zeros.
const DWORD kResultHelpTopics[] = {IDC_RESULT_LIST, 880, IDC_RESULT_COUNT, 881, IDC_RESULT_NARROW, 882,
                                   IDC_RESULT_REPLACE, 883, IDC_RESULT_JUMP, 884, IDC_RESULT_DELETE, 885,
                                   IDC_RESULT_CLOSE, 886, 0, 0};
const DWORD kReplaceHelpTopics[] = {IDC_REPLACE_SEARCH_TEXT, 900, IDC_REPLACE_TEXT, 901, 0, 0};
constexpr int kColumnCount = 4;
// A subject of this many bytes or more is not stored.
constexpr size_t kSubjectLimit = 1024;
constexpr size_t kRowSubjectBytes = 255;
// Kinds of the data to send: module 1 (schedules, low word 0; period schedules, other low
// words) and module 2 (to-dos).
constexpr WORD kScheduleModule = 1;
constexpr WORD kToDoModule = 2;

// May be null. The secret checks here then act as if secret entries were hidden.
const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

// A schedule shows its start date only. The other kinds show a range, left open after the ～ when
// there is no end date: 2024, 3, 5 without an end gives "2024.03.05～".
std::string DateText(const CHitEntry& hit) {
  char text[64];
  const RecordDate& s = hit.startDate;
  const RecordDate& e = hit.endDate;
  if (hit.kind == kScheduleHit) {
    wsprintfA(text, "%d.%02d.%02d", s.year, s.month, s.day);
  } else if (!HasDate(e)) {
    wsprintfA(text, "%d.%02d.%02d～", s.year, s.month, s.day);
  } else {
    wsprintfA(text, "%d.%02d.%02d～%d.%02d.%02d", s.year, s.month, s.day, e.year, e.month, e.day);
  }
  return text;
}

const char* KindText(uint16_t kind) {
  return kind == kScheduleHit ? "ｽｹｼﾞｭｰﾙ" : kind == kPeriodHit ? "期間ｽｹｼﾞｭｰﾙ" : "To-Do";
}

// The subject on one row: line breaks as two blanks, at most 255 bytes, never half a character.
std::string RowSubject(const std::string& subject) {
  std::string row;
  for (size_t i = 0; i < subject.size(); ++i) {
    // Only a CR LF pair becomes blanks; a lone CR or LF is copied as it is.
    if (subject[i] == '\r' && i + 1 < subject.size() && subject[i + 1] == '\n') {
      row += "  ";
      ++i;
    } else {
      row += subject[i];
    }
  }
  // The cut has to be found from the front, since a trail byte cannot be told from a single byte
  // by looking at it alone. With 254 single bytes before a two-byte character, 254 + 2 exceeds
  // 255, so the row ends at 254.
  size_t cut = 0;
  while (cut < row.size()) {
    const size_t step = IsDBCSLeadByte(BYTE(row[cut])) && cut + 1 < row.size() ? 2 : 1;
    if (cut + step > kRowSubjectBytes) break;
    cut += step;
  }
  row.resize(cut);
  return row;
}

// Kind 1 gives 1, kind 2 gives 2 and kind 3 gives 4, so several kinds can be joined in one mask.
// Kinds must start at 1, as 0 would shift by -1.
WPARAM ChangedKindBit(uint16_t kind) { return WPARAM(1u << (kind - 1)); }

}  // namespace

// Replaces from left to right and goes on behind each match in the subject, so inserted text is
// not searched again: "abcabc" with "b" to "xx" gives "axxcaxxc". It stops once the result reaches
// `limit` bytes, possibly with the rest of the subject left out. A result of `limit` bytes or more
// is therefore no usable text, and callers must test for it.
std::string ReplaceText(const std::string& subject, const std::string& text, const std::string& replacement,
                        size_t limit) {
  std::string result;
  size_t rest = 0;
  while (result.size() < limit) {
    const auto* base = reinterpret_cast<const unsigned char*>(subject.c_str());
    // _mbsstr compares whole characters, so a trail byte does not pass for the start of a match.
    // Empty text must not reach it: it would match at `rest` each time without moving on, and with
    // an empty replacement the loop would never end.
    const unsigned char* found =
        text.empty() ? nullptr : _mbsstr(base + rest, reinterpret_cast<const unsigned char*>(text.c_str()));
    if (found == nullptr) {
      result.append(subject, rest, std::string::npos);
      break;
    }
    const size_t at = size_t(found - base);
    result.append(subject, rest, at - rest);
    result += replacement;
    rest = at + text.size();
  }
  return result;
}

BEGIN_MESSAGE_MAP(CScheduleSearchResultDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_RESULT_NARROW, OnNarrow)
  ON_BN_CLICKED(IDC_RESULT_REPLACE, OnReplace)
  ON_BN_CLICKED(IDC_RESULT_JUMP, OnJump)
  ON_BN_CLICKED(IDC_RESULT_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_RESULT_CLOSE, OnCloseButton)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_NOTIFY(NM_CLICK, IDC_RESULT_LIST, OnClick)
  ON_MESSAGE(WM_MODULE_GETSENDDATA, OnGetSendData)
END_MESSAGE_MAP()

CScheduleSearchResultDlg::CScheduleSearchResultDlg() = default;

// The window has to go while the members still exist, because OnDestroy uses them; in the base
// class destructor they would be gone already.
CScheduleSearchResultDlg::~CScheduleSearchResultDlg() {
  if (m_hWnd != 0) DestroyWindow();
}

BOOL CScheduleSearchResultDlg::Create(CWnd* parent) { return CBaseDialog::Create(IDD_SEARCH_RESULT, parent); }

const DWORD* CScheduleSearchResultDlg::HelpPairs() const { return kResultHelpTopics; }

HWND CScheduleSearchResultDlg::MainWindow() const { return ViewFrameWindow(); }

BOOL CScheduleSearchResultDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // While this is false, UpdateCountAndButtons and the layout part of OnSize do nothing, so
  // messages that arrive before the controls are attached do no work on them.
  m_initialised = false;
  RECT window;
  GetWindowRect(&window);
  // The size from the dialog template becomes the smallest size the user can drag to, see
  // OnGetMinMaxInfo. The client size below is the base from which OnSize works out its first
  // difference.
  m_initialSize = {window.right - window.left, window.bottom - window.top};
  RECT client;
  GetClientRect(&client);
  m_lastWidth = client.right;
  m_lastHeight = client.bottom;
  m_list.SubclassDlgItem(IDC_RESULT_LIST, this);
  m_delete.SubclassDlgItem(IDC_RESULT_DELETE, this);
  m_jump.SubclassDlgItem(IDC_RESULT_JUMP, this);
  m_replace.SubclassDlgItem(IDC_RESULT_REPLACE, this);
  m_narrow.SubclassDlgItem(IDC_RESULT_NARROW, this);
  RECT list;
  m_list.GetClientRect(&list);
  const char* headings[kColumnCount] = {"日付", "種類", "分類", "要件"};
  for (int column = 0; column < kColumnCount; ++column)
    m_list.InsertColumn(column, headings[column], LVCFMT_LEFT, (list.right - list.left) / kColumnCount);
  // State images are numbered from 1, with 0 meaning none; kHitTicked and kHitNotTicked are such
  // numbers.
  m_ticks.Create(IDB_RESULT_TICKS, 16, 0, RGB(255, 0, 0));
  m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, LPARAM(m_ticks.GetSafeHandle()));
  m_ticked = 0;
  m_initialised = true;
  UpdateCountAndButtons();
  return TRUE;
}

// Goes from row to hit through the item data, because sorting breaks any match between row number
// and position in m_hits. Gives nullptr when the stored index is out of range.
CHitEntry* CScheduleSearchResultDlg::HitOfRow(int row) const {
  const int index = int(m_list.GetItemData(row));
  return index >= 0 && index < m_hits.GetCount() ? m_hits.GetAt(index) : nullptr;
}

// Rebuilds all rows from m_hits. It must run after a removal, since the hits behind the removed
// one move up and the indices stored in the old rows would point to the wrong hits.
void CScheduleSearchResultDlg::FillList() {
  m_list.DeleteAllItems();
  for (int index = 0; index < m_hits.GetCount(); ++index) {
    const CHitEntry& hit = *m_hits.GetAt(index);
    const std::string date = DateText(hit);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
    item.iItem = m_list.GetItemCount();
    item.pszText = const_cast<char*>(date.c_str());
    item.state = INDEXTOSTATEIMAGEMASK(hit.ticked == 1 ? kHitTicked : kHitNotTicked);
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.lParam = LPARAM(index);
    const int row = m_list.InsertItem(&item);
    m_list.SetItemText(row, 1, KindText(hit.kind));
    m_list.SetItemText(row, 2, hit.categoryName.c_str());
    m_list.SetItemText(row, 3, RowSubject(hit.subject).c_str());
  }
  m_list.SetSortColumn(0, kColumnDescending);
  for (int column = 1; column < kColumnCount; ++column) m_list.SetSortColumn(column, kColumnAscending);
  m_list.SortByColumn(0, kColumnDescending);
  UpdateCountAndButtons();
}

// The hits come in the order of the rows on screen, not in that of m_hits. The pointers lead into
// m_hits, so use them up before removing hits from it.
std::vector<CHitEntry*> CScheduleSearchResultDlg::TickedHits() const {
  std::vector<CHitEntry*> ticked;
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    CHitEntry* hit = HitOfRow(row);
    if (hit != nullptr && hit->ticked == 1) ticked.push_back(hit);
  }
  return ticked;
}

// Counts the ticks afresh from the hits, so m_ticked cannot drift from them. With three hits and
// one ticked the text reads "1件／3件" and jump is enabled; a second tick disables it. Replace also
// needs a search text, as a search by date or category alone leaves nothing to replace.
void CScheduleSearchResultDlg::UpdateCountAndButtons() {
  if (!m_initialised) return;
  m_ticked = 0;
  for (int i = 0; i < m_hits.GetCount(); ++i) m_ticked += m_hits.GetAt(i)->ticked == 1 ? 1 : 0;
  char text[64];
  wsprintfA(text, "%d件／%d件", m_ticked, m_hits.GetCount());
  SetDlgItemText(int(IDC_RESULT_COUNT), text);
  m_narrow.EnableWindow(m_hits.GetCount() > 0 ? TRUE : FALSE);
  m_replace.EnableWindow(!m_hits.m_conditions.subject.empty() && m_ticked >= 1 ? TRUE : FALSE);
  m_jump.EnableWindow(m_ticked == 1 ? TRUE : FALSE);
  m_delete.EnableWindow(m_ticked >= 1 ? TRUE : FALSE);
}

void CScheduleSearchResultDlg::OnClick(NMHDR* header, LRESULT* result) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  *result = 0;
  // A click on the empty part of the list comes with item -1.
  if (click->iItem < 0 || click->iItem >= m_list.GetItemCount()) return;
  CHitEntry* hit = HitOfRow(click->iItem);
  if (hit == nullptr) return;
  // The state image number sits in the bits from 12 upwards, hence the shift. A click anywhere on
  // the row flips the tick.
  const bool ticked = (m_list.GetItemState(click->iItem, LVIS_STATEIMAGEMASK) >> 12) == kHitNotTicked;
  m_list.SetItemState(click->iItem, INDEXTOSTATEIMAGEMASK(ticked ? kHitTicked : kHitNotTicked), LVIS_STATEIMAGEMASK);
  hit->ticked = ticked ? 1 : 0;
  UpdateCountAndButtons();
}

// Returns false, after a message, at the first ticked hit whose record is secret while secret
// entries are hidden; the whole operation is then dropped, not just that hit. `operation` picks
// the wording: 0 replace, 1 jump, anything else delete.
bool CScheduleSearchResultDlg::CheckSecret(int operation) const {
  const DataPrefs* prefs = Prefs();
  if (prefs != nullptr && prefs->showSecret != 0) return true;
  for (const CHitEntry* hit : TickedHits()) {
    // Byte 8 of the record is the secret mark. It is read from the store and not from the hit, so
    // a record made secret after the search counts too. Records of 8 bytes or fewer are passed
    // over.
    const std::vector<char> record = ReadStoredRecord(int16_t(hit->kind), hit->key);
    if (record.size() <= 8 || record[8] != 1) continue;
    const char* kind = hit->kind == kScheduleHit ? "ｽｹｼﾞｭｰﾙ" : hit->kind == kPeriodHit ? "期間ｽｹｼﾞｭｰﾙ" : "ToDo";
    const RecordDate& s = hit->startDate;
    const RecordDate& e = hit->endDate;
    const char* category = hit->categoryName.c_str();
    const char* subject = hit->subject.c_str();
    // The 256 extra bytes are for the dates, labels and category; snprintf cuts what does not fit.
    // The size stays that of the buffer, so the text is passed on by c_str().
    std::string description(hit->subject.size() + 256, '\0');
    if (hit->kind == kScheduleHit) {
      std::snprintf(description.data(), description.size(), "期間：[%04d.%02d.%02d]\n分類：[%s]\n要件：[%s]", s.year, s.month, s.day, category,
                subject);
    } else if (!HasDate(e)) {
      std::snprintf(description.data(), description.size(), "期間：[%04d.%02d.%02d～]\n分類：[%s]\n要件：[%s]", s.year, s.month, s.day,
                category, subject);
    } else {
      std::snprintf(description.data(), description.size(), "期間：[%d.%02d.%02d～%d.%02d.%02d]\n分類：[%s]\n要件： [%s]", s.year, s.month,
                s.day, e.year, e.month, e.day, category, subject);
    }
    std::string text(description.size() + 256, '\0');
    if (operation == 0) {
      std::snprintf(text.data(), text.size(), "選択された%sﾃﾞｰﾀはｼｰｸﾚｯﾄﾃﾞｰﾀです。\n%s\nｼｰｸﾚｯﾄ解除後に置換を実行してください。", kind,
                description.c_str());
    } else if (operation == 1) {
      std::snprintf(text.data(), text.size(), "選択された%sﾃﾞｰﾀはｼｰｸﾚｯﾄﾃﾞｰﾀです。\nｼｰｸﾚｯﾄ解除後にｼﾞｬﾝﾌﾟを実行してください。", kind);
    } else {
      std::snprintf(text.data(), text.size(), "選択された%sﾃﾞｰﾀはｼｰｸﾚｯﾄﾃﾞｰﾀです。\n%s\nｼｰｸﾚｯﾄ解除後に削除を実行してください。", kind,
                description.c_str());
    }
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxPlus(m_hWnd, text.c_str(), "警告", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

// Must run before the first record is changed, as it keeps the old state. Exactly one ticked hit
// can be undone: its record goes to the view host. For two or more the user has to accept that
// there is no way back. False means the caller must stop.
bool CScheduleSearchResultDlg::PrepareUndo(const std::vector<CHitEntry*>& ticked) const {
  if (ticked.size() >= 2 && MessageBoxPlus(m_hWnd, "元には戻せません。", "警告", MB_OKCANCEL) != IDOK) return false;
  ViewHost& host = GetViewHost();
  // Done only after the question, so that Cancel leaves the buffers as they were.
  host.FreeBuffers();
  if (ticked.size() != 1) return true;
  // The first ticked hit in hit order.
  const CHitEntry* first = nullptr;
  for (int i = 0; i < m_hits.GetCount() && first == nullptr; ++i)
    if (m_hits.GetAt(i)->ticked == 1) first = m_hits.GetAt(i);
  const std::vector<char> record = first != nullptr ? ReadStoredRecord(int16_t(first->kind), first->key)
                                                    : std::vector<char>{};
  if (record.empty()) return false;
  host.KeepEntryUndo(int16_t(first->kind), record.data(), DWORD(record.size()));
  return true;
}

void CScheduleSearchResultDlg::OnNarrow() {
  // The find dialog gets this window's parent as its own, so this window is disabled by hand to
  // keep the hits from being changed by clicks meanwhile.
  EnableWindow(FALSE);
  CScheduleFindDlg find(this, kFindAllTargets, GetParent());
  find.DoModal();
  if (::IsWindow(m_hWnd)) EnableWindow(TRUE);
}

void CScheduleSearchResultDlg::OnReplace() {
  if (!CheckSecret(0)) return;
  CString replacement;
  {
    // The replace dialog belongs to this window, so the main window is disabled separately. It is
    // enabled again before the answer is looked at, and only if it was enabled before.
    HWND main = MainWindow();
    const bool mainEnabled = main != 0 && ::IsWindowEnabled(main);
    if (mainEnabled) ::EnableWindow(main, FALSE);
    CScheduleReplaceDlg dialog(&replacement, m_hits.m_conditions.subject.c_str(), this);
    const INT_PTR answer = dialog.DoModal();
    if (mainEnabled) ::EnableWindow(main, TRUE);
    if (answer != IDOK) return;
  }
  const std::vector<CHitEntry*> ticked = TickedHits();
  if (!PrepareUndo(ticked)) return;
  WPARAM changed = 0;
  bool replaced = false;
  for (CHitEntry* hit : ticked) {
    // A refused hit is skipped and the loop goes on with the next; the same holds for a subject
    // that grows too long and for a record that cannot be read or written.
    if (!ConfirmGroupAccess(MainWindow(), uint32_t(hit->division))) continue;
    const std::string result = ReplaceText(hit->subject, m_hits.m_conditions.subject, static_cast<const char*>(replacement),
                                           kSubjectLimit);
    // The longest subject stored is 1023 bytes. At 1024 ReplaceText may have stopped halfway, so
    // such a result must not be written.
    if (result.size() >= kSubjectLimit) {
      char date[64];
      const RecordDate& s = hit->startDate;
      const RecordDate& e = hit->endDate;
      if (hit->kind == kScheduleHit || !HasDate(e)) {
        wsprintfA(date, "%d.%02d.%02d%s ", s.year, s.month, s.day, hit->kind == kScheduleHit ? "" : "～");
      } else {
        wsprintfA(date, "%d.%02d.%02d～%d.%02d.%02d ", s.year, s.month, s.day, e.year, e.month, e.day);
      }
      const std::string text = std::string("要件の長さが許容範囲を超えたため\n") + date + hit->subject +
                               "\n置換できませんでした。 \n";
      MessageBoxPlus(m_hWnd, text.c_str(), "エラー", MB_OK | MB_ICONEXCLAMATION);
      continue;
    }
    // The whole record is read again so that only the repeat key, the subject and the
    // synchronisation mark differ from what is stored.
    StoredEntry entry = StoredEntry::Read(int16_t(hit->kind), hit->key);
    if (entry.empty()) continue;
    // A replaced occurrence of a repeat stands on its own from now on.
    entry.SetRepeatKey(RecKey{});
    entry.SetSubject(result.c_str());
    SetSynchroInf(entry.data(), int16_t(hit->kind), 0, kSynchroChanged, 0);
    if (RewriteDBRecord(int16_t(hit->kind), entry.data(), entry.size()) != kRecordDone) continue;
    // The hit takes the new subject only after the write succeeded, so the list does not show text
    // that was not stored.
    hit->subject = result;
    changed |= ChangedKindBit(hit->kind);
    replaced = true;
  }
  if (!replaced) return;
  FillList();
  BroadcastRecordsChanged();
  if (changed != 0 && MainWindow() != 0) ::SendMessageA(MainWindow(), WM_MAIN_UPDATEALARM, changed, 0);
}

void CScheduleSearchResultDlg::OnJump() {
  if (!CheckSecret(1)) return;
  const std::vector<CHitEntry*> ticked = TickedHits();
  if (ticked.empty()) return;
  const CHitEntry& hit = *ticked.front();
  if (hit.kind == kToDoHit) {
    // For a to-do, the list's filter is adjusted before the jump. Each state in the search
    // conditions has its own filter value: 1 unfinished, 2 finished, 3 expired. If a requested
    // state differs from the current filter, it becomes 4. A search for unfinished ones leaves
    // filter 1 alone, while unfinished and finished together always lead to 4. With no state
    // requested the filter stays.
    if (auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr())) {
      const CHitEntry& kept = m_hits.m_conditions;
      uint16_t& filter = prefs->todoListSettings[1];
      if ((kept.unfinished != 0 && filter != 1) || (kept.finished != 0 && filter != 2) ||
          (kept.expired != 0 && filter != 3))
        filter = 4;
    }
  }
  // The message takes the address of a local copy. That holds because SendMessage returns only
  // after the receiver has handled it.
  RecKey key = hit.key;
  if (MainWindow() != 0) ::SendMessageA(MainWindow(), WM_MODULE_SHOWRECORD, WPARAM(hit.kind), LPARAM(&key));
}

void CScheduleSearchResultDlg::OnDelete() {
  if (!CheckSecret(2)) return;
  const std::vector<CHitEntry*> ticked = TickedHits();
  if (!PrepareUndo(ticked)) return;
  const bool single = ticked.size() == 1;
  // Kind and key are copied so that the hits can be removed after the loop, while the pointers in
  // `ticked` are no longer needed.
  struct Deleted {
    uint16_t kind;
    RecKey key;
  };
  std::vector<Deleted> deleted;
  WPARAM changed = 0;
  // The message setting outlives this method, so it is saved here and put back after the loop; the
  // loop is left by break and not by return for that reason.
  const int mode = GetMessageEnable();
  SetMessageEnable(1);
  bool allChosen = false;
  for (const CHitEntry* hit : ticked) {
    SetMessageEnable(allChosen ? 0 : 1);
    if (!ConfirmGroupAccess(MainWindow(), uint32_t(hit->division))) continue;
    const int16_t type = int16_t(hit->kind);
    // The links must be read before the deletion takes them away. They are kept only for a single
    // hit, the one case with undo.
    const std::vector<LinkRecord> links = single ? LinksBothWays(type, hit->key) : std::vector<LinkRecord>{};
    // The record and its links go together: a link that cannot be removed keeps the record.
    RecordChangeSet changes;
    const int result = changes.Delete(type, hit->key);
    // Ends the whole run, not just this hit. Hits deleted earlier stay deleted, as each has its
    // own change set that is already committed.
    if (result == kDeleteFailed || result == kDeleteCancelled) break;
    changed |= ChangedKindBit(hit->kind);
    if (!DeleteRecordLinks(changes, type, hit->key)) {
      changes.Undo();
      break;
    }
    changes.Commit();
    if (single) GetViewHost().KeepRemovedLinks(links);
    // From here on, messages are switched off for the remaining hits, so the user's answer for the
    // selection is not asked for again.
    if (result == kDeletedForSelection) allChosen = true;
    deleted.push_back({hit->kind, hit->key});
  }
  SetMessageEnable(mode);
  for (const Deleted& gone : deleted) {
    for (int i = 0; i < m_hits.GetCount(); ++i) {
      // Kind and key are compared together; the key alone is not taken to identify a hit across
      // kinds.
      if (m_hits.GetAt(i)->kind == gone.kind && SameKey(m_hits.GetAt(i)->key, gone.key)) {
        m_hits.RemoveAt(i);
        break;
      }
    }
  }
  FillList();
  BroadcastRecordsChanged();
  if (changed != 0 && MainWindow() != 0) ::SendMessageA(MainWindow(), WM_MAIN_UPDATEALARM, changed, 0);
  UpdateCountAndButtons();
}

// Answers with a movable global memory block of record keys, which is not freed here, or 0 if it
// cannot be allocated. Ticked hits are sent if there are any, otherwise all hits, in both cases
// only those of the requested kind.
LRESULT CScheduleSearchResultDlg::OnGetSendData(WPARAM kind, LPARAM) {
  UpdateCountAndButtons();
  const DataPrefs* prefs = Prefs();
  const bool secretShown = prefs != nullptr && prefs->showSecret != 0;
  auto qualifies = [kind, secretShown](const CHitEntry& hit) {
    // The high word names the module, the low word the kind within it: 1 with 0 asks for
    // schedules, 1 with any other low word for period schedules, and 2 for to-dos whatever the low
    // word. Other modules match nothing.
    const bool ofKind = HIWORD(kind) == kScheduleModule ? hit.kind == (LOWORD(kind) == 0 ? kScheduleHit : kPeriodHit)
                                                        : HIWORD(kind) == kToDoModule && hit.kind == kToDoHit;
    if (!ofKind) return false;
    // A hit found while secret entries were shown is not handed on once they are hidden.
    if (secretShown) return true;
    const std::vector<char> record = ReadStoredRecord(int16_t(hit.kind), hit.key);
    // Here the record must be readable and its mark 0; a record too short to hold the mark is left
    // out.
    return record.size() > 8 && record[8] == 0;
  };
  std::vector<RecKey> keys;
  if (m_ticked > 0) {
    for (const CHitEntry* hit : TickedHits())
      if (qualifies(*hit)) keys.push_back(hit->key);
  } else {
    for (int i = 0; i < m_hits.GetCount(); ++i)
      if (qualifies(*m_hits.GetAt(i))) keys.push_back(m_hits.GetAt(i)->key);
  }
  // One entry more than there are keys, zeroed by GMEM_ZEROINIT, marks the end: three keys take
  // four entries. Without keys the block holds just that end entry, so an empty answer differs
  // from the 0 of a failed allocation.
  HGLOBAL list = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (keys.size() + 1) * sizeof(RecKey));
  if (list == 0) return 0;
  if (!keys.empty()) std::memcpy(GlobalLock(list), keys.data(), keys.size() * sizeof(RecKey));
  GlobalUnlock(list);
  return LRESULT(list);
}

void CScheduleSearchResultDlg::OnDestroy() {
  m_ticks.DeleteImageList();
  // Keeps later size messages and count updates away from controls that are going.
  m_initialised = false;
  Default();
}

void CScheduleSearchResultDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  // This message also arrives before OnInitDialog has measured the window; the system's own
  // minimum then stands.
  if (m_initialSize.cx > 0) info->ptMinTrackSize = {m_initialSize.cx, m_initialSize.cy};
}

void CScheduleSearchResultDlg::OnSize(UINT type, int cx, int cy) {
  const int dx = cx - m_lastWidth;
  const int dy = cy - m_lastHeight;
  m_lastWidth = cx;
  m_lastHeight = cy;
  if (type != SIZE_RESTORED || !m_initialised || m_list.m_hWnd == 0) return;
  RECT list;
  m_list.GetWindowRect(&list);
  ScreenToClient(&list);
  // The top left corner stays, and the list takes up the whole difference in width and height.
  m_list.MoveWindow(list.left, list.top, list.right - list.left + dx, list.bottom - list.top + dy);
  const int right = list.right + dx;
  auto moveDown = [this, dy](CWnd* window) {
    RECT rect;
    window->GetWindowRect(&rect);
    ScreenToClient(&rect);
    window->MoveWindow(rect.left, rect.top + dy, rect.right - rect.left, rect.bottom - rect.top);
  };
  moveDown(GetDlgItem(int(IDC_RESULT_COUNT)));
  CWnd* buttons[] = {&m_narrow, &m_replace, &m_jump, &m_delete, GetDlgItem(int(IDC_RESULT_CLOSE)),
                     GetDlgItem(int(IDC_HELP_BUTTON))};
  RECT first;
  m_narrow.GetWindowRect(&first);
  ScreenToClient(&first);
  const int left = first.left;
  const int top = first.top + dy;
  const int height = first.bottom - first.top;
  // The six buttons share the list's width: five of one unit and the narrow button of one and a
  // quarter, 25 quarter units in all. Dividing before multiplying keeps the unit a multiple of 4,
  // so the quarter is exact. A width of 500 gives 100 + 5 * 80 = 500; 510 gives the same buttons
  // and leaves 10 pixels free.
  const int unit = 4 * ((right - left) / 25);
  int x = left;
  for (CWnd* button : buttons) {
    const int width = button == &m_narrow ? unit + unit / 4 : unit;
    button->MoveWindow(x, top, width, height);
    x += width;
  }
}

// The caller's string is held by pointer and must outlive the dialog. It is written only on OK, so
// Cancel leaves it untouched.
CScheduleReplaceDlg::CScheduleReplaceDlg(CString* replacement, const char* searchText, CWnd* parent)
    : CBaseDialog(IDD_SCHEDULE_REPLACE, parent), m_replacement(replacement), m_searchText(searchText) {}

const DWORD* CScheduleReplaceDlg::HelpPairs() const { return kReplaceHelpTopics; }

BOOL CScheduleReplaceDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_edit.SubclassDlgItem(IDC_REPLACE_TEXT, this);
  SetDlgItemText(int(IDC_REPLACE_SEARCH_TEXT), m_searchText);
  m_edit.SetFocus();
  // FALSE because the focus was set by hand; TRUE would let the dialog manager move it to the
  // first control.
  return FALSE;
}

void CScheduleReplaceDlg::OnOK() {
  // An empty text is accepted: the replacement then removes each match from the subject.
  m_edit.GetWindowText(*m_replacement);
  EndDialog(IDOK);
}
