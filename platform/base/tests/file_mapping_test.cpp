/*
 * Checks shared memory made through mapping handles and views, first inside one process and then
 * between this process and helper children. A named mapping lives while any handle or view of it
 * remains in any process, and the next create under that name then starts from zeros. The tests
 * that use children read a line from the child before each step that depends on it, which keeps
 * the two processes in order.
 */
#include "platform/base/file_mapping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// The program started as the child. Its first argument picks what it does with a mapping, and it
// reports progress as lines that the tests read.
constexpr const char* kHelper = "platform_base_helper";

// INVALID_HANDLE_VALUE asks for memory with no file of the caller behind it. The high half of the
// size is fixed at 0, so `size` is the whole size in bytes. A null `name` gives a mapping that can
// be reached through its handle alone.
HANDLE CreateShared(const char* name, DWORD size, DWORD protect = PAGE_READWRITE | SEC_COMMIT) {
  return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, protect, 0, size, name);
}

bool AllZero(const void* memory, size_t size) {
  const unsigned char* bytes = static_cast<const unsigned char*>(memory);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

TEST(FileMapping, ANewMappingIsZeroAndViewsOfItShareTheMemory) {
  HANDLE mapping = CreateShared(nullptr, 80);
  ASSERT_NE(mapping, 0u);
  auto* first = static_cast<int32_t*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 80));
  // A length of 0 maps everything from the offset to the end of the mapping.
  auto* second = static_cast<int32_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(AllZero(first, 80));
  first[0] = 1234;
  EXPECT_EQ(second[0], 1234);
  EXPECT_TRUE(UnmapViewOfFile(first));
  EXPECT_TRUE(UnmapViewOfFile(second));
  CloseHandle(mapping);
}

TEST(FileMapping, ANameIsSharedAndTheMappingOutlivesItsHandleWhileAViewIsOpen) {
  ScratchFolder scratch;
  HANDLE mapping = CreateShared("MAPab12.3", 80);
  ASSERT_NE(mapping, 0u);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  auto* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 80));
  std::strcpy(view + 12, "holder");
  // From here on the view alone keeps the mapping and its name alive.
  CloseHandle(mapping);
  // Asks for 4096 bytes, but the name still belongs to the 80-byte mapping. The view of 81 bytes
  // below would fit the new size and not the old one, so its failure shows which size counts.
  HANDLE again = CreateShared("MAPab12.3", 4096);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  auto* seen = static_cast<char*>(MapViewOfFile(again, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(seen, nullptr);
  EXPECT_STREQ(seen + 12, "holder");
  EXPECT_EQ(MapViewOfFile(again, FILE_MAP_READ, 0, 0, 81), nullptr) << "the existing mapping keeps its size";
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  UnmapViewOfFile(seen);
  CloseHandle(again);
  // Drops the last hold on the mapping, as `again` and its view are already closed. The name has
  // to be gone at once: the open finds nothing, and the next create starts with zeroed memory.
  UnmapViewOfFile(view);
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "MAPab12.3"), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  HANDLE fresh = CreateShared("MAPab12.3", 80);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  auto* zero = MapViewOfFile(fresh, FILE_MAP_ALL_ACCESS, 0, 0, 0);
  EXPECT_TRUE(AllZero(zero, 80));
  UnmapViewOfFile(zero);
  CloseHandle(fresh);
}

TEST(FileMapping, ViewsAreCheckedAgainstTheHandlesAccessAndTheSize) {
  ScratchFolder scratch;
  // Three granules leave room for an offset in the middle, one at the last granule and one exactly
  // at the end.
  HANDLE mapping = CreateShared("MAPsize", 3 * MAPPING_GRANULARITY);
  HANDLE reader = OpenFileMappingA(FILE_MAP_READ, FALSE, "MAPsize");
  ASSERT_NE(reader, 0u);
  // One view request and its expected result. At offset 2 granules a length of 0 maps the one
  // granule left, while a granule plus 1 byte runs one byte past the end. At offset 3 granules
  // nothing is left to map, so even a length of 0 fails. The `reader` rows show that a copy view
  // needs no more than read access.
  struct Case {
    HANDLE handle;
    DWORD access;
    DWORD offset;
    SIZE_T bytes;
    DWORD error;  // 0: the view is made
  } cases[] = {
      {mapping, FILE_MAP_WRITE, MAPPING_GRANULARITY, MAPPING_GRANULARITY, 0},
      {mapping, FILE_MAP_READ, 2 * MAPPING_GRANULARITY, 0, 0},
      {mapping, FILE_MAP_WRITE, 100, 10, ERROR_MAPPED_ALIGNMENT},
      {mapping, FILE_MAP_WRITE, 3 * MAPPING_GRANULARITY, 0, ERROR_ACCESS_DENIED},
      {mapping, FILE_MAP_WRITE, 2 * MAPPING_GRANULARITY, MAPPING_GRANULARITY + 1, ERROR_ACCESS_DENIED},
      {mapping, 0, 0, 0, ERROR_INVALID_PARAMETER},
      {reader, FILE_MAP_READ, 0, 0, 0},
      {reader, FILE_MAP_COPY, 0, 0, 0},
      {reader, FILE_MAP_WRITE, 0, 0, ERROR_ACCESS_DENIED},
      {reader, FILE_MAP_ALL_ACCESS, 0, 0, ERROR_ACCESS_DENIED},
      {0x7777770, FILE_MAP_READ, 0, 0, ERROR_INVALID_HANDLE},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so an error code left by the case before cannot satisfy the check.
    SetLastError(0);
    void* view = MapViewOfFile(c.handle, c.access, 0, c.offset, c.bytes);
    if (c.error == 0) {
      EXPECT_NE(view, nullptr) << c.access << " at " << c.offset;
      EXPECT_TRUE(UnmapViewOfFile(view));
    } else {
      EXPECT_EQ(view, nullptr) << c.access << " at " << c.offset;
      EXPECT_EQ(GetLastError(), c.error) << c.access << " at " << c.offset;
    }
  }
  CloseHandle(reader);
  CloseHandle(mapping);
}

