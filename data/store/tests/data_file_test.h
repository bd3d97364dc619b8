// Tests of the data-file calls: the library as a program leaves it before it opens a file, and
// records written straight to a type's engine files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/server/net_state.h"
#include "data/settings/prefs_handles.h"
#include "data/store/compact_types.h"
#include "data/store/data_file_ops.h"
#include "data/store/data_type_state.h"
#include "data/store/open_data_type.h"
#include "data/store/record_storage.h"
#include "data/store/save_modes.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"

class DataFileTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    SHORT version;
    IsamInit(&version);
    ResetDataTypeTable(kDataFileTable);
    // Each test starts as a new process would: no type known compact.
    ForgetCompactTypes();
    LibraryState& library = Library();
    library.openOnDemand = 1;
    library.keepMark = 0;
    library.programKind = 0;
    library.extension1[0] = '\0';
    library.dataFileName[0] = '\0';
    library.ownerWindow = static_cast<HWND>(0x3b1);
    ResetFileExtension();
    SetBackupMode(0);
    SetFastSaveMode(1);
  }
  void TearDown() override {
    ResetFileFaults();
    ClearNetFlag();
    CloseDBFile(kAllTypes, 1, 0, 0, 0);
    ResetDataTypeTable(kDataFileTable);
    SetDataPrefsPtr(nullptr);
    Library().dataFileHeader = 0;
    Library().ownerWindow = 0;
    SetFastSaveMode(1);
    ContainerTest::TearDown();
  }

  // A record of the type's fixed size with the key {0, serial}, written to the open file.
  static void AddRecord(int type, DWORD serial) {
    StoreRecord(type, serial, std::vector<char>(FindRecordTypeAttr(type)->fixedSize, static_cast<char>('a' + serial % 20)));
  }
  // The record given, with the key {0, serial} put over its first bytes, written to the open file.
  static void StoreRecord(int type, DWORD serial, std::vector<char> record) {
    RecKey key{{0, serial}};
    std::memcpy(record.data(), &key, sizeof key);
    ASSERT_EQ(OpenDataType(type, 1), 1) << GetFileError();
    LONG position = 0;
    EXPECT_EQ(WriteEngineRecord(type, kDataFileTable, GetDataTypeState(type, kDataFileTable)->engineSlot,
                                record.data(), static_cast<DWORD>(record.size()), &position),
              1)
        << GetFileError();
    ASSERT_EQ(ReleaseDataType(type, 1), 1);
  }

  static DWORD Count(int type) {
    EXPECT_EQ(OpenDataType(type, 1), 1) << GetFileError();
    DWORD count = CountTypeRecords(type, kDataFileTable);
    EXPECT_EQ(ReleaseDataType(type, 1), 1);
    return count;
  }

  static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};
