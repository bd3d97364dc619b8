/*
 * Stores an edited group list in stages: the records inside one change set, then the division list
 * in the preferences, then the memo folders. Entries below openingCount have a stored record to
 * compare with; the others get a new one. Writing the records also settles keys and states in the
 * registration, so the list and the folders must be worked out afterwards. A failure before the
 * change set is committed undoes the records, and the preferences are not touched until after that
 * point.
 */
#include "network/vrnnetdl/group_commit.h"

#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "data/store/server_login.h"
#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_data.h"
#include "network/vrnnetdl/group_memo_folders.h"
#include "platform/base/global_memory.h"
#include "util/memo/memo_tree.h"

namespace {

constexpr char kUpdateFailed[] = "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの更新に失敗しました。";
// MakeNewRecKey gives a group record a key of the current server for any division above 2.
constexpr int kServerGroupDivision = 3;
// Clears the top byte of a key word: 0x02000015 becomes 0x00000015.
constexpr DWORD kServerSerialMask = 0x00FFFFFF;

void Warn(CWnd* owner, const char* text, const char* caption) {
  ::MessageBoxA(owner != nullptr ? owner->m_hWnd : 0, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

RecKey RecordKeyOf(const DivisionInf& entry) {
  RecKey key;
  std::memcpy(&key, entry.recordKey, sizeof key);
  return key;
}

// The numbers in the field names are four lower in the record than in the entry: value46 goes to
// value42, text60 to text56. Fields not set here stay zero, which is why CommitExisting fetches
// updateTime from the stored record.
DivisionRecord RecordOf(const DivisionInf& entry) {
  DivisionRecord record{};
  record.key = RecordKeyOf(entry);
  record.state = entry.state;
  std::memcpy(record.name, entry.name, sizeof record.name);
  record.value42 = entry.value46;
  std::memcpy(record.text44, entry.text48, sizeof record.text44);
  record.value54 = entry.value58;
  std::memcpy(record.text56, entry.text60, sizeof record.text56);
  record.value66 = entry.value70;
  record.value68 = entry.value72;
  record.serverNumber = entry.serverNumber;
  record.serverDivision = entry.serverKey;
  return record;
}

// Stops at the first NUL, so leftover bytes behind a shorter name do not count as a change.
bool SameText(const char* a, const char* b, size_t size) { return strncmp(a, b, size) == 0; }

// A derived password may hold a zero byte anywhere: the whole field counts.
bool SameField(const char* a, const char* b, size_t size) { return std::memcmp(a, b, size) == 0; }

// Key, update time and serverDivision take no part, so a difference in those alone leaves the
// entry unchanged.
bool SameAsStored(const DivisionRecord& r, const DivisionRecord& s) {
  return SameText(r.name, s.name, sizeof r.name) && r.state == s.state && r.serverNumber == s.serverNumber &&
         r.value42 == s.value42 && SameField(r.text44, s.text44, sizeof r.text44) && r.value54 == s.value54 &&
         SameField(r.text56, s.text56, sizeof r.text56) && r.value66 == s.value66 && r.value68 == s.value68;
}

// The record's key is replaced only once a new one was made; on failure it keeps the old one.
bool NewKey(DivisionRecord& record) {
  RecKey key{};
  if (!MakeNewRecKey(kDivisionType, &key, record.serverNumber != 0 ? kServerGroupDivision : 0, nullptr, nullptr))
    return false;
  record.key = key;
  return true;
}

// A server group takes the value its server keeps at byte 84 of its copy; a server that does
// not answer leaves the entry's value.
bool TakeServerValue(DivisionRecord& record, DivisionInf& entry, RecordChangeSet& changes) {
  // A local group has no server to ask, which is a success.
  if (record.serverNumber == 0) return true;
  // The server's own number of the record is in the key word in force: the first, once the
  // server numbered it.
  DWORD own = record.key.word[0] != 0 ? record.key.word[0] : record.key.word[1];
  // The request carries the number in the second word with the first left 0: an own word of
  // 0x02000015 is asked for as {0, 0x15}.
  RecKey key{{0, own & kServerSerialMask}};
  HGLOBAL block = ReadServerRecord(kDivisionType, &key, nullptr);
  if (block == 0) return true;
  // A block too short to be a division record is treated like a server that does not answer.
  bool whole = GlobalSize(block) >= sizeof(DivisionRecord);
  DWORD value = 0;
  if (whole) {
    const auto* copy = static_cast<const DivisionRecord*>(GlobalLock(block));
    value = copy->serverDivision;
    GlobalUnlock(block);
  }
  GlobalFree(block);
  if (!whole) return true;
  record.serverDivision = value;
  entry.serverKey = value;
  // The caller has already written the record with the entry's value, so it is rewritten as a
  // further step of the same change set and undone along with it.
  return changes.Rewrite(kDivisionType, &record, sizeof record) == kRecordDone;
}

bool Written(int result) { return result == kRecordDone; }
// Every result other than these two counts as done.
bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

bool AskInitialise(CWnd* owner, const DivisionInf& entry) {
  const char* pattern =
      entry.serverNumber != 0
          ? "「%s」のｸﾞﾙｰﾌﾟの初期化を実行します。\r\nｻｰﾊﾞｸﾞﾙｰﾌﾟの初期化を実行すると、このｸﾞﾙｰﾌﾟに属するﾛｰｶﾙﾃﾞｰﾀが全て削除されます。\r\n"
            "ｻｰﾊﾞｸﾞﾙｰﾌﾟの初期化はﾛｰｶﾙﾃﾞｰﾀのみを削除し、ｻｰﾊﾞのﾃﾞｰﾀは一切更新しません。\r\n初期化を実行してもよいですか？"
          : "「%s」のｸﾞﾙｰﾌﾟの初期化を実行します。\r\nｸﾞﾙｰﾌﾟの初期化を実行すると、このｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀが全て削除されます。\r\n"
            "初期化により削除したﾃﾞｰﾀは元に戻すことはできません。\r\n初期化を実行してもよいですか？";
  // The name may fill its field without a NUL, so its length is bounded by the field before it is
  // used as a string.
  std::string name(entry.name, strnlen(entry.name, sizeof entry.name));
  char text[1024];
  std::snprintf(text, sizeof text, pattern, name.c_str());
  return ::MessageBoxA(owner != nullptr ? owner->m_hWnd : 0, text, "ｸﾞﾙｰﾌﾟの初期化", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Brings one stored group up to date in one of four ways: move to another server, leave alone,
// initialise, or rewrite. The order of the tests matters, as a change of server returns before the
// other cases are looked at. False makes the caller abandon the whole registration.
bool CommitExisting(CWnd* owner, DivisionInf& entry, uint8_t& state, RecordChangeSet& changes) {
  DivisionRecord record = RecordOf(entry);
  std::vector<char> bytes = ReadStoredRecord(kDivisionType, record.key);
  // A record that is missing or too short cannot be compared and ends the commit.
  if (bytes.size() < sizeof(DivisionRecord)) return false;
  DivisionRecord stored;
  std::memcpy(&stored, bytes.data(), sizeof stored);
  record.updateTime = stored.updateTime;

  if (record.serverNumber != stored.serverNumber) {
    // The record moves to a key of its new target: written there before the old one goes, so
    // that a failure on the way takes back both and the group keeps its record.
    if (!NewKey(record) || !Written(changes.Write(kDivisionType, &record, sizeof record))) return false;
    // Uses the stored key, because record.key already holds the new one.
    if (!Deleted(changes.Delete(kDivisionType, stored.key))) return false;
    // The division list is built from the entries later, so the entry must name the new record and
    // not the deleted one.
    std::memcpy(entry.recordKey, &record.key, sizeof record.key);
    return TakeServerValue(record, entry, changes);
  }
  if (SameAsStored(record, stored)) {
    // Tells ListToStore to keep the preferences' own copy of this entry.
    state = kEntryUnchanged;
    return true;
  }
  if (entry.state == kInitialisedMark) {
    if (!AskInitialise(owner, entry)) {
      // Declining is not a failure: the mark is taken off so that it does not reach the stored
      // list, the new state makes ListToStore append the entry, and the other groups go on.
      entry.state = kLiveMark;
      state = kEntryInitialiseDeclined;
      return true;
    }
    // Shows the wait cursor from after the question until the deletion below has finished.
    CWaitCursor wait;
    record.value88 = 0;
    entry.syncTime = 0;
    entry.onServer = 0;
    // The group's data is deleted only if its record was written first; both are steps of the same
    // change set.
    return Written(changes.Rewrite(kDivisionType + kLocalOnlyType, &record, sizeof record)) &&
           DeleteGroupData(entry.key, changes);
  }
  if (!Written(changes.Rewrite(kDivisionType, &record, sizeof record))) return false;
  // Only a plain change becomes a rename. A deleted entry keeps its state, which the default
  // division and memo folder steps test later.
  if (state == kEntryChanged && !SameText(stored.name, entry.name, sizeof entry.name)) state = kEntryRenamed;
  return true;
}

// Writes a record under a new key and puts that key into the entry before the list is built from
// it.
bool CommitAdded(DivisionInf& entry, RecordChangeSet& changes) {
  DivisionRecord record = RecordOf(entry);
  if (!NewKey(record) || !Written(changes.Write(kDivisionType, &record, sizeof record))) return false;
  std::memcpy(entry.recordKey, &record.key, sizeof record.key);
  entry.onServer = 1;
  return TakeServerValue(record, entry, changes);
}

// The preferences' own list, whole, or empty when its block is smaller than its count.
std::vector<DivisionInf> OwnList(const DataPrefs* prefs) {
  std::vector<DivisionInf> own;
  size_t count = prefs->divisionCount;
  if (count == 0 || prefs->divisions == 0 || GlobalSize(prefs->divisions) < count * sizeof(DivisionInf)) return own;
  // The vector is sized only after the lock succeeded, so a failed lock gives an empty list and
  // not zeroed entries.
  if (const void* bytes = GlobalLock(prefs->divisions); bytes != nullptr) {
    own.resize(count);
    std::memcpy(own.data(), bytes, count * sizeof(DivisionInf));
    GlobalUnlock(prefs->divisions);
  }
  return own;
}

// The division list to store: the listed groups in the dialog's order, then the groups whose
// initialisation was declined.
std::vector<DivisionInf> ListToStore(const GroupRegistration& r, const std::vector<DivisionInf>& own) {
  // Entries that are neither in r.order nor declined, such as deleted ones, drop out here. A
  // declined entry must not be in r.order as well, or it would be stored twice.
  std::vector<DivisionInf> list;
  for (int index : r.order) {
    if (index < 0 || size_t(index) >= r.entries.size()) continue;
    bool unchanged = r.states[index] == kEntryUnchanged;
    // Relies on own and r.entries sharing their indices. With order {2, 0}, entry 2 changed and
    // entry 0 unchanged, the result is entries[2] followed by own[0].
    list.push_back(unchanged && size_t(index) < own.size() ? own[index] : r.entries[index]);
  }
  for (size_t i = 0; i < r.entries.size(); ++i) {
    if (r.states[i] == kEntryInitialiseDeclined) list.push_back(r.entries[i]);
  }
  return list;
}

// When the group new entries go to by default was deleted, they go to the personal division.
void ResetDefaultDivision(CWnd* owner, DataPrefs* prefs, const GroupRegistration& r,
                          const std::vector<DivisionInf>& own) {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return;
  // Deleted groups are looked up in the old list, which the caller copied before replacing the
  // block; states and own share their indices.
  for (size_t i = 0; i < own.size() && i < r.states.size(); ++i) {
    if (r.states[i] != kEntryDeleted || int32_t(own[i].key) != app->defaultDivision) continue;
    Warn(owner, "区分の初期値に設定されていたｸﾞﾙｰﾌﾟが削除されました。\r\n区分の初期値を個人に設定します。", "ｸﾞﾙｰﾌﾟの削除");
    app->defaultDivision = kPersonalDivision;
    prefs->defaultDivision = kPersonalDivision;
  }
}

// Folders of added and deleted groups, each made or removed whole or not at all; false when
// the memo tree record could not be written.
bool UpdateMemoFolders(const GroupRegistration& r) {
  // The tree is created before the folder changes and fetched after them, so the order of these
  // calls has to stay.
  U_CreateTree(0);
  for (size_t i = 0; i < r.entries.size(); ++i) {
    // One change set per group, so a folder that fails does not take back those of other groups.
    RecordChangeSet folder;
    const DivisionInf& entry = r.entries[i];
    bool done = false;
    if (r.states[i] == kEntryAdded) {
      std::string name(entry.name, strnlen(entry.name, sizeof entry.name));
      done = CreateGroupMemoFolder(entry.key, name.c_str(), folder);
    } else if (r.states[i] == kEntryDeleted) {
      done = DeleteGroupMemoFolder(entry.key, folder);
    }
    // A folder half made or half removed is taken back when `folder` goes.
    if (done) folder.Commit();
  }
  HGLOBAL tree = U_GetTreeFile();
  // Without a tree block there is nothing to write, which is not an error.
  if (tree == 0) return true;
  bool written = false;
  if (void* bytes = GlobalLock(tree); bytes != nullptr) {
    written = RewriteDBRecord(kMemoTreeType, bytes, DWORD(GlobalSize(tree))) == kRecordDone;
    GlobalUnlock(tree);
  }
  GlobalFree(tree);
  return written;
}

}  // namespace

bool CommitGroupRecords(CWnd* owner, GroupRegistration& r, RecordChangeSet& changes) {
  // States go in by reference, since CommitExisting may turn a change into unchanged, renamed or
  // declined.
  for (size_t i = 0; i < r.openingCount && i < r.entries.size(); ++i) {
    if (r.states[i] == kEntryUnchanged) continue;
    if (!CommitExisting(owner, r.entries[i], r.states[i], changes)) return false;
  }
  for (size_t i = r.openingCount; i < r.entries.size(); ++i) {
    if (!CommitAdded(r.entries[i], changes)) return false;
  }
  return true;
}

bool CommitGroupRegistration(CWnd* owner, GroupRegistration& r) {
  if (!r.modified) return true;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  RecordChangeSet changes;
  HGLOBAL block = 0;
  std::vector<DivisionInf> own;
  std::vector<DivisionInf> list;
  // Without preferences no record is touched at all, because the right-hand side is then not
  // evaluated.
  bool stored = prefs != nullptr && CommitGroupRecords(owner, r, changes);
  if (stored) {
    // Has to follow the records: ListToStore reads the states and keys they settled.
    own = OwnList(prefs);
    list = ListToStore(r, own);
    // An empty list is valid and is stored as count 0 with block 0.
    if (!list.empty()) {
      block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, list.size() * sizeof(DivisionInf));
      void* bytes = block != 0 ? GlobalLock(block) : nullptr;
      if (bytes != nullptr) {
        std::memcpy(bytes, list.data(), list.size() * sizeof(DivisionInf));
        GlobalUnlock(block);
      } else {
        if (block != 0) GlobalFree(block);
        block = 0;
        stored = false;
      }
    }
  }
  if (!stored) {
    // Undone before the message, so the records are already restored while the box waits for the
    // user.
    changes.Undo();
    Warn(owner, kUpdateFailed, "警告");
    return false;
  }
  // The block is allocated and filled by now, so running out of memory for the list can still undo
  // the records.
  changes.Commit();
  SetFileDirty(kDivisionType, TRUE);
  ResetDefaultDivision(owner, prefs, r, own);
  // The preferences own the block from here on, so it is not freed in this function.
  ReplaceDivisionList(r.lastKey, uint16_t(list.size()), block);
  if (!UpdateMemoFolders(r)) Warn(owner, kUpdateFailed, "警告");
  return true;
}
