/*
 * Saves, splits up and deletes repeating entries, keeping a master and the occurrences that carry
 * its key in step. Each public operation except DeleteMasterWhenEmpty opens its own change set,
 * passes it to the helpers and commits as its last act, so an early return of false leaves the
 * changes uncommitted. The order inside an operation matters: a master needs its key before
 * occurrences can name it, and occurrences must be deleted or detached before the master is
 * checked for being empty.
 */
#include "schedule/records/repeat_records.h"

#include "data/server/record_keys.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "schedule/records/link_list.h"
#include "util/record_change_set.h"
#include "util/records/repeat_occurrences.h"
#include "util/records/repeat_rule.h"

namespace {

// Every result other than failure and cancellation counts as deleted, so a refusal by the user
// stops an operation just as an error does.
bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

// The links go first, and the entry is left in place when removing them fails.
bool DeleteEntry(RecordChangeSet& changes, int16_t type, RecKey key) {
  return DeleteRecordLinks(changes, type, key) && Deleted(changes.Delete(type, key));
}

// The occurrences a save replaces are deleted with the data library's server forwarding off,
// the previous mode restored after.
bool DeleteReplacedOccurrence(RecordChangeSet& changes, int16_t type, RecKey key) {
  const int32_t previous = SetSeverSkipMode(kSilenceAllServers);
  const bool deleted = DeleteEntry(changes, type, key);
  SetSeverSkipMode(previous);
  return deleted;
}

// The entry gets its key only after one was issued, so a failure leaves its old key. The first
// word is always cleared before the key is set.
bool IssueKey(StoredEntry& entry) {
  RecKey key{};
  if (!MakeNewRecKey(entry.type(), &key, static_cast<int>(entry.division()), nullptr, nullptr)) return false;
  key.word[0] = 0;
  entry.SetKey(key);
  return true;
}

// The master of `masterKey` goes when none of its occurrences is left.
}  // namespace

// A master that is already gone counts as success. Callers must first have deleted the occurrence
// or cleared its repeat key through the same `changes`, or it would still be found here and keep
// the master alive.
bool DeleteMasterWhenEmpty(RecordChangeSet& changes, RecKey masterKey) {
  StoredEntry master = StoredEntry::Read(kRepeatType, masterKey);
  if (master.empty()) return true;
  if (IsMasterAlone(*master.As<RepeatRecord>()) || !FindOccurrences(*master.As<RepeatRecord>()).empty()) return true;
  return Deleted(changes.Delete(kRepeatType, masterKey));
}

bool SaveRepeat(StoredEntry& master, bool rewriteMaster, std::vector<StoredEntry>& occurrences,
                const std::vector<EntryRef>& replaced) {
  RecordChangeSet changes;
  if (!rewriteMaster && !IsRecordKeySet(master.key()) && !IssueKey(master)) return false;
  int written = rewriteMaster ? changes.Rewrite(kRepeatType, master.data(), master.size())
                              : changes.Write(kRepeatType, master.data(), master.size());
  if (written != kRecordDone) return false;
  for (StoredEntry& occurrence : occurrences) {
    // The master was written above, so its key is settled by now, even when it was issued in this
    // very call.
    occurrence.SetRepeatKey(master.key());
    if (!IssueKey(occurrence) || changes.Write(occurrence.type(), occurrence.data(), occurrence.size()) != kRecordDone)
      return false;
  }
  // The old occurrences still name the master when it was rewritten, so they have to go before the
  // check for an empty master below.
  for (const EntryRef& entry : replaced) {
    // An entry already gone needs no deleting.
    if (StoredEntry::Read(entry.type, entry.key).empty()) continue;
    const bool deleted = entry.replacedOccurrence ? DeleteReplacedOccurrence(changes, entry.type, entry.key)
                                                  : DeleteEntry(changes, entry.type, entry.key);
    if (!deleted) return false;
  }
  // A master of an edited repeat with no occurrence left would stand alone.
  if (!IsMasterAlone(*master.As<RepeatRecord>()) && occurrences.empty() &&
      !DeleteMasterWhenEmpty(changes, master.key()))
    return false;
  changes.Commit();
  return true;
}

bool UnrepeatEntry(RecKey masterKey, StoredEntry& single) {
  RecordChangeSet changes;
  StoredEntry master = StoredEntry::Read(kRepeatType, masterKey);
  if (master.empty()) return false;
  // Cleared before either way of writing, so that the stored entry no longer names the master
  // deleted at the end.
  single.SetRepeatKey(RecKey{{0, 0}});
  bool rewritten = false;
  for (const StoredEntry& occurrence : FindOccurrences(*master.As<RepeatRecord>())) {
    // Keys are compared together with the type. With occurrences A, B and C and `single` carrying
    // B's key, B is rewritten in place while A and C are deleted.
    if (occurrence.type() == single.type() && SameKey(occurrence.key(), single.key())) {
      if (changes.Rewrite(single.type(), single.data(), single.size()) != kRecordDone) return false;
      rewritten = true;
    } else if (!DeleteReplacedOccurrence(changes, occurrence.type(), occurrence.key())) {
      return false;
    }
  }
  if (!rewritten) {
    // A key the entry already has is kept; one is issued only when it is unset.
    if (!IsRecordKeySet(single.key()) && !IssueKey(single)) return false;
    if (changes.Write(single.type(), single.data(), single.size()) != kRecordDone) return false;
  }
  if (!Deleted(changes.Delete(kRepeatType, masterKey))) return false;
  changes.Commit();
  return true;
}

bool DetachOccurrence(StoredEntry& occurrence) {
  RecordChangeSet changes;
  // Read before the next line clears it, as it is needed afterwards to find the master.
  RecKey masterKey = occurrence.repeatKey();
  occurrence.SetRepeatKey(RecKey{{0, 0}});
  if (changes.Rewrite(occurrence.type(), occurrence.data(), occurrence.size()) != kRecordDone) return false;
  if (IsRecordKeySet(masterKey) && !DeleteMasterWhenEmpty(changes, masterKey)) return false;
  changes.Commit();
  return true;
}

bool DeleteOccurrence(int16_t type, RecKey key) {
  RecordChangeSet changes;
  StoredEntry occurrence = StoredEntry::Read(type, key);
  if (occurrence.empty()) return false;
  RecKey masterKey = occurrence.repeatKey();
  if (!DeleteEntry(changes, type, key)) return false;
  // An entry that never belonged to a repeat has no master key, and the check is skipped.
  if (IsRecordKeySet(masterKey) && !DeleteMasterWhenEmpty(changes, masterKey)) return false;
  changes.Commit();
  return true;
}

// Unlike UnrepeatEntry, this deletes the occurrences without switching server forwarding off, so
// the mode in force applies to them. The master goes last and directly, with no search for
// remaining occurrences.
bool DeleteRepeat(RecKey masterKey) {
  RecordChangeSet changes;
  StoredEntry master = StoredEntry::Read(kRepeatType, masterKey);
  if (master.empty()) return false;
  for (const StoredEntry& occurrence : FindOccurrences(*master.As<RepeatRecord>()))
    if (!DeleteEntry(changes, occurrence.type(), occurrence.key())) return false;
  if (!Deleted(changes.Delete(kRepeatType, masterKey))) return false;
  changes.Commit();
  return true;
}
