#include "data/store/data_file_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/window_services.h"
#include "data/engine/logical_file.h"
#include "data/server/net_state.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_type_state.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "data/store/open_file_table.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/record_write.h"
#include "data/store/save_data_file.h"
#include "data/store/save_modes.h"
#include "data/store/tests/data_file_test.h"
#include "data/store/work_files.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/profile.h"
#include "testsupport/child_process.h"
#include "testsupport/scripted_responder.h"

namespace {

class DataFileOps : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    path_ = scratch_.Path("data");
  }

  static void AddToDo(DWORD serial) { AddRecord(kTodoType, serial); }
  static DWORD ToDos() { return Count(kTodoType); }

  // A new unnamed file, open, with `todos` to-dos.
  void StartFile(int todos) {
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    for (int i = 1; i <= todos; ++i) AddToDo(static_cast<DWORD>(i));
  }

  void WriteSet(const std::string& base, const std::vector<std::string>& extensions) {
    for (const std::string& extension : extensions) ASSERT_TRUE(WriteWholeFile(base + extension, "bytes of " + extension));
  }

  std::string path_;
  ScriptedResponder responder_;
};

TEST_F(DataFileOps, TheExtensionTakesAtMostFourCharactersWithItsPoint) {
  struct Case {
    const char* given;
    BOOL accepted;
    const char* stored;
  };
  const Case cases[] = {{"VR4", TRUE, ".VR4"}, {".VR4", TRUE, ".VR4"}, {"bk4", TRUE, ".bk4"},
                        {"ABCD", FALSE, ".bk4"}, {".VR45", FALSE, ".bk4"}, {"ABCDE", FALSE, ".bk4"},
                        {".va", TRUE, ".va"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetFileExtension(c.given), c.accepted) << c.given;
    EXPECT_STREQ(Library().dataFileExtension, c.stored) << c.given;
  }
  EXPECT_TRUE(ResetFileExtension());
  EXPECT_STREQ(Library().dataFileExtension, ".VR4");
}

TEST_F(DataFileOps, TheOwnerWindowIsSetAndThePreviousOneReturned) {
  EXPECT_EQ(SetWindowHandle(static_cast<HWND>(0x777)), static_cast<HWND>(0x3b1));
  EXPECT_EQ(SetWindowHandle(static_cast<HWND>(0x3b1)), static_cast<HWND>(0x777));
}

TEST_F(DataFileOps, RenameMovesTheEngineFilesAndStopsAtTheFirstMissingOne) {
  std::string from = scratch_.Path("a"), to = scratch_.Path("b");
  WriteSet(from, {".idx", ".par", ".rec"});
  EXPECT_TRUE(RenameDBFile(from.c_str(), to.c_str()));  // no ".vix" is needed
  for (const char* extension : {".idx", ".par", ".rec"}) {
    EXPECT_TRUE(Exists(to + extension)) << extension;
    EXPECT_FALSE(Exists(from + extension)) << extension;
  }
  WriteSet(from, {".idx", ".par"});
  EXPECT_FALSE(RenameDBFile(from.c_str(), scratch_.Path("c").c_str()));
  EXPECT_EQ(GetFileError(), -1);
  EXPECT_TRUE(Exists(scratch_.Path("c.idx")));
  EXPECT_TRUE(Exists(scratch_.Path("c.par")));
  EXPECT_FALSE(RenameDBFile(nullptr, to.c_str()));
  EXPECT_EQ(GetFileError(), 3);
}

TEST_F(DataFileOps, CopyReplacesTheTargetSetAndFailsOnAMissingFile) {
  std::string from = scratch_.Path("a"), to = scratch_.Path("b");
  WriteSet(from, {".idx", ".par", ".rec", ".vix"});
  ASSERT_TRUE(WriteWholeFile(to + ".rec", "old"));
  EXPECT_TRUE(CopyDBFile(from.c_str(), to.c_str()));
  for (const char* extension : {".idx", ".par", ".rec", ".vix"})
    EXPECT_EQ(ReadWholeFile(to + extension), ReadWholeFile(from + extension)) << extension;
  ASSERT_TRUE(DeleteFileA((from + ".par").c_str()));
  EXPECT_FALSE(CopyDBFile(from.c_str(), scratch_.Path("c").c_str()));
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(CopyDBFile(from.c_str(), ""));
  EXPECT_EQ(GetFileError(), 3);
}

