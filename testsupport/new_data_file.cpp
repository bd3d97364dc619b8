#include "testsupport/new_data_file.h"

#include "data/core/record_type_numbers.h"
#include "data/store/data_file_ops.h"
#include "data/core/file_error.h"
#include "data/library_frame.h"
#include "platform/base/file_faults.h"

void NewDataFileTest::SetUp() {
  path_ = scratch_.Path("data");
  ASSERT_TRUE(InitDBFile(0)) << GetFileError();
  ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
  ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
}

void NewDataFileTest::TearDown() {
  ResetFileFaults();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
}

void NewDataFileTest::Save() { ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError(); }

void NewDataFileTest::SaveAndReopen() {
  Save();
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
  ASSERT_TRUE(TerminateDBFile());
  ASSERT_TRUE(InitDBFile(0)) << GetFileError();
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
}
