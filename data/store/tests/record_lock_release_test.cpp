// A rewrite or delete that fails after locking its record gives the lock back at once: another
// handle of the record file (another program) can lock the record right after the failure.
#include <string>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "data/engine/logical_file.h"
#include "data/engine/record_file_format.h"
#include "data/engine/records.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/record_write.h"
#include "data/store/work_files.h"
#include "data/store/tests/record_api_fixture.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kRecordPart = 2;

// The types stay open between calls (open-on-demand off), so that a record lock left behind
// would stay until the type is closed.
class RecordLockRelease : public RecordApiTest {
 protected:
  void SetUp() override {
    RecordApiTest::SetUp();
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
      ASSERT_EQ(OpenDataType(attr->type, 1), 1) << attr->type << " " << GetFileError();
      ReleaseDataType(attr->type, 1);
    }
    Library().openOnDemand = 0;
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
      ASSERT_EQ(OpenTypeFiles(attr->type, nullptr, 1, 0, 0, 0), 1) << attr->type << " " << GetFileError();
  }
  void TearDown() override {
    ResetFileFaults();
    Library().openOnDemand = 1;
    RecordApiTest::TearDown();
  }

  // Writes a record of `size` bytes (the type's own size when 0) and answers its serial.
  DWORD Store(int type, size_t size = 0) {
    Bytes record = NewRecord(type, 0, size);
    for (size_t i = 206; i < record.size(); ++i) record[i] = static_cast<uint8_t>('a' + i % 26);
    EXPECT_EQ(WriteDBRecord(static_cast<int16_t>(type), record.data(),
                            static_cast<DWORD>(record.size())),
              kRecordDone)
        << GetFileError();
    return GetAt<RecKey>(record, 0).word[1];
  }

  static bool Exists(int type, DWORD serial) {
    RecKey key{{0, serial}};
    return TakeBlock(ReadDBRecord(static_cast<int16_t>(type), &key)).size() != 0;
  }

  // Whether a second handle of the type's working record file can lock the record now. The
  // record is looked up through a logical open of its own, which leaves the type's current
  // record and its lock as they are.
  static bool AnotherHandleCanLock(int type, DWORD serial) {
    char base[MAX_PATH];
    GetWorkFolder(type, base, TRUE, kWorkDataFile);
    SHORT lookup;
    if (IsamOpen(base, kIsamWrite, &lookup) != 0) return false;
    RecKey key{{0, serial}};
    LONG position = 0;
    WORD length = 0;
    int locked = 0;
    bool found = LocateRecord(type, lookup, &key, 0, kDataFileTable) == 1 &&
                 IsamGetCurrent(lookup, &position, &length, &locked) == 0;
    IsamClose(lookup);
    if (!found) return false;
    SHORT other;
    std::string file = WorkingName(type, kRecordPart);
    if (IsamOpenFile(file.c_str(), kIsamWrite, &other) != 0) return false;

    DWORD at = static_cast<DWORD>(position) - kBlockHeaderBytes;
    bool free = IsamLockRegion(other, at, 1) == 0;
    if (free) IsamUnlockRegion(other, at, 1);
    IsamCloseHandle(other);
    return free;
  }
};

