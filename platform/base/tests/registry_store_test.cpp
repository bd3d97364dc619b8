/*
 * Exercises the file behind the registry at three levels: the text format that a RegistryKey tree
 * is written in, the store file current_user.reg as the Reg calls read and replace it, and
 * RegistryBatch, which gathers many changes into one replacement. Tests that touch files begin
 * with a ScratchFolder and look for the store in its config/registry folder. Sharing is tested
 * with a helper program run as a second process and driven by lines of text, so what it reads must
 * have come through the file and not from this process's memory. Tests that count or fail file
 * calls end that state with ResetFileFaults.
 */
#include "platform/base/registry_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "platform/base/registry.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// Program that ChildProcess starts; the first argument chooses its command, such as
// registry_read_string, and the rest belong to that command.
constexpr const char* kHelper = "platform_base_helper";

// A failure is only recorded and the test goes on, because ASSERT macros cannot be used in a
// function that returns a value. The caller has to close the handle.
HKEY CreateKey(HKEY parent, const char* path) {
  HKEY key = 0;
  EXPECT_EQ(RegCreateKeyA(parent, path, &key), ERROR_SUCCESS) << path;
  return key;
}

// The size leaves out the terminating NUL, so "before" is handed over as 6 bytes.
LONG SetString(HKEY key, const char* name, const std::string& text) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                        static_cast<DWORD>(text.size()));
}

// Opens the key anew for each read and returns the first status that is not success. If the key
// cannot be opened, *value keeps what the caller put there, which is why callers preset it to a
// number they do not expect.
LONG QueryDword(HKEY parent, const char* path, const char* name, DWORD* value) {
  HKEY key = 0;
  LONG status = RegOpenKeyExA(parent, path, 0, KEY_READ, &key);
  if (status != ERROR_SUCCESS) return status;
  DWORD size = sizeof *value;
  status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  return status;
}

// Finds the set-aside copies by the ".damaged-" in their names. The order of a directory listing
// is unspecified, so callers must not rely on which copy comes first.
std::vector<std::string> DamagedCopies(const ScratchFolder& scratch) {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path("config/registry"))) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
      copies.push_back(entry.path().string());
    }
  }
  return copies;
}

// Writes a tree, parses it and writes it again: equal texts show that nothing is lost between the
// two, and the field checks show that the parsed tree itself is right.
TEST(RegistryStore, TextFormatKeepsOddNamesAndBytes) {
  RegistryKey root;
  bool created = false;
  RegistryKey& key = root.AddSubKey("a b%c@d", &created);
  RegistryKey& deeper = key.AddSubKey("宛名印刷", &created);
  key.values.push_back({"", 1, "default"});
  // The length 4 is needed because the data holds a NUL; without it the string would end after
  // "\n\r".
  key.values.push_back({"x y", 3, std::string("\n\r\0\xFF", 4)});
  // The type is the largest 32-bit value, so a parser that went through a signed or narrower
  // number would fail here. The data is empty, which must survive as well.
  deeper.values.push_back({std::string("\x01\xFF@%", 4), 0xFFFFFFFFu, ""});
  std::string text = SerializeRegistryStore(root);
  RegistryKey parsed;
  std::string reason;
  ASSERT_TRUE(ParseRegistryStore(text, &parsed, &reason)) << reason;
  EXPECT_EQ(SerializeRegistryStore(parsed), text);
  // Lookup ignores ASCII case, while the key found still has the spelling it was added with.
  const RegistryKey* again = parsed.FindSubKey("A B%C@D");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name, "a b%c@d");
  ASSERT_EQ(again->values.size(), 2u);
  EXPECT_EQ(again->values[1].data, std::string("\n\r\0\xFF", 4));
  const RegistryKey* inner = again->FindSubKey("宛名印刷");
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->values.size(), 1u);
  EXPECT_EQ(inner->values[0].name, std::string("\x01\xFF@%", 4));
  EXPECT_EQ(inner->values[0].type, 0xFFFFFFFFu);
}

TEST(RegistryStore, DamagedTextIsRecognised) {
  RegistryKey root;
  bool created = false;
  root.AddSubKey("Software", &created).values.push_back({"Name", 1, "text"});
  std::string good = SerializeRegistryStore(root);
  std::string flipped = good;
  // 74657874 is "text" in hexadecimal bytes. Changing its first digit gives 84657874, which is
  // still well-formed, so only a check over the content can tell that it was altered.
  flipped[good.find("74657874")] = '8';
  // In order: an empty file, a foreign one, one cut in half, one short of only its last byte, one
  // with a changed digit, and a whole store with a line after its end.
  std::string damages[] = {
      "",
      "not a store\n",
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 1),
      flipped,
      good + "key extra\n",
  };
  for (const std::string& text : damages) {
    RegistryKey parsed;
    std::string reason;
    EXPECT_FALSE(ParseRegistryStore(text, &parsed, &reason)) << text;
    EXPECT_FALSE(reason.empty());
  }
}