TEST_F(DataFileOps, DeleteRemovesTheFourFilesAlsoWhenTheEngineCannot) {
  EXPECT_FALSE(DeleteDBFile(nullptr));
  EXPECT_EQ(GetFileError(), kErrorNoSaveName);

  std::string built = scratch_.Path("built");
  ASSERT_EQ(IsamBuild(built.c_str(), 100, 1), 0);
  EXPECT_TRUE(DeleteDBFile(built.c_str()));
  for (const char* extension : {".idx", ".par", ".rec", ".vix"}) EXPECT_FALSE(Exists(built + extension)) << extension;

  std::string broken = scratch_.Path("broken");
  WriteSet(broken, {".idx", ".par", ".rec", ".vix"});
  EXPECT_FALSE(DeleteDBFile(broken.c_str()));
  EXPECT_NE(GetFileError(), 0);
  for (const char* extension : {".idx", ".par", ".rec", ".vix"}) EXPECT_FALSE(Exists(broken + extension)) << extension;
}

// A delete takes no part in server communication: the flag of a server operation that runs
// meanwhile stays set, whichever way the delete ends, so a save still waits for it.
TEST_F(DataFileOps, DeleteLeavesTheCommunicationFlagOfARunningServerOperation) {
  StartFile(1);
  std::string built = scratch_.Path("built");
  ASSERT_EQ(IsamBuild(built.c_str(), 100, 1), 0);
  std::string broken = scratch_.Path("broken");
  WriteSet(broken, {".idx", ".par", ".rec", ".vix"});
  ASSERT_TRUE(SetNetFlag());
  for (const char* path : {built.c_str(), broken.c_str(), static_cast<const char*>(nullptr)}) {
    DeleteDBFile(path);
    EXPECT_TRUE(IsNetFlag()) << (path != nullptr ? path : "no path");
  }
  EXPECT_FALSE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100));
  ClearNetFlag();
}

// The working files lie in the temporary folder under its name and thirteen more characters: a
// folder that leaves them room in a path works, whatever its length; a longer one is refused
// before anything is made.
TEST_F(DataFileOps, ATemporaryFolderAsLongAsAPathAllowsWorks) {
  // GetTempPathA adds a separator; the names add a prefix, a base word and an extension.
  const size_t longest = MAX_PATH - 1 - 13 - 1;
  std::string folder = scratch_.Path("t");
  while (folder.size() < longest) folder += "/" + std::string(std::min<size_t>(40, longest - folder.size() - 1), 'x');
  ASSERT_EQ(folder.size(), longest);
  const char* previous = std::getenv("VRN_TEMP_DIR");
  std::string kept = previous != nullptr ? previous : "";
  setenv("VRN_TEMP_DIR", folder.c_str(), 1);
  StartFile(2);
  EXPECT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  EXPECT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(ToDos(), 2u);
  EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));

  setenv("VRN_TEMP_DIR", (folder + "y").c_str(), 1);
  EXPECT_FALSE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100));
  EXPECT_EQ(GetFileError(), -606);
  EXPECT_NE(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1);
  EXPECT_EQ(GetFileError(), -606);
  if (previous != nullptr) setenv("VRN_TEMP_DIR", kept.c_str(), 1);
  else unsetenv("VRN_TEMP_DIR");
}

// A folder that takes no new file (a read-only one): the lock file cannot be made there, and the
// file opens and closes without it; a save into it fails cleanly with the system's answer.
TEST_F(DataFileOps, AFolderThatTakesNoNewFileStillOpensAndRefusesASave) {
  StartFile(2);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  std::string saved = ReadWholeFile(path_ + ".VR4");
  for (const char* made : {".000", ".tmp", ".ini"}) {
    FileFaultRule rule;
    rule.operation = FileOperation::Open;
    rule.pathPart = made;
    rule.repeat = true;
    rule.error = ERROR_WRITE_PROTECT;
    AddFileFault(rule);
  }
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(ToDos(), 2u);
  AddToDo(3);
  EXPECT_FALSE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100));
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_WRITE_PROTECT));
  EXPECT_TRUE(ReadWholeFile(path_ + ".VR4") == saved);
  EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  ResetFileFaults();
}

