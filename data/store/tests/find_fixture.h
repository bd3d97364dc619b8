// A new data file with every type available, for the tests of the find calls: records are
// written straight into the types' engine files and found through the exported calls.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/engine/logical_file.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/create_data_file.h"
#include "data/store/data_type_state.h"
#include "data/store/find_conditions.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/memo_tree_walk.h"
#include "data/store/open_data_type.h"
#include "data/store/record_storage.h"
#include "data/store/tests/container_test_support.h"
#include "data/store/tests/default_prefs_fixture.h"
#include "data/store/todo_day_passes.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"

using FindBytes = std::vector<uint8_t>;

// The buffer grows with zero bytes when the value would end past it, so an offset beyond a
// record's size lengthens the record instead of failing. The width of T decides how many bytes are
// written, hence the spelled-out template arguments. The memcpy allows offsets that are not
// aligned for T.
template <class T>
void PutAt(FindBytes& bytes, size_t offset, T value) {
  if (bytes.size() < offset + sizeof value) bytes.resize(offset + sizeof value);
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A date takes six bytes, three 16-bit words, so one put at 24 ends where the next field at 30
// begins.
inline void PutDate(FindBytes& bytes, size_t offset, int year, int month, int day) {
  PutAt<uint16_t>(bytes, offset, static_cast<uint16_t>(year));
  PutAt<uint16_t>(bytes, offset + 2, static_cast<uint16_t>(month));
  PutAt<uint16_t>(bytes, offset + 4, static_cast<uint16_t>(day));
}

inline void PutToday(FindBytes& bytes, size_t offset) {
  // GetTodayDate gets a bare pointer and cannot grow the vector, so the room must exist first.
  if (bytes.size() < offset + 6) bytes.resize(offset + 6);
  GetTodayDate(bytes.data() + offset);
}

// A zero-filled record of the type's size (addresses whole) with key {0, serial}.
inline FindBytes NewRecord(int type, DWORD serial) {
  // The table entry is used without a null check, so a type other than 11 must be one the table
  // knows.
  DWORD size = type == 11 ? 2468 : FindRecordTypeAttr(type)->fixedSize;
  FindBytes record(size, 0);
  PutAt<DWORD>(record, 4, serial);
  return record;
}

inline DWORD SerialOf(const uint8_t* record) {
  DWORD serial;
  std::memcpy(&serial, record + 4, sizeof serial);
  return serial;
}

// A division list block, 0 for no list.
class DivisionList {
 public:
  // The list ends with a 0 key: {5, 2} is stored as 5, 2, 0. An empty vector still gives a block,
  // holding just the 0.
  explicit DivisionList(std::vector<int32_t> keys) {
    keys.push_back(0);
    block_ = GlobalAlloc(GHND, keys.size() * sizeof(int32_t));
    std::memcpy(GlobalLock(block_), keys.data(), keys.size() * sizeof(int32_t));
    GlobalUnlock(block_);
  }
  // The block is freed here, so the object must outlive the finds whose argument carries its
  // handle.
  ~DivisionList() { GlobalFree(block_); }
  DivisionList(const DivisionList&) = delete;
  DivisionList& operator=(const DivisionList&) = delete;
  HGLOBAL handle() const { return block_; }

 private:
  HGLOBAL block_;
};

class FindTest : public DefaultPrefsTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    StartWithDefaultPrefs();
    Library().openOnDemand = 1;
    Library().keepMark = 0;
    ResetTodoPasses();
    MemoWalk() = {};
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1);
    Library().keepMark = 0;
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
      ASSERT_EQ(OpenTypeFiles(attr->type, nullptr, 1, 0, 0, 0), 1);
  }
  // The to-do passes and the memo walk are shared state; left as they are, they would carry into
  // the next test.
  void TearDown() override {
    Library().keepMark = 0;
    CloseAllTypes(1, FALSE, 0, 0, 0);
    EndDefaultPrefs();
    ResetTodoPasses();
    MemoWalk() = {};
    ContainerTest::TearDown();
  }

  // The engine slot is read only after the type is open. The write is an EXPECT, so that a failed
  // write still reaches the release that balances the open.
  void Write(int type, const FindBytes& record) {
    ASSERT_EQ(OpenDataType(type, 1), 1) << GetFileError();
    LONG position = 0;
    SHORT slot = GetDataTypeState(type, kDataFileTable)->engineSlot;
    EXPECT_EQ(WriteEngineRecord(type, kDataFileTable, slot, record.data(),
                                static_cast<DWORD>(record.size()), &position), 1)
        << type << " " << GetFileError();
    ReleaseDataType(type, 1);
  }

  // The serials of every hit: a hit list whole, or one hit per call until NEXT_FND ends.
  std::vector<DWORD> FindSerials(int type, int findType, const void* argument) {
    std::vector<DWORD> serials;
    int16_t count = -1;
    HGLOBAL block = FindDBRecord(static_cast<int16_t>(type), static_cast<int16_t>(findType),
                                 argument, &count, 0, 0, 0);
    // The limit of 100 calls keeps a NEXT_FND that never ends from hanging the test.
    for (int call = 0; block != 0 && call < 100; ++call) {
      const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
      SIZE_T size = GlobalSize(block);
      // The record size is taken from the block, which must therefore hold exactly count records
      // of equal size. With count 0 the division is never reached.
      for (int i = 0; i < count; ++i) serials.push_back(SerialOf(bytes + size / count * i));
      GlobalUnlock(block);
      GlobalFree(block);
      // A count of 1 may be a whole list or one step of several, so only then is NEXT_FND tried.
      if (count != 1) break;
      block = FindDBRecord(static_cast<int16_t>(type), NEXT_FND, argument, &count, 0, 0, 0);
    }
    return serials;
  }

};