TEST(RegistryStore, ADamagedStoreIsSetAsideAndReported) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Test");
  ASSERT_EQ(SetString(key, "Name", "before"), ERROR_SUCCESS);
  RegCloseKey(key);
  std::string path = scratch.Path("config/registry/current_user.reg");
  std::string good = ReadWholeFile(path);
  std::string damaged = good.substr(0, good.size() / 2);
  ASSERT_TRUE(WriteWholeFile(path, damaged));

  // Capturing starts before the open, because that call is what reads the file again and reports
  // the damage.
  testing::internal::CaptureStderr();
  HKEY opened = 0;
  // The key did exist, but the store that held it has been set aside whole: nothing is salvaged
  // from the undamaged half.
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Test", &opened), ERROR_FILE_NOT_FOUND);
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("damaged"), std::string::npos) << report;
  std::vector<std::string> copies = DamagedCopies(scratch);
  ASSERT_EQ(copies.size(), 1u);
  // The report names the full path of the copy, and the copy holds the damaged bytes unchanged.
  EXPECT_NE(report.find(copies[0]), std::string::npos) << report;
  EXPECT_EQ(ReadWholeFile(copies[0]), damaged);

  // The store starts afresh; a second damage keeps the first copy too.
  key = CreateKey(HKEY_CURRENT_USER, "Software\\Fresh");
  ASSERT_EQ(SetString(key, "Name", "after"), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_TRUE(WriteWholeFile(path, "garbage"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Fresh", &opened), ERROR_FILE_NOT_FOUND);
  // The text is not needed, but the capture must be ended: GoogleTest allows only one capture of
  // stderr at a time.
  testing::internal::GetCapturedStderr();
  copies = DamagedCopies(scratch);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_TRUE(ReadWholeFile(copies[0]) == damaged || ReadWholeFile(copies[1]) == damaged);
}

TEST(RegistryStore, AnotherProcessReadsWhatWasStored) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Quenmar Tolvane\\VRN2000");
  ASSERT_EQ(SetString(key, "InstallPath", "C:\\VORNAP\\"), ERROR_SUCCESS);
  RegCloseKey(key);
  // The helper asks in another letter case for both the path and the name, so this also covers
  // lookups that ignore case across processes.
  ChildProcess child(kHelper, {"registry_read_string", "SOFTWARE\\quenmar tolvane\\VRN2000", "installpath"});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.ReadLine(), "C:\\VORNAP\\");
  EXPECT_EQ(child.Wait(), 0);
}

TEST(RegistryStore, AnOpenHandleSeesAnotherProcessWrite) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Shared");
  DWORD value = 0;
  DWORD size = sizeof value;
  // This query makes the process read the store before the other one writes. The later query
  // through the same handle must then notice the change.
  EXPECT_EQ(RegQueryValueExA(key, "other0", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_FILE_NOT_FOUND);
  // The arguments are key path, name prefix and count: a count of 1 writes the single value
  // other0, holding 0. The helper says "ready" and waits for "go" before it writes.
  ChildProcess child(kHelper, {"registry_set_values", "Software\\Shared", "other", "1"});
  ASSERT_EQ(child.ReadLine(), "ready");
  child.WriteLine("go");
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Wait(), 0);
  // The expected value is 0, so the variable is set to 99 first; otherwise a query that wrote
  // nothing would look right.
  value = 99;
  size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(key, "other0", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(value, 0u);
  RegCloseKey(key);
}

