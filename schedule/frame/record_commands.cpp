// The commands on records: undo, delete, cut and the marks, with the enable states the frame
// reports for them.
#include <cstring>
#include <set>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/pda_marks.h"
#include "data/store/pda_marks.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/link_list.h"
#include "schedule/view/group_access.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

namespace {

// Carries out undo, delete, cut and marking on the records behind the selected or visible list
// lines. Each command turns lines into record types and keys, reads the stored record again, asks
// for access to its division and only then changes it. Undo works from state in the application
// object: copies of deleted records, keys of new ones, and the links made or removed. A delete
// fills that state for a single record, and undo consumes it. Commands that change records end by
// broadcasting the change to the screens; undo and delete also pass flags for the changed kinds to
// the alarm update.
constexpr char kWarningCaption[] = "警告";
constexpr char kUndoLostQuestion[] = "複数データまたは繰り返しデータの削除は元に戻せません。";

// Where the fields the commands touch lie in each entry record.
struct EntryFields {
  size_t sourceKey;
  size_t repeatKey;
  size_t mark;
  size_t division;
};

// Callers find fields in a raw block by these offsets. A repeat record has no mark or repeat key
// here, and its 0 stands for "none": used as an offset it would hit the start of the record, so
// repeat records must be kept away from the mark code.
EntryFields FieldsOf(int16_t type) {
  switch (type) {
    case kScheduleType: return {14, offsetof(ScheduleRecord, repeatKey), offsetof(ScheduleRecord, trailer) + 2, 10};
    case kPeriodScheduleType:
      return {14, offsetof(PeriodScheduleRecord, repeatKey), offsetof(PeriodScheduleRecord, trailer) + 2, 10};
    case kTodoType: return {14, offsetof(ToDoRecord, repeatKey), offsetof(ToDoRecord, trailer) + 2, 10};
    default: return {16, 0, 0, offsetof(RepeatRecord, division)};
  }
}

// Repeat records fall under the to-do flag, since a change to a series shows in the to-dos.
WPARAM FlagOf(int16_t type) {
  switch (type) {
    case kScheduleType: return kSchedulesChanged;
    case kPeriodScheduleType: return kPeriodsChanged;
    default: return kToDosChanged;
  }
}

// Gives a zero value when the block is null, too short or can't be locked. memcpy is needed
// because fields such as the division at offset 10 are not aligned for their type.
template <class T>
T ReadField(HGLOBAL block, size_t offset) {
  T value{};
  if (block == 0 || GlobalSize(block) < offset + sizeof value) return value;
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes != nullptr) std::memcpy(&value, bytes + offset, sizeof value);
  GlobalUnlock(block);
  return value;
}

// A null or short block is left untouched, so a wrong offset can't write past its end.
template <class T>
void WriteField(HGLOBAL block, size_t offset, T value) {
  if (block == 0 || GlobalSize(block) < offset + sizeof value) return;
  char* bytes = static_cast<char*>(GlobalLock(block));
  if (bytes != nullptr) std::memcpy(bytes + offset, &value, sizeof value);
  GlobalUnlock(block);
}

// The block stays the caller's, to be freed there whatever the result.
int WriteBlock(int16_t type, HGLOBAL block, bool rewrite) {
  void* bytes = GlobalLock(block);
  if (bytes == nullptr) return kRecordFailed;
  DWORD size = DWORD(GlobalSize(block));
  int result = rewrite ? RewriteDBRecord(type, bytes, size) : WriteDBRecord(type, bytes, size);
  GlobalUnlock(block);
  return result;
}

// Tells existence by reading the record, and frees the block that the read returns.
bool RecordExists(int16_t type, const RecKey& key) {
  HGLOBAL read = ReadDBRecord(type, &key);
  if (read == 0) return false;
  GlobalFree(read);
  return true;
}

// Writes a held record copy back: over the record when it still exists, else as new.
void RestoreCopy(int16_t type, HGLOBAL* copy, WPARAM* flags) {
  // An empty slot means this undo step has nothing of that kind, and no change flag is raised for
  // it.
  if (*copy == 0) return;
  RecKey key = KeyOfBlock(*copy);
  if (RecordExists(type, key)) {
    WriteBlock(type, *copy, true);
  } else {
    // The record is gone, so its copy is written as a new one, with the source key cleared first.
    WriteField(*copy, FieldsOf(type).sourceKey, RecKey{});
    WriteBlock(type, *copy, false);
  }
  // The slot owns its copy. Freeing and clearing it together keeps a later FreeBuffers from
  // freeing it twice.
  GlobalFree(*copy);
  *copy = 0;
  *flags |= FlagOf(type);
}

