#include "data/store/initial_records.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/core/sjis_bytes.h"
#include "data/engine/logical_file.h"
#include "data/store/container_io.h"
#include "data/store/data_type_state.h"
#include "data/store/loading_guard.h"
#include "data/store/record_storage.h"
#include "data/store/work_files.h"

const char kPersonalOwnerTitle[] = "個人";
const char kCompanyOwnerTitle[] = "会社";

namespace {

// The type's engine files opened for the initial records; closed, with the type's changed
// mark cleared, when it goes.
class InitialWriter {
 public:
  InitialWriter(int type, const char* base, int kind)
      : type_(type), selector_(SelectorOfKind(kind)) {
    if (IsamOpen(base, 1, &slot_) != 0) {
      SetFileError(IsamErrorCode());
      slot_ = kTypeNotOpen;
    }
  }
  ~InitialWriter() { Close(); }

  bool ok() const { return slot_ != kTypeNotOpen; }

  bool Write(const void* record, DWORD length) {
    LONG position = 0;
    return WriteEngineRecord(type_, selector_, slot_, record, length, &position) == 1;
  }

  bool Rewrite(const void* record, DWORD length) {
    RecKey key;
    std::memcpy(&key, record, sizeof key);
    LONG position = 0;
    return LocateRecord(type_, slot_, &key, 1, selector_) == 1 &&
           RewriteEngineRecord(type_, selector_, slot_, record, length, &position) == 1;
  }

  bool Close() {
    if (slot_ == kTypeNotOpen) return true;
    SHORT result = IsamClose(slot_);
    slot_ = kTypeNotOpen;
    if (result != 0) SetFileError(IsamErrorCode());
    if (DataTypeState* state = GetDataTypeState(type_, selector_)) state->changed = 0;
    Library().keepMark = 1;
    return result == 0;
  }

 private:
  int type_;
  int selector_;
  SHORT slot_ = kTypeNotOpen;
};

MemoOwnerRecord OwnerRecord(const RecKey& key, DWORD division, const char* title) {
  MemoOwnerRecord owner{};
  SetMemoKey(owner, kMemoKeyAt, key);
  owner.division = division;
  owner.owner = 1;
  CopyTextCut(owner.title, title, sizeof owner.title);
  return owner;
}

int MemoRecords(const char* base, int kind) {
  InitialWriter writer(kMemoType, base, kind);
  if (!writer.ok()) return 0;
  MemoOwnerRecord root{};
  if (!writer.Write(&root, sizeof root)) return 0;

  RecKey personalKey{};
  RecKey companyKey{};
  if (!MakeNewRecKey(kMemoType, &personalKey, 1, nullptr, nullptr) ||
      !MakeNewRecKey(kMemoType, &companyKey, 2, nullptr, nullptr))
    return 0;
  MemoOwnerRecord personal = OwnerRecord(personalKey, 1, kPersonalOwnerTitle);
  SetMemoKey(personal, kMemoNextAt, RecKey{{0, personalKey.word[1] + 1}});
  MemoOwnerRecord company = OwnerRecord(companyKey, 2, kCompanyOwnerTitle);
  SetMemoKey(company, kMemoPreviousAt, RecKey{{0, personalKey.word[1]}});
  // A memo store whose owners are missing is not a memo store: every write counts.
  if (!writer.Write(&personal, sizeof personal) || !writer.Write(&company, sizeof company))
    return 0;

  SetMemoKey(root, kMemoNextAt, RecKey{{0, personalKey.word[1]}});
  SetMemoKey(root, kMemoPreviousAt, RecKey{{0, companyKey.word[1]}});
  if (!writer.Rewrite(&root, sizeof root)) return 0;
  return writer.Close() ? 1 : 0;
}

int TreeRecord(const char* base, int kind) {
  InitialWriter writer(kMemoTreeType, base, kind);
  if (!writer.ok()) return 0;
  BYTE record[kTreeRecordSize] = {};
  const DWORD values[][2] = {{12, 3}, {32, 1}, {36, 1}, {44, 2}, {48, 1}};
  for (const auto& value : values) std::memcpy(record + value[0], &value[1], sizeof(DWORD));
  if (!writer.Write(record, sizeof record)) return 0;
  return writer.Close() ? 1 : 0;
}

int PdaRecord(const char* base, int kind) {
  InitialWriter writer(kPdaInfoType, base, kind);
  if (!writer.ok()) return 0;
  BYTE record[kPdaInfoRecordSize] = {};
  const DWORD eight = 8;
  std::memcpy(record + 8, &eight, sizeof eight);
  if (!writer.Write(record, sizeof record)) return 0;
  return writer.Close() ? 1 : 0;
}

void EngineBaseName(int type, const char* path, int kind, char* base) {
  if (kind < kDataFileKind) MakeTypeFilePath(path != nullptr ? path : "", type, base);
  else GetWorkFolder(type, base, TRUE, WorkModeOfKind(kind));
}

}  // namespace

int WriteInitialRecordsAt(int type, const char* base, int kind) {
  switch (type) {
    case kMemoType: return MemoRecords(base, kind);
    case kMemoTreeType: return TreeRecord(base, kind);
    case kPdaInfoType: return PdaRecord(base, kind);
    default: return 1;
  }
}

int WriteInitialRecords(int type, const char* path, int kind) {
  char base[MAX_PATH];
  EngineBaseName(type, path, kind, base);
  return WriteInitialRecordsAt(type, base, kind);
}

int WriteInitialMemoRecords(const char* path, int kind) {
  return WriteInitialRecords(kMemoType, path, kind);
}
int WriteInitialTreeRecord(const char* path, int kind) {
  return WriteInitialRecords(kMemoTreeType, path, kind);
}
int WriteInitialPdaRecord(const char* path, int kind) {
  return WriteInitialRecords(kPdaInfoType, path, kind);
}