// Both processes keep the store cached between calls; every change of the same value, of the
// same size and made within moments of the last, is seen by the other at its next read.
TEST(RegistryStore, EachProcessSeesEveryChangeOfTheOtherAtItsNextRead) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Peers");
  ChildProcess child(kHelper, {"registry_dword_peer", "Software\\Peers", "count"});
  ASSERT_TRUE(child.started());
  child.WriteLine("get");
  EXPECT_EQ(child.ReadLine(), "missing");
  // In round 3 the child stores 6 and the parent reads it, then the parent stores 7 and the child
  // reads that. The numbers run from 0 to 39 without repeating, so a stale read cannot pass for a
  // fresh one.
  for (DWORD round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    DWORD value = 999;
    DWORD size = sizeof value;
    // The child's change, read by the parent.
    child.WriteLine("set " + std::to_string(2 * round));
    ASSERT_EQ(child.ReadLine(), "set");
    ASSERT_EQ(RegQueryValueExA(key, "count", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 2 * round);
    // The parent's change, read by the child.
    value = 2 * round + 1;
    ASSERT_EQ(RegSetValueExA(key, "count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
              ERROR_SUCCESS);
    child.WriteLine("get");
    EXPECT_EQ(child.ReadLine(), std::to_string(2 * round + 1));
  }
  RegCloseKey(key);
}

// Both processes add values to the same key in the same file. A process that replaced the file
// from an outdated copy would drop the other's values, and the final count through both prefixes
// would show it.
TEST(RegistryStore, TwoProcessesWritingAtOnceLoseNothing) {
  ScratchFolder scratch;
  constexpr int kEach = 40;
  ChildProcess child(kHelper, {"registry_set_values", "Software\\Race", "child", std::to_string(kEach)});
  // Waiting for "ready" keeps the child's start-up time out of the race, so that the two loops
  // overlap.
  ASSERT_EQ(child.ReadLine(), "ready");
  child.WriteLine("go");
  for (int i = 0; i < kEach; ++i) {
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Race");
    DWORD value = static_cast<DWORD>(i);
    std::string name = "parent" + std::to_string(i);
    ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  // The child must have finished before the values are checked, or its last ones could still be on
  // their way.
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Wait(), 0);
  for (const char* prefix : {"parent", "child"}) {
    for (int i = 0; i < kEach; ++i) {
      std::string name = prefix + std::to_string(i);
      DWORD value = 999;
      EXPECT_EQ(QueryDword(HKEY_CURRENT_USER, "Software\\Race", name.c_str(), &value), ERROR_SUCCESS) << name;
      EXPECT_EQ(value, static_cast<DWORD>(i)) << name;
    }
  }
}

// Stores a text value of HKEY_CURRENT_USER\<path>.
LONG StoreString(const char* path, const char* name, const std::string& text) {
  HKEY key = 0;
  LONG status = RegCreateKeyA(HKEY_CURRENT_USER, path, &key);
  if (status != ERROR_SUCCESS) return status;
  status = SetString(key, name, text);
  RegCloseKey(key);
  return status;
}

// What a second process reads of a text value.
std::string ReadInAnotherProcess(const char* path, const char* name) {
  // For a value that does not exist the helper prints "missing" and still exits with 0, so callers
  // compare the line and not the exit code.
  ChildProcess child(kHelper, {"registry_read_string", path, name});
  std::string line = child.ReadLine();
  EXPECT_EQ(child.Wait(), 0);
  return line;
}

// A new store is moved over the old one, so the moves that name current_user.reg tell how often it
// was written. StartCountingFileCalls has to come first.
int StoreReplacements() { return CountFileCalls(FileOperation::Move, "current_user.reg"); }

TEST(RegistryBatch, ManyValuesAreWrittenWithOneReplacementAndSeenAfterTheEnd) {
  ScratchFolder scratch;
  StartCountingFileCalls();
  RegistryBatch batch(HKEY_CURRENT_USER);
  for (int i = 0; i < 50; ++i) {
    std::string name = "value" + std::to_string(i);
    ASSERT_EQ(StoreString("Software\\Batch", name.c_str(), "text" + std::to_string(i)), ERROR_SUCCESS);
  }
  EXPECT_EQ(StoreReplacements(), 0);
  // This process reads its own changes at once; another one only once they are written.
  HKEY key = 0;
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Batch", &key), ERROR_SUCCESS);
  RegCloseKey(key);
  // A reader does not wait for the batch but gets the store as last written. If it waited, this
  // call would never return, since the batch ends only further down.
  EXPECT_EQ(ReadInAnotherProcess("Software\\Batch", "value49"), "missing");
  EXPECT_EQ(batch.End(), ERROR_SUCCESS);
  EXPECT_EQ(StoreReplacements(), 1);
  EXPECT_EQ(ReadInAnotherProcess("Software\\Batch", "value0"), "text0");
  EXPECT_EQ(ReadInAnotherProcess("Software\\Batch", "value49"), "text49");
  // Ending a batch a second time succeeds and writes nothing, so the count stays at 1.
  EXPECT_EQ(batch.End(), ERROR_SUCCESS);
  EXPECT_EQ(StoreReplacements(), 1);
  ResetFileFaults();
}

TEST(RegistryBatch, AFlushWritesAtOnceAndOnlyTheOutermostEndWrites) {
  ScratchFolder scratch;
  StartCountingFileCalls();
  RegistryBatch outer(HKEY_CURRENT_USER);
  {
    // The inner batch ends with its block, but the outer one is still open, so its change stays
    // unwritten.
    RegistryBatch inner(HKEY_CURRENT_USER);
    ASSERT_EQ(StoreString("Software\\Nested", "first", "1"), ERROR_SUCCESS);
  }
  EXPECT_EQ(StoreReplacements(), 0);
  EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  EXPECT_EQ(StoreReplacements(), 1);
  EXPECT_EQ(ReadInAnotherProcess("Software\\Nested", "first"), "1");
  // Nothing new: neither a flush nor the end writes again.
  EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  ASSERT_EQ(StoreString("Software\\Nested", "second", "2"), ERROR_SUCCESS);
  EXPECT_EQ(outer.End(), ERROR_SUCCESS);
  // One replacement came from the first flush and one from End, which had "second" to write. The
  // repeated flush in between added none.
  EXPECT_EQ(StoreReplacements(), 2);
  EXPECT_EQ(ReadInAnotherProcess("Software\\Nested", "second"), "2");
  ResetFileFaults();
}

TEST(RegistryBatch, AnotherProcessWritingMeanwhileLosesNothing) {
  ScratchFolder scratch;
  constexpr int kEach = 20;
  ChildProcess child(kHelper, {"registry_set_values", "Software\\Race", "child", std::to_string(kEach)});
  ASSERT_EQ(child.ReadLine(), "ready");
  {
    RegistryBatch batch(HKEY_CURRENT_USER);
    for (int i = 0; i < kEach; ++i) {
      HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Race");
      DWORD value = static_cast<DWORD>(i);
      std::string name = "parent" + std::to_string(i);
      ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
                ERROR_SUCCESS);
      RegCloseKey(key);
    }
    // The child's writes wait for the batch, which holds the store.
    child.WriteLine("go");
    // Gives the child time to reach its first write while the batch is still open. The checks hold
    // without it, but the two would then be less likely to meet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // This must come after the block: the child cannot finish while the batch holds the store, so
  // waiting for "done" inside it would never end.
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Wait(), 0);
  for (const char* prefix : {"parent", "child"}) {
    for (int i = 0; i < kEach; ++i) {
      std::string name = prefix + std::to_string(i);
      DWORD value = 999;
      EXPECT_EQ(QueryDword(HKEY_CURRENT_USER, "Software\\Race", name.c_str(), &value), ERROR_SUCCESS) << name;
      EXPECT_EQ(value, static_cast<DWORD>(i)) << name;
    }
  }
}