// Undoes an insertion. The record's links go with it, as they would otherwise point to a record
// that no longer exists, and the key is cleared so that it is not removed again.
void RemoveNewRecord(int16_t type, RecKey* key, WPARAM* flags) {
  if (!IsRecordKeySet(*key)) return;
  DeleteDBRecord(type, key);
  DeleteRecordLinks(type, *key);
  *key = RecKey{};
  *flags |= FlagOf(type);
}

// Takes the link by value, so the write calls get a copy and the list in the application object
// stays as it is. The key is likewise moved to an aligned variable before it is used.
void RestoreLink(LinkRecord link) {
  RecKey key = link.key;
  bool exists = RecordExists(kLinkType, key);
  if (exists) {
    RewriteDBRecord(kLinkType, &link, sizeof link);
  } else {
    WriteDBRecord(kLinkType, &link, sizeof link);
  }
}

// The divisions of the records an undo would write or delete: of the copies it writes back and
// of the new records it deletes.
std::set<DWORD> UndoDivisions(const CSchedApp& app) {
  // A set, so that each division is asked about once however many records of the step belong to
  // it.
  std::set<DWORD> divisions;
  auto ofCopy = [&](int16_t type, HGLOBAL copy) {
    if (copy != 0) divisions.insert(ReadField<DWORD>(copy, FieldsOf(type).division));
  };
  ofCopy(kScheduleType, app.m_undoSchedule);
  ofCopy(kPeriodScheduleType, app.m_undoPeriod);
  ofCopy(kTodoType, app.m_undoToDo);
  ofCopy(kRepeatType, app.m_undoRepeat);
  auto ofNew = [&](int16_t type, const RecKey& key) {
    if (!IsRecordKeySet(key)) return;
    // For a new record only the key is kept, so its division is read from the store. A record
    // deleted in the meantime adds no division.
    HGLOBAL stored = ReadDBRecord(type, &key);
    ofCopy(type, stored);
    if (stored != 0) GlobalFree(stored);
  };
  ofNew(kScheduleType, app.m_newSchedule);
  ofNew(kPeriodScheduleType, app.m_newPeriod);
  ofNew(kTodoType, app.m_newToDo);
  return divisions;
}

// Flips or clears the mark of a stored record when its division may be changed.
void SetMark(HWND frame, int16_t type, HGLOBAL stored, bool toggle) {
  if (!ConfirmGroupAccess(frame, ReadField<DWORD>(stored, FieldsOf(type).division))) return;
  size_t mark = FieldsOf(type).mark;
  uint16_t now = ReadField<uint16_t>(stored, mark);
  if (!toggle && now == 0) return;
  WriteField<uint16_t>(stored, mark, toggle && now == 0 ? 1 : 0);
  WriteBlock(type, stored, true);
}

}  // namespace

// Prefers the given window and falls back to the focus when it is null or no longer exists. The
// result is null when there is no focus either.
CWnd* CMainWnd::GetSelectionList(HWND window) {
  HWND target = window != 0 && ::IsWindow(window) ? window : ::GetFocus();
  return target != 0 ? CWnd::FromHandle(target) : nullptr;
}

void CMainWnd::DeleteLinksOf(int16_t type, const RecKey& key, bool keep) {
  // The links are collected before they are deleted, because afterwards they could no longer be
  // read. They join the undo list only when the deletion reports success.
  std::vector<LinkRecord> links = keep ? LinksBothWays(type, key) : std::vector<LinkRecord>{};
  if (DeleteRecordLinks(type, key) && keep) {
    auto& removed = SchedApp().m_removedLinks;
    removed.insert(removed.end(), links.begin(), links.end());
  }
}

// Puts back deleted or changed records first, then removes new ones, and treats the links last, so
// that a restored link finds its records in place.
void CMainWnd::OnEditUndo() {
  CSchedApp& app = SchedApp();
  // Undo writes and deletes like any change: a division the host refuses leaves the whole step
  // undone and kept.
  for (DWORD division : UndoDivisions(app)) {
    if (!ConfirmGroupAccess(m_hWnd, division)) return;
  }
  // The hits would no longer be what the records say.
  CloseSearchResults();
  WPARAM flags = 0;
  RestoreCopy(kScheduleType, &app.m_undoSchedule, &flags);
  RestoreCopy(kPeriodScheduleType, &app.m_undoPeriod, &flags);
  RestoreCopy(kTodoType, &app.m_undoToDo, &flags);
  RestoreCopy(kRepeatType, &app.m_undoRepeat, &flags);
  RemoveNewRecord(kScheduleType, &app.m_newSchedule, &flags);
  RemoveNewRecord(kPeriodScheduleType, &app.m_newPeriod, &flags);
  RemoveNewRecord(kTodoType, &app.m_newToDo, &flags);
  for (const LinkRecord& link : app.m_createdLinks) {
    RecKey key = link.key;  // the link's own key is aligned: it opens the record
    DeleteDBRecord(kLinkType, &key);
  }
  for (const LinkRecord& link : app.m_removedLinks) RestoreLink(link);
  // Comes after the link loops, which still walk the lists held in the application object.
  app.FreeBuffers();
  BroadcastRecordsChanged();
  UpdateAlarm(flags);
}

