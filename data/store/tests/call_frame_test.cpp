#include "data/store/call_frame.h"

#include <gtest/gtest.h>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/net_state.h"

namespace {

TEST(RecordCallFrame, OnlyTheTopLevelCallSetsAndResetsTheMark) {
  ASSERT_EQ(Library().operationMark, kNoOperation);
  SetFileError(5);
  {
    RecordCallFrame write(kWriteOperation);
    EXPECT_TRUE(write.IsTopLevel());
    EXPECT_EQ(GetFileError(), 0);
    EXPECT_EQ(Library().operationMark, kWriteOperation);
    SetFileError(-110);
    {
      // A write that reads a record: the read is nested and clears the error of its own call.
      RecordCallFrame read(kReadOperation);
      EXPECT_FALSE(read.IsTopLevel());
      EXPECT_EQ(GetFileError(), 0);
      EXPECT_EQ(Library().operationMark, kWriteOperation);
    }
    EXPECT_EQ(Library().operationMark, kWriteOperation);
  }
  EXPECT_EQ(Library().operationMark, kNoOperation);
}

TEST(RecordCallFrame, ADeferredMessageModeIsPutBackOnce) {
  int before = SetMessageEnable(0);
  Library().deferredMessageMode = kMessageSilent;
  PutBackDeferredMessageMode();
  EXPECT_EQ(GetMessageEnable(), kMessageSilent);
  EXPECT_EQ(Library().deferredMessageMode, kNoDeferredMessageMode);
  SetMessageEnable(1);
  PutBackDeferredMessageMode();
  EXPECT_EQ(GetMessageEnable(), 1);
  SetMessageEnable(before);
}

}  // namespace
