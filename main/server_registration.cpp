#include "main/server_registration.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/server/record_keys.h"
#include "data/store/deletion_records.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "util/records/found_records.h"

namespace {

// The types probed for unregistered records, in the order the Part of the program asks them.
constexpr int kProbedTypes[] = {kDeleteInfoType, kScheduleType, kPeriodScheduleType, kTodoType,
                                kRepeatType,     kAddressType,  kMemoType,           kLinkType};
constexpr int kDivisionAt = 10;
constexpr int kRepeatDivisionAt = 12;
constexpr size_t kRepeatKindAt = 10;
constexpr size_t kLinkOwnerKeyAt = 10;
constexpr size_t kLinkTargetKeyAt = 20;

struct UpdateField {
  int type;
  size_t updateTimeAt;
  size_t repeatKeyAt;  // 0: none
};
constexpr UpdateField kFields[] = {
    {kScheduleType, 74, 40}, {kPeriodScheduleType, 82, 38}, {kTodoType, 128, 92}, {kRepeatType, 166, 0},
    {kAddressType, 52, 0},   {kMemoType, 62, 0},            {kLinkType, 288, 0},
};

const UpdateField* FieldsOf(int type) {
  for (const UpdateField& f : kFields)
    if (f.type == type) return &f;
  return nullptr;
}

#pragma pack(push, 1)
// The argument of UPDT_FND: an update-time range of 0 to 0 (never sent) and the divisions.
struct UnsentFind {
  int32_t from;
  int32_t to;
  HGLOBAL divisions;  // zero-ended list of 32-bit division keys
};
#pragma pack(pop)
static_assert(sizeof(UnsentFind) == 12);

// The divisions of the server logged in to, with their stamps, and the server's own stamp.
class ServerDivisions {
 public:
  ServerDivisions() {
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    if (prefs == nullptr) return;
    DWORD server = DWORD(GetCurrentServerID());
    if (server == 0) return;
    if (prefs->divisions != 0 && GlobalSize(prefs->divisions) >= prefs->divisionCount * sizeof(DivisionInf)) {
      const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
      for (uint16_t i = 0; entries != nullptr && i < prefs->divisionCount; ++i) {
        if (entries[i].serverNumber == server) stamps_.push_back({int32_t(entries[i].key), entries[i].syncTime});
      }
      if (entries != nullptr) GlobalUnlock(prefs->divisions);
    }
    if (prefs->servers != 0 && GlobalSize(prefs->servers) >= prefs->serverCount * sizeof(ServerInf)) {
      const auto* servers = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
      for (uint16_t i = 0; servers != nullptr && i < prefs->serverCount; ++i) {
        if (servers[i].number == server) serverStamp_ = servers[i].lastSync;
      }
      if (servers != nullptr) GlobalUnlock(prefs->servers);
    }
    list_ = GlobalAlloc(GHND, (stamps_.size() + 1) * sizeof(int32_t));
    if (auto* keys = static_cast<int32_t*>(list_ != 0 ? GlobalLock(list_) : nullptr); keys != nullptr) {
      for (size_t i = 0; i < stamps_.size(); ++i) keys[i] = stamps_[i].division;
      GlobalUnlock(list_);
    }
  }
  ~ServerDivisions() {
    if (list_ != 0) GlobalFree(list_);
  }
  ServerDivisions(const ServerDivisions&) = delete;
  ServerDivisions& operator=(const ServerDivisions&) = delete;

  bool empty() const { return stamps_.empty() || list_ == 0; }
  UnsentFind Find() const { return {0, 0, list_}; }
  int32_t StampOf(int32_t division) const {
    for (const Stamp& s : stamps_)
      if (s.division == division) return s.stamp;
    return 0;
  }
  int32_t serverStamp() const { return serverStamp_; }

 private:
  struct Stamp {
    int32_t division;
    int32_t stamp;
  };
  std::vector<Stamp> stamps_;
  int32_t serverStamp_ = 0;
  HGLOBAL list_ = 0;
};

RecKey KeyAt(const RecordBytes& record, size_t at) { return FieldAt<RecKey>(record, at); }
void PutAt(RecordBytes& record, size_t at, const void* value, size_t size) { std::memcpy(record.data() + at, value, size); }
// A key of a server's record carries the server's number in the top byte of its key word.
bool HasServer(const RecKey& key) { return ((key.word[0] != 0 ? key.word[0] : key.word[1]) >> 24) != 0; }

// A link is the server's only when both its ends are; one to local data stays local.
bool LinkBelongsToServer(const RecordBytes& link) {
  return HasServer(KeyAt(link, kLinkOwnerKeyAt)) && HasServer(KeyAt(link, kLinkTargetKeyAt));
}

struct MovedMaster {
  int16_t kind;  // 0 schedules, 1 period schedules, 2 to-dos
  RecKey from;
  RecKey to;
};

class Registration {
 public:
  explicit Registration(const std::function<void(int)>& counted) : counted_(counted) {}