TEST(RegistryBatch, AFailedWriteKeepsTheStoredFileAndDropsTheBatch) {
  ScratchFolder scratch;
  ASSERT_EQ(StoreString("Software\\Kept", "before", "old"), ERROR_SUCCESS);
  std::string path = scratch.Path("config/registry/current_user.reg");
  std::string stored = ReadWholeFile(path);
  // Runs once for each way of writing a batch. The second round relies on the first having left
  // the file as it was, since the stored bytes are read only once, before the loop.
  for (bool byFlush : {true, false}) {
    SCOPED_TRACE(byFlush ? "flush" : "end");
    RegistryBatch batch(HKEY_CURRENT_USER);
    ASSERT_EQ(StoreString("Software\\Kept", "after", "new"), ERROR_SUCCESS);
    ASSERT_EQ(StoreString("Software\\Kept", "before", "changed"), ERROR_SUCCESS);
    // The first write to the new store fails as if the disk were full, and that error must come
    // back from the flush or from End.
    FailNthFileCall(FileOperation::Write, "current_user.reg", 1, ERROR_DISK_FULL);
    EXPECT_EQ(byFlush ? RegFlushKey(HKEY_CURRENT_USER) : batch.End(), static_cast<LONG>(ERROR_DISK_FULL));
    ResetFileFaults();
    EXPECT_EQ(ReadWholeFile(path), stored);
    // The unwritten changes are gone in this process too.
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Kept");
    char text[16] = {};
    DWORD size = sizeof text;
    EXPECT_EQ(RegQueryValueExA(key, "after", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
              ERROR_FILE_NOT_FOUND);
    size = sizeof text;
    EXPECT_EQ(RegQueryValueExA(key, "before", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "old");
    RegCloseKey(key);
  }
}

TEST(RegistryBatch, ADamagedStoreFoundAtTheStartIsSetAside) {
  ScratchFolder scratch;
  ASSERT_EQ(StoreString("Software\\Test", "Name", "before"), ERROR_SUCCESS);
  std::string path = scratch.Path("config/registry/current_user.reg");
  ASSERT_TRUE(WriteWholeFile(path, "garbage"));
  // The capture spans the whole batch, so the report is caught whether it is made at the start, at
  // the change or at the end.
  testing::internal::CaptureStderr();
  {
    RegistryBatch batch(HKEY_CURRENT_USER);
    ASSERT_EQ(StoreString("Software\\Test", "Name", "after"), ERROR_SUCCESS);
  }
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("damaged"), std::string::npos) << report;
  // One copy only: the batch reads the damaged file and later writes a new one, but sets the old
  // one aside just once.
  ASSERT_EQ(DamagedCopies(scratch).size(), 1u);
  EXPECT_EQ(ReadWholeFile(DamagedCopies(scratch)[0]), "garbage");
  EXPECT_EQ(ReadInAnotherProcess("Software\\Test", "Name"), "after");
}

}  // namespace