// Deletes the selected records, working from the window named by the command or else from the
// focus. A single record that is not a repeat master can be undone; several records or a series
// can't, so the user is asked first.
void CMainWnd::OnEditDelete() {
  HWND commandWindow = ::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0;
  CWnd* list = GetSelectionList(commandWindow);
  std::vector<int> lines = SelectedLines(list);
  if (lines.empty()) return;
  bool single = lines.size() == 1;
  if (!single || LineRecordType(LineText(list, lines[0])) == kRepeatType) {
    if (MessageBoxA(m_hWnd, kUndoLostQuestion, kWarningCaption, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
      list->SetFocus();
      return;
    }
  }
  CSchedApp& app = SchedApp();
  // Drops the earlier undo step before this deletion stores its own. It follows the question, so a
  // cancelled deletion keeps the earlier step.
  app.FreeBuffers();
  // The mode is changed while deleting and put back at the end, also after a break out of the
  // loop.
  int previousMode = GetMessageEnable();
  bool messagesOff = false;
  int counted = 0;
  WPARAM flags = 0;
  // The lines' records, taken before any deletion makes the screens reload.
  struct Target {
    int16_t type;
    RecKey key;
  };
  std::vector<Target> targets;
  for (int line : lines) {
    int16_t type = LineRecordType(LineText(list, line));
    HGLOBAL record = LineRecord(list, line);
    if (type != 0 && record != 0) targets.push_back({type, KeyOfBlock(record)});
  }
  for (const Target& target : targets) {
    HGLOBAL stored = ReadRecordBlock(target.type, target.key);
    // A record that fills several lines appears several times among the targets; once it is
    // deleted, its later entries find nothing and are passed over.
    if (stored == 0) continue;
    DWORD division = ReadField<DWORD>(stored, FieldsOf(target.type).division);
    if (!ConfirmGroupAccess(m_hWnd, division)) {
      GlobalFree(stored);
      // A refused division skips only this record, whereas a cancelled or failed deletion below
      // ends the whole run.
      continue;
    }
    if (target.type != kRepeatType) {
      int result = DeleteDBRecord(target.type, &target.key);
      if (result == kDeleteCancelled || result == kDeleteFailed) {
        GlobalFree(stored);
        break;
      }
      ++counted;
      flags |= FlagOf(target.type);
      if (result > 0) {
        if (single) {
          HGLOBAL* copy = target.type == kScheduleType         ? &app.m_undoSchedule
                          : target.type == kPeriodScheduleType ? &app.m_undoPeriod
                                                                : &app.m_undoToDo;
          *copy = stored;
          // The undo slot now owns the block, so the pointer is cleared to keep the free at the
          // end of the loop from releasing it.
          stored = 0;
        }
        // Links are kept for undo only with a single record, matching the copy stored above.
        DeleteLinksOf(target.type, target.key, single);
      }
    } else {
      // The master goes first, then its to-dos one by one. No copy is stored for undo, in line
      // with the question asked at the start.
      int result = DeleteDBRecord(kRepeatType, &target.key);
      if (result == kDeleteCancelled || result == kDeleteFailed) {
        GlobalFree(stored);
        break;
      }
      ++counted;
      flags |= kToDosChanged;
      if (result == kDeletedForSelection) messagesOff = true;
      CWaitCursor wait;
      // The to-dos of the series, found anew after each deletion; a to-do that stays after
      // its deletion ends the walk instead of being found for ever.
      struct {
        RecKey master;
        uint32_t zero;
      } series{target.key, 0};
      std::set<std::pair<uint32_t, uint32_t>> seen;
      int last = result;
      for (;;) {
        int16_t count = 0;
        // Searches from the beginning each time instead of continuing, because the record found
        // last has just been deleted.
        HGLOBAL todo = FindDBRecord(kTodoType, REPT_FND, &series, &count, 0, 0, 0);
        if (todo == 0) break;
        RecKey key = KeyOfBlock(todo);
        GlobalFree(todo);
        // A key seen before means its deletion left it in place. With to-dos A and B where B
        // stays, the walk finds A, B, B and stops at the third.
        if (!seen.insert({key.word[0], key.word[1]}).second) break;
        SetMessageEnable(messagesOff || last == kDeleted ? 0 : 3);
        last = DeleteDBRecord(kTodoType, &key);
        // Leaves only the walk over this series; the outer loop still goes on to the next target.
        if (last == kDeleteCancelled || last == kDeleteFailed) break;
      }
    }
    if (stored != 0) GlobalFree(stored);
    if (!messagesOff) SetMessageEnable(1);
  }
  SetMessageEnable(previousMode);
  // Sent only when the command named a window and at least one record was deleted.
  if (commandWindow != 0 && counted > 0) ::SendMessageA(m_hWnd, WM_MAIN_TRASHED, 0, 0);
  BroadcastRecordsChanged();
  UpdateAlarm(flags);
}

// The copy has to come first, because it reads the record from the store, where the deletion
// removes it.
void CMainWnd::OnEditCut() {
  OnEditCopy();
  OnEditDelete();
}

// Toggles the mark of each selected record. Lines without a record and repeat masters are skipped,
// the latter because they have no mark field.
void CMainWnd::OnToggleMarks() {
  CWnd* list = GetSelectionList(::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0);
  std::set<std::pair<uint32_t, uint32_t>> toggled;
  for (int line : SelectedLines(list)) {
    int16_t type = LineRecordType(LineText(list, line));
    if (type == 0 || type == kRepeatType) continue;
    RecKey key = KeyOfBlock(LineRecord(list, line));
    // A record that fills several lines is toggled once.
    if (!toggled.insert({key.word[0], key.word[1]}).second) continue;
    HGLOBAL stored = ReadRecordBlock(type, key);
    if (stored == 0) continue;
    SetMark(m_hWnd, type, stored, true);
    GlobalFree(stored);
  }
  BroadcastRecordsChanged();
}

// Walks every line of every list in the visible panels, not just the selection, and clears the
// marks that are set.
void CMainWnd::OnClearMarks() {
  // The records on screen: those of every list of the shown panels.
  for (CWnd* panel : {static_cast<CWnd*>(&m_dayPanel), static_cast<CWnd*>(&m_weekPanel),
                      static_cast<CWnd*>(&m_monthPanel), static_cast<CWnd*>(&m_yearPanel),
                      static_cast<CWnd*>(&m_toDoPanel)}) {
    if (!panel->IsWindowVisible()) continue;
    // The set starts anew for each panel. A record shown in two panels is looked at twice, but its
    // mark is already 0 the second time, so it is not written again.
    std::set<std::pair<uint32_t, uint32_t>> cleared;
    for (CWnd* list : ListsInside(panel)) {
      int count = int(list->SendMessage(LB_GETCOUNT));
      for (int line = 0; line < count; ++line) {
        int16_t type = LineRecordType(LineText(list, line));
        if (type == 0 || type == kRepeatType) continue;
        RecKey key = KeyOfBlock(LineRecord(list, line));
        // A line with no key set stands for no stored record and is passed over.
        if (!IsRecordKeySet(key) || !cleared.insert({key.word[0], key.word[1]}).second) continue;
        HGLOBAL stored = ReadRecordBlock(type, key);
        if (stored == 0) continue;
        SetMark(m_hWnd, type, stored, false);
        GlobalFree(stored);
      }
    }
  }
  BroadcastRecordsChanged();
}

void CMainWnd::OnUpdateOneLineRule(CCmdUI* ui) { ui->Enable(SelectedLines(GetSelectionList(0)).size() == 1); }

void CMainWnd::OnUpdateEditUndo(CCmdUI* ui) {
  // A repeating to-do's master is undone only where it is shown as itself: the to-do table.
  const void* prefs = GetDataPrefsPtr();
  bool tableShown = ReadPrefs(prefs, screen_prefs::kActiveFunction) == kToDoFunction &&
                    ReadPrefs(prefs, screen_prefs::kToDoForm) == 1;
  ui->Enable(SchedApp().HasUndo() || (tableShown && SchedApp().m_undoRepeat != 0));
}

// The size test stands first, so that lines[0] is read only when there is a line. Repeat masters
// are excluded because OnEditCopy has no clipboard format for them.
void CMainWnd::OnUpdateCopyRule(CCmdUI* ui) {
  CWnd* list = GetSelectionList(0);
  std::vector<int> lines = SelectedLines(list);
  ui->Enable(lines.size() == 1 && LineRecordType(LineText(list, lines[0])) != kRepeatType &&
             LineRecordType(LineText(list, lines[0])) != 0);
}

// The selection is tested for being empty before lines[0] is looked at. Outside the to-do table, a
// repeat master on the first selected line disables the command.
void CMainWnd::OnUpdateDeleteRule(CCmdUI* ui) {
  CWnd* list = GetSelectionList(0);
  std::vector<int> lines = SelectedLines(list);
  // A repeating to-do's master is deleted from the to-do table, where it stands for itself.
  bool table = FocusInside(&m_toDoPanel) && ReadPrefs(GetDataPrefsPtr(), screen_prefs::kToDoForm) == 1;
  ui->Enable(!lines.empty() && (table || LineRecordType(LineText(list, lines[0])) != kRepeatType));
}