// A large-object working file that the close cannot remove fails the close with the system's
// code (this program keeps the prefix's named objects, so the sweep of the next start takes the
// file); the saved file opens again whole over what stayed.
TEST_F(DataFileOps, AStoreFileTheCloseCannotRemoveFailsTheCloseUntilTheSweepTakesIt) {
  StartFile(0);
  std::vector<char> picture(kPictureStoreThreshold + 4000, 'p');
  std::memset(picture.data(), 0, kPictureStubOffset);
  ASSERT_EQ(WriteDBRecord(kPictureType, picture.data(), static_cast<DWORD>(picture.size())), 1) << GetFileError();
  RecKey key;
  std::memcpy(&key, picture.data(), sizeof key);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  char stuck[MAX_PATH];
  GetBitmapFileName(kDataFileKind, stuck);
  ASSERT_NE(GetFileAttributesA(stuck), INVALID_FILE_ATTRIBUTES) << stuck;
  std::string name = stuck;
  FailNthFileCall(FileOperation::Delete, name.substr(name.find_last_of("/\\") + 1), 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_ACCESS_DENIED));
  ResetFileFaults();
  EXPECT_NE(GetFileAttributesA(stuck), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  HGLOBAL stored = ReadDBRecord(kPictureType, &key);
  ASSERT_NE(stored, 0u) << GetFileError();
  std::string bytes(static_cast<const char*>(GlobalLock(stored)), GlobalSize(stored));
  GlobalUnlock(stored);
  GlobalFree(stored);
  EXPECT_EQ(bytes.size(), picture.size());
  EXPECT_EQ(bytes.find_first_not_of('p', kPictureStubOffset), std::string::npos);
  EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
  DeleteFileA(stuck);
}

// A working engine file that the close cannot remove fails the close with the system's code and
// stays for the start-up sweep; the type's slot lets go of the engine file it closed all the
// same, so that nothing reaches through it whatever later gets that file's number.
TEST_F(DataFileOps, AnEngineFileTheCloseCannotRemoveStillLetsGoOfItsSlot) {
  struct Case {
    const char* what;
    SHORT closed;
  };
  const Case cases[] = {{"the whole file", kAllTypes}, {"the type alone", kTodoType}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFile(2);
    ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
    AddToDo(3);
    const DataTypeState* slot = GetDataTypeState(kTodoType, kDataFileTable);
    ASSERT_EQ(slot->workingCopy, 1);
    char base[MAX_PATH];
    GetWorkFolder(kTodoType, base, TRUE, kWorkDataFile);
    std::string stuck = std::string(base) + ".idx";
    FailNthFileCall(FileOperation::Delete, stuck.substr(stuck.find_last_of("/\\") + 1), 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(CloseDBFile(c.closed, 1, 0, 0, 0));
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_ACCESS_DENIED));
    ResetFileFaults();
    EXPECT_NE(GetFileAttributesA(stuck.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(slot->engineSlot, kTypeNotOpen);
    EXPECT_EQ(slot->workingCopy, 0);
    EXPECT_EQ(slot->state, -1);
    if (c.closed != kAllTypes) {
      EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
    }
    DeleteFileA(stuck.c_str());
    ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
    EXPECT_EQ(ToDos(), 2u);
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
  }
}

TEST_F(DataFileOps, CloseAndSaveDuringServerCommunicationChangeNothing) {
  StartFile(1);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  std::string saved = ReadWholeFile(path_ + ".VR4");
  AddToDo(2);
  ASSERT_TRUE(SetNetFlag());
  EXPECT_FALSE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100));
  ASSERT_FALSE(responder_.asked().empty());
  EXPECT_NE(responder_.asked().back().text.find("保存処理を行うことはできません"), std::string::npos);
  EXPECT_FALSE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  EXPECT_NE(responder_.asked().back().text.find("クローズできません"), std::string::npos);
  EXPECT_EQ(responder_.asked().back().caption, "ｴﾗｰ");
  ClearNetFlag();
  EXPECT_TRUE(ReadWholeFile(path_ + ".VR4") == saved);
  EXPECT_EQ(ToDos(), 2u);  // still open, with its working files
}

