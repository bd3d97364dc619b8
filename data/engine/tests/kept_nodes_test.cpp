// Index nodes kept from one open of a file to the next serve the next open only while nothing
// wrote the file: another process's write, or the file rewritten in place outside the engine,
// makes the next open read the nodes again and see the change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/logical_file.h"
#include "data/engine/node_cache.h"
#include "data/engine/records.h"
#include "data/engine/tests/two_process_support.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

class KeptNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version;
    ASSERT_EQ(IsamInit(&version), 0);
  }

  // A shared file of records `first` to `first + 299`, looked up once each so that its index
  // nodes are cached, then closed.
  static std::string Build(const ScratchFolder& scratch, const std::string& name, int first) {
    std::string base = scratch.Path(name);
    EXPECT_EQ(BuildSharedFile(base), 0);
    SHORT slot;
    EXPECT_EQ(IsamOpen(base.c_str(), kIsamWrite, &slot), 0);
    for (int id = first; id < first + 300; ++id) EXPECT_EQ(WriteShared(slot, id), 0);
    for (int id = first; id < first + 300; ++id) EXPECT_EQ(FindShared(slot, id, 0), 0);
    EXPECT_EQ(IsamClose(slot), 0);
    return base;
  }

  static std::string Ask(ChildProcess& other, const std::string& line) {
    EXPECT_TRUE(other.WriteLine(line));
    return other.ReadLine();
  }

  // Opens `base` and returns how many index nodes the open took over from the last close.
  int Open(const std::string& base) {
    EXPECT_EQ(IsamOpen(base.c_str(), kIsamWrite, &slot), 0);
    return IsamCachedNodeCount(IsamGetFile(slot)->index);
  }

  ScratchFolder scratch;
  SHORT slot = -1;
};

TEST_F(KeptNodes, AnotherProcesssWriteBeforeAnOpenIsSeenByIt) {
  std::string base = Build(scratch, "shared", 0);
  EXPECT_GT(Open(base), 0) << "nobody wrote the file: its nodes are taken over";
  ASSERT_EQ(IsamClose(slot), 0);

  ChildProcess other("engine_helper", {"session", base});
  ASSERT_EQ(other.ReadLine(), "open");
  // A delete leaves the index file's length as it was; with its time put back too, as a
  // coarse clock would leave it, only the engine's count of writes tells.
  const std::string index = base + ".idx";
  const auto size = std::filesystem::file_size(index);
  const auto time = std::filesystem::last_write_time(index);
  EXPECT_EQ(Ask(other, "delete 150"), "0");
  std::filesystem::last_write_time(index, time);
  ASSERT_EQ(std::filesystem::file_size(index), size);
  EXPECT_EQ(Open(base), 0);
  EXPECT_EQ(FindShared(slot, 150, 0), kRecNoRecord);
  EXPECT_EQ(FindShared(slot, 149, 0), 0);
  ASSERT_EQ(IsamClose(slot), 0);

  EXPECT_EQ(Ask(other, "write 1000"), "0");
  EXPECT_EQ(Open(base), 0);
  EXPECT_EQ(FindShared(slot, 1000, 0), 0);

  // Written while this process has the file open and only changes key before closing it: the
  // nodes it holds are not kept.
  EXPECT_EQ(Ask(other, "write 2000"), "0");
  EXPECT_EQ(Ask(other, "delete 151"), "0");
  ASSERT_EQ(IsamSelectKey(2), 0);
  ASSERT_EQ(IsamClose(slot), 0);
  EXPECT_EQ(Open(base), 0);
  EXPECT_EQ(FindShared(slot, 2000, 0), 0);
  EXPECT_EQ(FindShared(slot, 151, 0), kRecNoRecord);
  ASSERT_EQ(IsamClose(slot), 0);
  EXPECT_EQ(Ask(other, "quit"), "");
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(KeptNodes, AFileRewrittenInPlaceOutsideTheEngineIsReadAgain) {
  std::string base = Build(scratch, "kept", 0);
  // The same shape with other keys: every file has the length of the one it replaces.
  std::string other = Build(scratch, "other", 5000);
  EXPECT_GT(Open(base), 0);
  ASSERT_EQ(IsamClose(slot), 0);
  for (const char* extension : {".par", ".rec", ".idx"}) {
    std::string bytes = ReadWholeFile(other + extension);
    ASSERT_EQ(bytes.size(), ReadWholeFile(base + extension).size()) << extension;
    ASSERT_TRUE(WriteWholeFile(base + extension, bytes)) << extension;
  }

  EXPECT_EQ(Open(base), 0);
  EXPECT_EQ(FindShared(slot, 5150, 0), 0);
  EXPECT_EQ(FindShared(slot, 150, 0), kRecNoRecord);
  ASSERT_EQ(IsamClose(slot), 0);
}

}  // namespace
