#include "data/store/container_io.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/store/container_format.h"
#include "data/store/container_layout.h"
#include "data/store/container_reader.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

class ContainerIo : public ContainerTest {
 protected:
  HGLOBAL Block(const std::string& bytes) {
    HGLOBAL block = GlobalAlloc(GHND, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
  }
};

TEST_F(ContainerIo, ABlockIsReadWholeOrNotAtAll) {
  std::string path = scratch_.Path("f");
  ASSERT_TRUE(WriteWholeFile(path, "0123456789"));
  HANDLE file = OpenMyFile(path.c_str(), FALSE);
  HGLOBAL block = ReadFileBlock(file, 4, 3);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(GlobalSize(block), 4u);
  EXPECT_EQ(std::string(static_cast<char*>(GlobalLock(block)), 4), "3456");
  GlobalFree(block);
  ClearFileError();
  EXPECT_EQ(ReadFileBlock(file, 0, 3), 0u);
  EXPECT_EQ(GetFileError(), 0);
  EXPECT_EQ(ReadFileBlock(file, 4, 8), 0u);
  EXPECT_EQ(GetFileError(), 1101);
  CloseHandle(file);

  ClearFileError();
  EXPECT_EQ(OpenMyFile(scratch_.Path("missing").c_str(), FALSE), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileError(), 2);
}

TEST_F(ContainerIo, SaveFilesAreCopiedOrWrittenAtTheirOffset) {
  std::string path = scratch_.Path("c");
  std::string source = scratch_.Path("s");
  ASSERT_TRUE(WriteWholeFile(source, "source"));
  ASSERT_TRUE(WriteWholeFile(path, "xxxxxxxxxxxxxxxxxxxx"));
  HANDLE file = OpenMyFile(path.c_str(), TRUE);
  EXPECT_EQ(WriteSaveFile(file, source.c_str(), 0, 0, 2, FALSE), 6);
  EXPECT_EQ(WriteSaveFile(file, scratch_.Path("none").c_str(), 0, 0, 2, FALSE), 0);
  HGLOBAL block = Block("block");
  EXPECT_EQ(WriteSaveFile(file, nullptr, block, 5, 10, TRUE), 5);
  EXPECT_EQ(WriteSaveFile(file, nullptr, 0, 0, 10, FALSE), 0);
  ClearFileError();
  EXPECT_EQ(WriteSaveFile(file, nullptr, 0, 5, 10, FALSE), -1);
  EXPECT_EQ(GetFileError(), 3);
  ClearFileError();
  EXPECT_EQ(WriteSaveFile(file, nullptr, block, 6, 10, FALSE), -1);  // more than the block holds
  CloseHandle(file);
  GlobalFree(block);
  EXPECT_EQ(ReadWholeFile(path), "xxsourcexxblock");
}

// A write that ends where the file ends leaves the file alone: cutting it there would change
// nothing, and the system may first wait for the disk to write the file's last page.
TEST_F(ContainerIo, AFileIsCutOnlyWhereItRunsPastTheWrittenBytes) {
  std::string path = scratch_.Path("c");
  ASSERT_TRUE(WriteWholeFile(path, "0123456789"));
  HANDLE file = OpenMyFile(path.c_str(), TRUE);
  HGLOBAL block = Block("abc");
  StartCountingFileCalls();
  EXPECT_EQ(WriteSaveFile(file, nullptr, block, 3, 10, TRUE), 3);  // at the end
  EXPECT_EQ(WriteSaveFile(file, nullptr, block, 3, 13, TRUE), 3);
  EXPECT_EQ(CountFileCalls(FileOperation::SetEnd, path), 0);
  EXPECT_EQ(WriteSaveFile(file, nullptr, block, 3, 2, TRUE), 3);  // inside: the rest goes
  EXPECT_EQ(CountFileCalls(FileOperation::SetEnd, path), 1);
  ResetFileFaults();
  CloseHandle(file);
  GlobalFree(block);
  EXPECT_EQ(ReadWholeFile(path), "01abc");
}

// Copies move in pieces of at most 3,145,727 bytes; a file of several pieces arrives whole,
// in order, at its offset, and a section read in pieces reaches its loader whole.
TEST_F(ContainerIo, AFileOfSeveralPiecesIsCopiedAndLoadedWhole) {
  EXPECT_EQ(CopyChunkSize(10), 10u);
  EXPECT_EQ(CopyChunkSize(kCopyChunkBytes + 1ull), kCopyChunkBytes);
  std::string bytes(2 * kCopyChunkBytes + 12345, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  std::string source = scratch_.Path("s"), path = scratch_.Path("c");
  ASSERT_TRUE(WriteWholeFile(source, bytes));
  ASSERT_TRUE(WriteWholeFile(path, "head"));
  HANDLE file = OpenMyFile(path.c_str(), TRUE);
  EXPECT_EQ(WriteSaveFile(file, source.c_str(), 0, 0, 4, TRUE), static_cast<LONGLONG>(bytes.size()));
  static std::string loaded;
  static int pieces;
  loaded.clear();
  pieces = 0;
  auto loader = [](int, HGLOBAL block, DWORD size, BOOL first) {
    if (first != (pieces++ == 0)) return 0;
    loaded.append(static_cast<const char*>(GlobalLock(block)), size);
    GlobalUnlock(block);
    return 1;
  };
  EXPECT_EQ(LoadContainerSection(file, 4, bytes.size(), loader, 0), 1);
  CloseHandle(file);
  EXPECT_TRUE(ReadWholeFile(path) == "head" + bytes);
  EXPECT_EQ(pieces, 3);
  EXPECT_TRUE(loaded == bytes);
}

TEST_F(ContainerIo, TempFilesAreCreatedOrAppendedAndRemovedWhenACreateFails) {
  std::string path = scratch_.Path("t");
  HGLOBAL block = Block("abc");
  EXPECT_EQ(WriteTempFile(path.c_str(), block, 3, TRUE), 1);
  EXPECT_EQ(WriteTempFile(path.c_str(), block, 2, FALSE), 1);
  EXPECT_EQ(ReadWholeFile(path), "abcab");
  EXPECT_EQ(WriteTempFile(path.c_str(), block, 3, TRUE), 1);
  EXPECT_EQ(ReadWholeFile(path), "abc");
  FillDiskAfter("t", 1);
  EXPECT_EQ(WriteTempFile(path.c_str(), block, 3, TRUE), 0);
  ResetFileFaults();
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  GlobalFree(block);
}

TEST_F(ContainerIo, SectionsRecordedAsEmptyTakeTheRestOfTheFile) {
  ContainerPlan plan;
  plan.sections[0] = Filled(16, 'i');
  FillSizes(plan);
  ContainerLayout layout;
  // Bitmap file recorded as 0 with 100 bytes after the index: they are the bitmap file.
  ASSERT_EQ(CheckContainerHeader(plan.header, 4702 + 16 + 100, &layout), 0);
  EXPECT_EQ(layout.bitmapFileOffset, 4702u + 16);
  EXPECT_EQ(layout.bitmapFileSize, 100u);
  EXPECT_EQ(layout.userIdSize, 0u);
  // A recorded bitmap file leaves the rest to the user-ID section.
  plan.header.bitmapFileSize = 40;
  ASSERT_EQ(CheckContainerHeader(plan.header, 4702 + 16 + 100, &layout), 0);
  EXPECT_EQ(layout.userIdOffset, 4702u + 16 + 40);
  EXPECT_EQ(layout.userIdSize, 60u);
  // Bytes after every recorded section are left alone.
  plan.header.userIdSize = 10;
  ASSERT_EQ(CheckContainerHeader(plan.header, 4702 + 16 + 100, &layout), 0);
  EXPECT_EQ(layout.userIdSize, 10u);
  EXPECT_EQ(CheckContainerHeader(plan.header, 4702 + 16 + 49, &layout), 1101);
}

}  // namespace