std::vector<WPARAM> BarPositions;
LRESULT RecordBarPosition(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == 0x402) BarPositions.push_back(wParam);
  return 0;
}
const WindowServices kBarOnly = {nullptr, nullptr, nullptr, nullptr, RecordBarPosition};

TEST_F(DataFileOps, ASaveMovesTheBarInTwentyEighthsOfItsRange) {
  StartFile(2);
  SetWindowServices(&kBarOnly);
  BarPositions.clear();
  bool saved = SaveDBFile(kAllTypes, path_.c_str(), HWND(0x51), 0, 280);
  SetWindowServices(nullptr);
  ASSERT_TRUE(saved) << GetFileError();
  // 0 from the call, the start, then the container, the lists, each type written and three
  // sections one step each, and last the end.
  ASSERT_GE(BarPositions.size(), 2u + 2u + 1u + 3u + 1u);
  EXPECT_EQ(BarPositions[0], 0u);
  EXPECT_EQ(BarPositions[1], 0u);
  EXPECT_EQ(BarPositions.back(), 280u);
  for (size_t i = 2; i + 1 < BarPositions.size(); ++i) EXPECT_EQ(BarPositions[i], 10 * (i - 1)) << i;
}

// Creating, opening, closing and saving one type move the caller's bar through its range.
TEST_F(DataFileOps, CreateOpenCloseAndATypesSaveMoveTheBar) {
  StartFile(1);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  SetWindowServices(&kBarOnly);
  struct Case {
    const char* call;
    std::vector<WPARAM> positions;
  };
  const Case cases[] = {
      // The start, a quarter when the large-object and user-ID files are made, the end.
      {"create", {0, 25, 100}},
      // The first half for the container: a sixth of it after the header, the lists and each
      // of the three sections, then its end; just past the middle while the types are made
      // ready, and the end.
      {"open", {10, 20, 30, 40, 50, 60, 61, 120}},
      // A 22nd while the types are closed, then the end.
      {"close", {10, 220}},
      // One type saved into engine files of its own: half, then the end.
      {"save type", {0, 50, 100}},
  };
  for (const Case& c : cases) {
    const std::string call = c.call;
    BarPositions.clear();
    bool done = false;
    if (call == "create") {
      done = CreateDBFile(kNewUnnamedFile, nullptr, HWND(0x51), 0, 100) != FALSE;
      CloseDBFile(kAllTypes, 1, 0, 0, 0);
    } else if (call == "open") {
      done = OpenDBFile(kAllTypes, path_.c_str(), 1, HWND(0x51), 0, 120) == 1;
    } else if (call == "close") {
      done = CloseDBFile(kAllTypes, 1, HWND(0x51), 0, 220) != FALSE;
    } else {
      ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1);
      AddToDo(2);
      BarPositions.clear();
      done = SaveDBFile(kTodoType, scratch_.Path("single").c_str(), HWND(0x51), 0, 100) != FALSE;
    }
    EXPECT_TRUE(done) << call << ": " << GetFileError();
    EXPECT_EQ(BarPositions, c.positions) << call;
  }
  SetWindowServices(nullptr);
}