  int Run() {
    if (divisions_.empty()) return 0;
    // Masters first, so that the entries that repeat them take their new keys.
    RegisterType(kRepeatType);
    for (int type : {kScheduleType, kPeriodScheduleType, kTodoType}) RegisterType(type);
    masters_.clear();
    ReplayDeletions();
    RegisterType(kAddressType);
    RegisterType(kMemoType);
    // Links last: by now their ends carry the keys the moves gave them.
    RegisterType(kLinkType);
    return failed_;
  }

 private:
  std::vector<RecordBytes> Unsent(int type) const {
    UnsentFind find = divisions_.Find();
    return FindAllRecords(int16_t(type), UPDT_FND, &find);
  }

  void Count(bool done) {
    if (!done) ++failed_;
    if (counted_) counted_(++handled_);
  }

  int32_t StampFor(int type, const RecordBytes& record) const {
    if (type == kLinkType) return divisions_.serverStamp();
    int at = type == kRepeatType ? kRepeatDivisionAt : kDivisionAt;
    return divisions_.StampOf(FieldAt<int32_t>(record, size_t(at)));
  }

  void RegisterType(int type) {
    const UpdateField* fields = FieldsOf(type);
    // Records that fail stay unsent and would be found again: each is tried once.
    std::vector<RecKey> tried;
    for (;;) {
      bool progress = false;
      for (RecordBytes& record : Unsent(type)) {
        RecKey old = KeyAt(record, 0);
        if (record.size() < fields->updateTimeAt + 4 ||
            std::any_of(tried.begin(), tried.end(), [&](const RecKey& k) { return SameKey(k, old); }))
          continue;
        tried.push_back(old);
        if (type == kLinkType && !LinkBelongsToServer(record)) continue;
        progress = true;
        FollowMaster(type, record, *fields);
        int32_t stamp = StampFor(type, record);
        PutAt(record, fields->updateTimeAt, &stamp, sizeof stamp);
        bool done = RewriteDBRecord(int16_t(type), record.data(), DWORD(record.size())) == kRecordDone;
        if (done && type == kRepeatType) {
          masters_.push_back({FieldAt<int16_t>(record, kRepeatKindAt), old, KeyAt(record, 0)});
        }
        Count(done);
      }
      if (!progress) return;
    }
  }

  // An entry of a repeat takes the new key of its master when the master moved.
  void FollowMaster(int type, RecordBytes& record, const UpdateField& fields) const {
    if (fields.repeatKeyAt == 0 || record.size() < fields.repeatKeyAt + sizeof(RecKey)) return;
    int16_t kind = int16_t(type - kScheduleType);
    RecKey repeat = KeyAt(record, fields.repeatKeyAt);
    for (const MovedMaster& master : masters_) {
      if (master.kind == kind && SameKey(master.from, repeat)) PutAt(record, fields.repeatKeyAt, &master.to, sizeof master.to);
    }
  }

  void ReplayDeletions() {
    for (const RecordBytes& record : Unsent(kDeleteInfoType)) {
      if (record.size() < sizeof(DeleteInfo)) continue;
      DeleteInfo info;
      std::memcpy(&info, record.data(), sizeof info);
      RecKey deleted = info.deletedKey;
      int result = DeleteDBRecord(info.deletedType, &deleted);
      RecKey self = info.key;
      DeleteDBRecord(kDeleteInfoType, &self);
      Count(result != kDeleteFailed && result != kDeleteCancelled);
    }
  }

  std::function<void(int)> counted_;
  ServerDivisions divisions_;
  std::vector<MovedMaster> masters_;
  int handled_ = 0;
  int failed_ = 0;
};

}  // namespace

bool HasUnregisteredRecords() {
  ServerDivisions divisions;
  if (divisions.empty()) return false;
  UnsentFind find = divisions.Find();
  for (int type : kProbedTypes) {
    for (const RecordBytes& record : FindAllRecords(int16_t(type), UPDT_FND, &find)) {
      if (type != kLinkType || LinkBelongsToServer(record)) return true;
    }
  }
  return false;
}

int RegisterLocalRecords(const std::function<void(int)>& counted) { return Registration(counted).Run(); }
