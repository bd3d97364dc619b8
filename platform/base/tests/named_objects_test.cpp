// What a process that died with named objects open leaves in the runtime folder is removed by
// the sweep, and only that: an object some process still has open stays, and so does a file of
// another user.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "platform/base/file_mapping.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"
#include "platform/base/named_object_file.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr const char* kHelper = "platform_base_helper";

std::set<std::string> ObjectFiles() {
  std::set<std::string> names;
  if (DIR* folder = opendir(RuntimeFolder().c_str())) {
    while (dirent* entry = readdir(folder)) {
      std::string name = entry->d_name;
      if (name.rfind("mutex-", 0) == 0 || name.rfind("mapping-", 0) == 0) names.insert(name);
    }
    closedir(folder);
  }
  return names;
}

TEST(NamedObjectSweep, RemovesOnlyWhatNoProcessHasOpen) {
  ScratchFolder scratch;
  HANDLE kept = CreateMutexA(nullptr, FALSE, "Held.here");
  ASSERT_NE(kept, 0u);
  {
    ChildProcess dead(kHelper, {"mutex_hold", "Held.by.dead"});
    ASSERT_EQ(dead.ReadLine(), "created");
    ASSERT_EQ(dead.ReadLine(), "held");
    ChildProcess mapper(kHelper, {"mapping_write", "MAPd000.3", "80", "owner"});
    ASSERT_EQ(mapper.ReadLine(), "created");
    ASSERT_EQ(mapper.ReadLine(), "written");
    mapper.Kill();
    dead.Kill();
  }
  ChildProcess running(kHelper, {"mutex_create", "Held.by.running"});
  ASSERT_EQ(running.ReadLine(), "created");
  // A file of another user keeps its name, whoever has it open.
  std::string foreign = RuntimeFolder() + "/mutex-Foreign";
  bool asRoot = geteuid() == 0;
  if (asRoot) {
    ASSERT_TRUE(WriteWholeFile(foreign, std::string(64, '\0')));
    ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(ObjectFiles().count("mutex-Held.by.dead"), 1u) << "a dead process leaves its objects' files";
  ASSERT_EQ(ObjectFiles().count("mapping-MAPd000.3"), 1u);

  EXPECT_EQ(RemoveUnusedNamedObjects(), 2);
  std::set<std::string> left = ObjectFiles();
  EXPECT_EQ(left.count("mutex-Held.by.dead"), 0u);
  EXPECT_EQ(left.count("mapping-MAPd000.3"), 0u);
  EXPECT_EQ(left.count("mutex-Held.here"), 1u);
  EXPECT_EQ(left.count("mutex-Held.by.running"), 1u);
  if (asRoot) {
    EXPECT_EQ(left.count("mutex-Foreign"), 1u);
  }
  // The objects still open work on.
  EXPECT_EQ(WaitForSingleObject(kept, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ReleaseMutex(kept));
  running.WriteLine("exit");
  EXPECT_EQ(running.Wait(), 0);
  CloseHandle(kept);
}

// A process's objects stop being in use when it is gone, even while another process still
// holds its memory (a reader of its /proc files can, for a while after it has been reaped):
// the sweep removes them, and the next create of a name makes the object afresh.
TEST(NamedObjectSweep, ADeadProcessWhoseMemoryLivesOnHoldsNoObject) {
  ScratchFolder scratch;
  ChildProcess dead(kHelper, {"objects_in_shared_memory", "LOCKd007.3", "MAPd007.3"});
  std::string shared = dead.ReadLine();
  ASSERT_EQ(shared.rfind("shared ", 0), 0u) << shared;
  struct Sharer {
    pid_t id;
    ~Sharer() { kill(id, SIGKILL); }
  } sharer{std::stoi(shared.substr(7))};
  ASSERT_GT(sharer.id, 0);
  dead.Kill();
  EXPECT_FALSE(IsAnyNamedObjectInUse("LOCKd007.")) << "its only user died";
  EXPECT_FALSE(IsAnyNamedObjectInUse("MAPd007."));
  EXPECT_EQ(RemoveUnusedNamedObjects(), 2);
  EXPECT_EQ(ObjectFiles().count("mutex-LOCKd007.3"), 0u);
  EXPECT_EQ(ObjectFiles().count("mapping-MAPd007.3"), 0u);
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, 80, "MAPd007.3");
  ASSERT_NE(mapping, 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "a new mapping, not the dead one's";
  const char* view = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view[0], '\0');
  UnmapViewOfFile(view);
  CloseHandle(mapping);
}

// An object counts as in use while some process has it open, whatever its name goes on with.
TEST(NamedObjectSweep, TellsWhetherAnObjectOfANameIsInUse) {
  ScratchFolder scratch;
  EXPECT_FALSE(IsAnyNamedObjectInUse("LOCKd004."));
  ChildProcess holder(kHelper, {"mutex_create", "LOCKd004.3"});
  ASSERT_EQ(holder.ReadLine(), "created");
  {
    ChildProcess dead(kHelper, {"mapping_write", "MAPd005.3", "80", "owner"});
    ASSERT_EQ(dead.ReadLine(), "created");
    ASSERT_EQ(dead.ReadLine(), "written");
    dead.Kill();
  }
  EXPECT_TRUE(IsAnyNamedObjectInUse("LOCKd004."));
  EXPECT_FALSE(IsAnyNamedObjectInUse("LOCKd00."));  // the name, not a part of it
  EXPECT_FALSE(IsAnyNamedObjectInUse("MAPd005.")) << "its only user died";
  holder.WriteLine("exit");
  EXPECT_EQ(holder.Wait(), 0);
  EXPECT_FALSE(IsAnyNamedObjectInUse("LOCKd004."));
}

}  // namespace