TEST(FileMapping, ACopyViewKeepsItsChangesToItself) {
  HANDLE mapping = CreateShared(nullptr, 4096);
  auto* shared = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  auto* copy = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_COPY, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  // The first write to a page of a copy view gives that view its own page, so `shared` still reads
  // 0 from the mapping.
  copy[0] = 'c';
  EXPECT_EQ(shared[0], 0);
  UnmapViewOfFile(copy);
  UnmapViewOfFile(shared);
  CloseHandle(mapping);
}

TEST(FileMapping, BadArgumentsFail) {
  ScratchFolder scratch;
  // One refused create. A size of 0 is an error here because there is no file to take the size
  // from, and a `file` other than INVALID_HANDLE_VALUE is reported as not supported.
  struct Case {
    HANDLE file;
    DWORD protect;
    DWORD size;
    const char* name;
    DWORD error;
  } cases[] = {
      {INVALID_HANDLE_VALUE, PAGE_READWRITE, 0, "MAPzero", ERROR_INVALID_PARAMETER},
      {INVALID_HANDLE_VALUE, 0x40, 80, "MAPexec", ERROR_INVALID_PARAMETER},
      {0x1000, PAGE_READWRITE, 80, "MAPfile", ERROR_NOT_SUPPORTED},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(CreateFileMappingA(c.file, nullptr, c.protect, 0, c.size, c.name), 0u) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // A stack address was never returned by MapViewOfFile, so the unmap has to refuse it and leave
  // the memory alone.
  int local = 0;
  EXPECT_FALSE(UnmapViewOfFile(&local));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_ADDRESS);
  EXPECT_FALSE(UnmapViewOfFile(nullptr));
}

TEST(FileMappingBetweenProcesses, WhatOneProcessWritesTheOtherReads) {
  ScratchFolder scratch;
  ChildProcess writer(kHelper, {"mapping_write", "MAPvrn01.2", "80", "written by the child"});
  ASSERT_EQ(writer.ReadLine(), "created");
  // Waiting for this line ensures that the text is in memory before this process opens the
  // mapping.
  ASSERT_EQ(writer.ReadLine(), "written");
  HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "MAPvrn01.2");
  ASSERT_NE(mapping, 0u);
  auto* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_STREQ(view, "written by the child");
  std::strcpy(view, "answered by the parent");
  // A second child, started after the text was replaced, so what it prints can only have come
  // through the shared memory.
  ChildProcess reader(kHelper, {"mapping_read", "MAPvrn01.2"});
  EXPECT_EQ(reader.ReadLine(), "answered by the parent");
  EXPECT_EQ(reader.Wait(), 0);
  // The writer holds its side until it gets this line. After it has ended, the view here must
  // still show the text.
  writer.WriteLine("exit");
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_STREQ(view, "answered by the parent") << "this process keeps the mapping alive";
  UnmapViewOfFile(view);
  CloseHandle(mapping);
}

TEST(FileMappingBetweenProcesses, AMappingEveryProcessClosedIsNewNextTime) {
  ScratchFolder scratch;
  {
    ChildProcess writer(kHelper, {"mapping_write", "MAPgone", "80", "old contents"});
    ASSERT_EQ(writer.ReadLine(), "created");
    ASSERT_EQ(writer.ReadLine(), "written");
    HANDLE mapping = CreateShared("MAPgone", 80);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Closed before the child is told to leave, so the child is the last holder and its exit has
    // to end the mapping.
    CloseHandle(mapping);
    writer.WriteLine("exit");
    EXPECT_EQ(writer.Wait(), 0);
  }
  ChildProcess reader(kHelper, {"mapping_read", "MAPgone"});
  EXPECT_EQ(reader.ReadLine(), "missing");
  reader.Wait();
  // A process killed while it holds the mapping leaves nothing behind either.
  ChildProcess killed(kHelper, {"mapping_write", "MAPgone", "80", "lost contents"});
  ASSERT_EQ(killed.ReadLine(), "created");
  ASSERT_EQ(killed.ReadLine(), "written");
  // A killed process runs no cleanup of its own, so the create below has to recognise by itself
  // that the earlier holder is gone.
  killed.Kill();
  HANDLE mapping = CreateShared("MAPgone", 80);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(AllZero(view, 80));
  UnmapViewOfFile(view);
  CloseHandle(mapping);
}

// Out of descriptors at each step of the create (the folder lock, the mark of use, the file
// mapped), the create fails with the system's reason and the process carries on.
TEST(FileMappingBetweenProcesses, ACreateWithoutFreeDescriptorsFailsCleanly) {
  ScratchFolder scratch;
  // The number is how many descriptors the child has free. With 0, 1 and 2 the create stops at a
  // different step each time, and 3 is just enough. An exit code of 0 shows that the child went on
  // after the failure.
  for (const char* room : {"0", "1", "2"}) {
    ChildProcess child(kHelper, {"mapping_without_room", room, "MAPnofiles"});
    EXPECT_EQ(child.ReadLine(), "failed " + std::to_string(ERROR_TOO_MANY_OPEN_FILES)) << "room " << room;
    EXPECT_EQ(child.Wait(), 0) << "room " << room;
  }
  ChildProcess roomy(kHelper, {"mapping_without_room", "3", "MAPnofiles"});
  EXPECT_EQ(roomy.ReadLine(), "created");
  EXPECT_EQ(roomy.Wait(), 0);
}

}  // namespace