TEST_F(DataFileOps, SavingUnderANewNameMovesTheOpenFileToIt) {
  StartFile(2);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  std::string first = ReadWholeFile(path_ + ".VR4");
  AddToDo(3);
  std::string other = scratch_.Path("other");
  ASSERT_TRUE(SaveDBFile(kAllTypes, (other + ".VR4").c_str(), 0, 0, 100)) << GetFileError();
  char name[MAX_PATH];
  GetDBFileName(name);
  EXPECT_STREQ(name, other.c_str());
  EXPECT_TRUE(ReadWholeFile(path_ + ".VR4") == first);
  EXPECT_EQ(GetOpenCountState(other.c_str()), 1);
  EXPECT_EQ(GetOpenCountState(path_.c_str()), -1);
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  ASSERT_EQ(OpenDBFile(kAllTypes, other.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(ToDos(), 3u);
}

// The file stays open while it is saved: its open mark in the companion ini file is neither
// cleared nor written again, in place or when a save under a new name fails.
TEST_F(DataFileOps, ASaveLeavesTheOpenMarkOfTheOpenFileAsItIs) {
  StartFile(2);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  const std::string ini = path_ + ".ini";
  std::string marked = ReadWholeFile(ini);
  ASSERT_FALSE(marked.empty());
  AddToDo(3);
  StartCountingFileCalls();
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  EXPECT_EQ(CountFileCalls(FileOperation::Move, ini), 0);
  EXPECT_EQ(CountFileCalls(FileOperation::Delete, ini), 0);
  EXPECT_EQ(ReadWholeFile(ini), marked);
  AddToDo(4);
  std::string other = scratch_.Path("other");
  FailNthFileCall(FileOperation::Move, other + ".VR4", 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(SaveDBFile(kAllTypes, other.c_str(), 0, 0, 100));
  ResetFileFaults();
  EXPECT_EQ(ReadWholeFile(ini), marked);
  EXPECT_EQ(ToDos(), 4u);
}

TEST_F(DataFileOps, ANameAnotherProgramHasOpenIsRefused) {
  std::string taken = scratch_.Path("taken");
  ChildProcess holder("vrnfile_helper", {"open_table", taken, "0x3c1"});
  ASSERT_EQ(holder.ReadLine().rfind("open 0 ", 0), 0u);
  StartFile(1);
  EXPECT_FALSE(SaveDBFile(kAllTypes, taken.c_str(), 0, 0, 100));
  EXPECT_EQ(GetFileError(), 0);  // a refusal is told by its message, with no error code
  ASSERT_FALSE(responder_.asked().empty());
  EXPECT_NE(responder_.asked().back().text.find("既に他で使用中です"), std::string::npos);
  EXPECT_FALSE(Exists(taken + ".VR4"));
  EXPECT_EQ(ToDos(), 1u);
  holder.WriteLine("close");
  EXPECT_EQ(holder.ReadLine().rfind("closed", 0), 0u);
}

TEST_F(DataFileOps, ANameAServerPublishesIsRefusedWithTheSaveText) {
  std::string published = scratch_.Path("published");
  // The mark a server of another machine leaves in the companion ini file.
  ASSERT_TRUE(WritePrivateProfileStringA("OpenFileInfo", "VRNSRVR", "Open中(R)", (published + ".ini").c_str()));
  StartFile(1);
  EXPECT_FALSE(SaveDBFile(kAllTypes, published.c_str(), 0, 0, 100));
  EXPECT_EQ(GetFileError(), 0);
  ASSERT_FALSE(responder_.asked().empty());
  EXPECT_NE(responder_.asked().back().text.find("既にサーバで公開中であり、保存を行うことはできません。"), std::string::npos);
  EXPECT_FALSE(Exists(published + ".VR4"));
}

TEST_F(DataFileOps, MemosWithoutAnUpdateTimeGetOne) {
  StartFile(0);
  for (DWORD serial : {1001u, 1002u}) {
    std::vector<char> memo(FindRecordTypeAttr(kMemoType)->fixedSize + 40, 0);
    RecKey key{{0, serial}};
    std::memcpy(memo.data(), &key, sizeof key);
    int32_t stamp = serial == 1002u ? 12345 : 0;
    std::memcpy(memo.data() + 62, &stamp, sizeof stamp);
    ASSERT_EQ(OpenDataType(kMemoType, 1), 1) << GetFileError();
    LONG position = 0;
    ASSERT_EQ(WriteEngineRecord(kMemoType, kDataFileTable, GetDataTypeState(kMemoType, kDataFileTable)->engineSlot,
                                memo.data(), static_cast<DWORD>(memo.size()), &position),
              1);
    ASSERT_EQ(ReleaseDataType(kMemoType, 1), 1);
  }
  FillMemoUpdateTimes();
  int16_t count = 0;
  int seen = 0;
  for (HGLOBAL hit = FindDBRecord(kMemoType, RKEY_FND, nullptr, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(kMemoType, NEXT_FND, nullptr, &count, 0, 0, 0)) {
    const auto* bytes = static_cast<const char*>(GlobalLock(hit));
    RecKey key;
    int32_t stamp;
    std::memcpy(&key, bytes, sizeof key);
    std::memcpy(&stamp, bytes + 62, sizeof stamp);
    GlobalUnlock(hit);
    GlobalFree(hit);
    if (key.word[1] < 1001) continue;
    ++seen;
    if (key.word[1] == 1002) EXPECT_EQ(stamp, 12345);  // a memo with a time keeps it
    else EXPECT_NE(stamp, 0);
  }
  EXPECT_EQ(seen, 2);
}

TEST_F(DataFileOps, OneTypeIsSavedToItsNamedEngineFiles) {
  StartFile(2);
  EXPECT_FALSE(SaveDBFile(kTodoType, nullptr, 0, 0, 100));
  EXPECT_EQ(GetFileError(), kErrorNoSaveName);
  ASSERT_TRUE(SaveDBFile(kTodoType, path_.c_str(), 0, 0, 100)) << GetFileError();
  char named[MAX_PATH];
  MakeTypeFilePath(path_.c_str(), kTodoType, named);
  SHORT slot = -1;
  ASSERT_EQ(IsamOpen(named, 1, &slot), 0) << IsamErrorCode();
  DWORD blocks = 0, records = 0;
  EXPECT_EQ(IsamGetRecordCount(slot, &blocks, &records), 0);
  EXPECT_EQ(IsamClose(slot), 0);
  EXPECT_GE(records, 2u);
}

TEST_F(DataFileOps, AnOpenOfKindThreeKeepsEveryTypeOpenUntilItsClose) {
  StartFile(1);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), kKeepTypesOpenKind, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(Library().openOnDemand, 0);
  EXPECT_EQ(GetDataTypeState(kTodoType, kDataFileTable)->state, 1);
  EXPECT_EQ(CountTypeRecords(kTodoType, kDataFileTable), 1u);
  // A save closes and opens every type again; the file stays whole and open.
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  EXPECT_EQ(GetDataTypeState(kTodoType, kDataFileTable)->state, 1);
  ASSERT_TRUE(CloseDBFile(kAllTypes, kKeepTypesOpenKind, 0, 0, 0));
  EXPECT_EQ(Library().openOnDemand, 1);
  EXPECT_FALSE(TypeWorkFilesExist(kTodoType, 1));
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(ToDos(), 1u);
}

TEST_F(DataFileOps, APathIsNormalisedToItsFullNameWithoutExtension) {
  ASSERT_TRUE(WriteWholeFile(path_ + ".VR4", "x"));
  char full[MAX_PATH];
  NormaliseDataFilePath((path_ + ".bk4").c_str(), full);
  EXPECT_STREQ(full, path_.c_str());
  NormaliseDataFilePath(nullptr, full);
  EXPECT_STREQ(full, "");
}

TEST_F(DataFileOps, MovedPreferencesOwnTheirListsAlone) {
  DataPrefs source, target;
  ASSERT_EQ(FillDataPrefsDefaults(&source, nullptr), 0u);
  ASSERT_EQ(FillDataPrefsDefaults(&target, nullptr), 0u);
  std::vector<HGLOBAL> lists;
  for (const DataPrefsList& list : kDataPrefsLists) lists.push_back(GetDataPrefsListBlock(&source, list));
  MoveDataPrefs(&target, &source);
  for (int i = 0; i < kDataPrefsListCount; ++i) {
    EXPECT_EQ(GetDataPrefsListBlock(&target, kDataPrefsLists[i]), lists[i]) << i;
    EXPECT_EQ(GetDataPrefsListBlock(&source, kDataPrefsLists[i]), 0u) << i;
  }
  FreeDataPrefsHandles(&target);
}

}  // namespace