TEST_F(RecordLockRelease, ARewriteThatFailsAfterLockingLeavesTheRecordFree) {
  struct Case {
    const char* name;
    int type;
    size_t storedSize;
    size_t rewrittenSize;
    const char* faultedFile;  // a write to it fails
  };
  const Case cases[] = {
      {"large body not stored", kMemoType, 40000, 40000, "btmp4"},
      {"longer than the engine stores", kScheduleType, 0, 70000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD serial = Store(c.type, c.storedSize);
    Bytes record = NewRecord(c.type, serial, c.rewrittenSize);
    if (c.faultedFile != nullptr)
      FailNthFileCall(FileOperation::Write, c.faultedFile, 1, ERROR_WRITE_FAULT);
    ClearFileError();
    EXPECT_EQ(RewriteDBRecord(static_cast<int16_t>(c.type), record.data(),
                              static_cast<DWORD>(record.size())),
              kRecordFailed);
    EXPECT_NE(GetFileError(), 0);
    ResetFileFaults();
    EXPECT_TRUE(AnotherHandleCanLock(c.type, serial));
  }
}

// The rewrites of memo owners and of a new file's initial records lock the record and rewrite
// it in the engine directly: a rewrite that fails there gives the lock back too.
TEST_F(RecordLockRelease, AnEngineRewriteThatFailsLeavesTheRecordFree) {
  struct Case {
    const char* name;
    int type;
    size_t rewrittenSize;
    const char* faultedFile;  // a write to it fails
  };
  const Case cases[] = {
      {"memo owner, its record file failing", kMemoType, 0, "memo4.rec"},
      {"longer than the engine stores", kScheduleType, 70000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD serial = Store(c.type);
    SHORT slot = GetDataTypeState(c.type, kDataFileTable)->engineSlot;
    RecKey key{{0, serial}};
    ASSERT_EQ(LocateRecord(c.type, slot, &key, 1, kDataFileTable), 1);
    LONG at = 0;
    WORD length = 0;
    int locked = 0;
    ASSERT_EQ(IsamGetCurrent(slot, &at, &length, &locked), 0);
    ASSERT_EQ(locked, 1);
    Bytes record = NewRecord(c.type, serial, c.rewrittenSize);
    if (c.faultedFile != nullptr) FailNthFileCall(FileOperation::Write, c.faultedFile, 1, ERROR_WRITE_FAULT);
    LONG position = 0;
    EXPECT_EQ(RewriteEngineRecord(c.type, kDataFileTable, slot, record.data(),
                                  static_cast<DWORD>(record.size()), &position),
              0);
    ResetFileFaults();
    EXPECT_TRUE(AnotherHandleCanLock(c.type, serial));
  }
}

// A record located for an update and then left for another without its lock (a read, as a
// lock-free locate does) is free again: nothing could give its lock back later.
TEST_F(RecordLockRelease, LocatingAnotherRecordGivesTheHeldLockBack) {
  DWORD first = Store(kScheduleType);
  DWORD second = Store(kScheduleType);
  SHORT slot = GetDataTypeState(kScheduleType, kDataFileTable)->engineSlot;
  struct Case {
    const char* name;
    DWORD next;
    int lock;
  };
  const Case cases[] = {
      {"another record without a lock", second, 0},
      {"another record with a lock", second, 1},
      {"the same record without a lock", first, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecKey key{{0, first}};
    ASSERT_EQ(LocateRecord(kScheduleType, slot, &key, 1, kDataFileTable), 1);
    ASSERT_FALSE(AnotherHandleCanLock(kScheduleType, first));
    RecKey next{{0, c.next}};
    ASSERT_EQ(LocateRecord(kScheduleType, slot, &next, c.lock, kDataFileTable), 1);
    EXPECT_TRUE(AnotherHandleCanLock(kScheduleType, first));
    ReleaseLocatedRecord(slot);
  }
}

// Every read or write of the record file in turn fails: wherever the change stops, the record
// is not left locked.
TEST_F(RecordLockRelease, AChangeStoppedAtAnyFileCallLeavesTheRecordFree) {
  std::string file = WorkingName(kScheduleType, kRecordPart);
  for (bool remove : {false, true}) {
    for (FileOperation operation : {FileOperation::Read, FileOperation::Write}) {
      bool stopped = true;
      for (int nth = 1; stopped; ++nth) {
        SCOPED_TRACE(std::string(remove ? "delete" : "rewrite") + " call " + std::to_string(nth));
        DWORD serial = Store(kScheduleType);
        Bytes record = NewRecord(kScheduleType, serial);
        RecKey key{{0, serial}};
        FailNthFileCall(operation, file, nth, ERROR_WRITE_FAULT);
        bool done = remove ? DeleteDBRecord(kScheduleType, &key) == kDeleted
                            : RewriteDBRecord(kScheduleType, record.data(),
                                              static_cast<DWORD>(record.size())) == kRecordDone;
        ResetFileFaults();
        stopped = !done;
        if (stopped && Exists(kScheduleType, serial)) {
          EXPECT_TRUE(AnotherHandleCanLock(kScheduleType, serial));
        }
      }
    }
  }
}

}  // namespace
