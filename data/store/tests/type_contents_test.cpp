#include "data/store/type_contents.h"

#include <gtest/gtest.h>

#include "data/core/library_state.h"
#include "data/store/container_format.h"
#include "data/store/data_type_state.h"
#include "platform/base/global_memory.h"

namespace {

// A header block whose type at data-type index 16 (type 22) has only an index file.
HGLOBAL HeaderWithIndexOfType22() {
  HGLOBAL block = GlobalAlloc(GHND, sizeof(DataFileHeader));
  auto* header = static_cast<DataFileHeader*>(GlobalLock(block));
  header->typeSizes[16].idx = 4096;
  GlobalUnlock(block);
  return block;
}

TEST(TypeContents, ATypeIsEmptyWhenNoneOfItsFilesHasBytes) {
  HGLOBAL header = HeaderWithIndexOfType22();
  EXPECT_EQ(IsDataTypeEmpty(22, kDataFileTable, header), 0);
  EXPECT_EQ(IsDataTypeEmpty(1, kDataFileTable, header), 1);
  EXPECT_EQ(IsDataTypeEmpty(101, kDataFileTable, header), 1);
  GlobalFree(header);
}

TEST(TypeContents, WithoutAGivenHeaderTheOpenFilesHeaderCounts) {
  EXPECT_EQ(IsDataTypeEmpty(22, kDataFileTable, 0), 1);
  HGLOBAL header = HeaderWithIndexOfType22();
  Library().exchangeFileHeader = header;
  EXPECT_EQ(IsDataTypeEmpty(22, kExchangeFileTable, 0), 0);
  EXPECT_EQ(IsDataTypeEmpty(22, kDataFileTable, 0), 1);
  Library().exchangeFileHeader = 0;
  GlobalFree(header);
}

TEST(TypeContents, AHeaderThatCannotBeReadIsNotTakenForEmpty) {
  HGLOBAL tooShort = GlobalAlloc(GHND, 100);
  EXPECT_EQ(IsDataTypeEmpty(22, kDataFileTable, tooShort), 0);
  GlobalFree(tooShort);
}

}  // namespace
