#include "data/library_frame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/mail_log.h"
#include "data/server/record_keys.h"
#include "data/settings/debug_mode.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "data/settings/registry_roots.h"
#include "data/store/data_type_state.h"
#include "data/store/debug_log_dialog.h"
#include "data/store/find_dump.h"
#include "data/store/open_file_table.h"
#include "data/store/record_dump.h"
#include "platform/base/file_faults.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

std::string KeyFile() { return ConfigFolder() + "/VRNFILE.004"; }

OpenFileTable ReadKeyFile() {
  OpenFileTable table = {};
  std::string bytes = ReadWholeFile(KeyFile());
  std::memcpy(&table, bytes.data(), std::min(bytes.size(), sizeof table));
  return table;
}

void WriteKeyFile(const OpenFileTable& table) {
  ASSERT_TRUE(WriteWholeFile(KeyFile(), std::string(reinterpret_cast<const char*>(&table), sizeof table)));
}

// Sets the debug switch of the main program's store.
void SetDebugSwitch(int mode) {
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  ASSERT_EQ(RegKeyWriteInt("", "DebugLog", mode, location, TRUE), 0);
}

// Whether a log line starts with its time and number: "hh:mm:ss:mmm-nnnnnn:".
bool HasLineHead(const std::string& line) {
  const std::string shape = "00:00:00:000-000000:";
  if (line.size() < shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    bool digit = line[i] >= '0' && line[i] <= '9';
    if (shape[i] == '0' ? !digit : line[i] != shape[i]) return false;
  }
  return true;
}

// The texts of a log's lines, without their time and number, which are checked on the way.
std::vector<std::string> LogTexts(const std::string& path) {
  std::istringstream lines(ReadWholeFile(path));
  std::vector<std::string> texts;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(HasLineHead(line)) << line;
    if (HasLineHead(line)) texts.push_back(line.substr(20));
  }
  return texts;
}

// The start and exit lines of the exports in a log.
std::vector<std::string> ExportLines(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const std::string& text : texts)
    if (text.rfind("[", 0) == 0) lines.push_back(text);
  return lines;
}

// The export lines and the lines of the steps of the library's start and end, in their order.
std::vector<std::string> StepLines(const std::vector<std::string>& texts) {
  static const char* const kSteps[] = {
      "ReadAppPrefs",   "AllocDefaultDataPrefs", "ReadAlermPrefs",     "InitNetworkClient",
      "InitNetworkServerMode", "IsamInit",       "CheckLeftOpenFiles", "WriteAppPrefs",
      "WriteAlermPrefs", "TermNetworkClient",    "TermNetworkServerMode"};
  std::vector<std::string> lines;
  for (const std::string& text : texts) {
    bool step = false;
    for (const char* name : kSteps) step = step || text.rfind(std::string(" <") + name + "> ", 0) == 0;
    if (step || text.rfind("[", 0) == 0) lines.push_back(text);
  }
  return lines;
}

// Sets the debug switch of the store a program kind reads it from.
void SetDebugSwitchOf(int kind, int mode) {
  char location[MAX_PATH];
  if (kind == 2) {
    std::strcpy(location, ServerRegistryRoot());
  } else {
    MakePrefsPath(kind == 1 ? "alarm.ini" : "VRN2000.INI", kPrefsInRegistry, location);
  }
  ASSERT_EQ(RegKeyWriteInt("", "DebugLog", mode, location, TRUE), 0);
}

// Whether a section of a preference store exists in the registry.
bool SectionExists(const char* fileName, const char* section) {
  char location[MAX_PATH];
  MakePrefsPath(fileName, kPrefsInRegistry, location);
  return RegKeyCheck(location, section, TRUE) == 1;
}

// Whether the preference writer has written its record to the store.
bool AppPrefsWritten() { return SectionExists("VRN2000.INI", "環境"); }
bool AlermPrefsWritten() { return SectionExists("alarm.ini", "ｱﾗｰﾑ情報"); }

unsigned Mode(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// The engine starts once per process: a start after the first has no engine step. Tests that
// expect the step drop it when the engine of this process had started before them.
const std::string kEngineStep = " <IsamInit> 成功 code=0";
std::vector<std::string> EngineStepOnlyFirst(std::vector<std::string> lines, bool engineStartedBefore) {
  if (engineStartedBefore) std::erase(lines, kEngineStep);
  return lines;
}

class LibraryFrame : public ::testing::Test {
 protected:
  void TearDown() override {
    TerminateDBFile();
    SetDebugSwitch(0);
    ReadDebugMode();
  }
  ScratchFolder scratch_;
};

TEST_F(LibraryFrame, StartAndEndWriteTheirLinesInOrder) {
  SetDebugSwitch(kDebugOverwrite);
  bool engineStartedBefore = Library().engineStarted != 0;
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_EQ(Library().startMark, kStarted);
  EXPECT_STREQ(Library().dataFileExtension, ".VR4");
  EXPECT_EQ(Library().backupMode, -1);
  EXPECT_EQ(Library().fastSaveMode, -1);
  EXPECT_EQ(Library().deferredMessageMode, kNoDeferredMessageMode);
  EXPECT_NE(Library().instanceMutex, 0u);
  EXPECT_TRUE(TerminateDBFile());
  EXPECT_EQ(Library().instanceMutex, 0u);

  std::string log = DataFolder() + "/Log_Vrn.txt";
  EXPECT_EQ(StepLines(LogTexts(log)), EngineStepOnlyFirst({
                                          "[InitDBFile]: Start Type = Vornap.exe ",
                                          " <ReadAppPrefs> 成功 code=0",
                                          " <AllocDefaultDataPrefs> 成功 code=0",
                                          " <InitNetworkClient> 成功 code=0",
                                          " <IsamInit> 成功 code=0",
                                          " <CheckLeftOpenFiles> 成功 code=0",
                                          "[InitDBFile]: Exit sts=成功 code=0",
                                          "[TerminateDBFile]: Start",
                                          " <WriteAppPrefs> 成功 code=0",
                                          " <TermNetworkClient> 成功 code=0",
                                          "[TerminateDBFile]: Exit  result=成功 code=0",
                                      }, engineStartedBefore));
  EXPECT_EQ(Mode(log), 0600u);
  // Line numbers count on from line to line.
  std::istringstream lines(ReadWholeFile(log));
  int previous = -1;
  for (std::string line; std::getline(lines, line);) {
    int number = std::stoi(line.substr(13, 6));
    if (previous >= 0) {
      EXPECT_EQ(number, previous + 1);
    }
    previous = number;
  }
  // Nothing is written after the end.
  size_t lineCount = LogTexts(log).size();
  EXPECT_EQ(Debug_Print("after"), 0);
  EXPECT_EQ(LogTexts(log).size(), lineCount);
}

TEST_F(LibraryFrame, DumpsGoToTheLogWhileItIsOpen) {
  char record[200] = {};
  EXPECT_EQ(Debug_RecDump(3, record, "[ReadDBRecord]: Start"), 0);
  SetDebugSwitch(kDebugOverwrite);
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_EQ(Debug_RecDump(3, record, "[ReadDBRecord]: Start"), 1);
  EXPECT_EQ(Debug_FindDump(11, 999, nullptr, "[FindDBRecord]: Start"), 1);
  TerminateDBFile();
  std::vector<std::string> texts = ExportLines(LogTexts(DataFolder() + "/Log_Vrn.txt"));
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2].rfind("[ReadDBRecord]: Start TODO:00000000 ", 0), 0u) << texts[2];
  EXPECT_EQ(texts[3], "[FindDBRecord]: Start 11/999 検索ｷｰ=NULL");
}

TEST_F(LibraryFrame, ALogThatCannotBeWrittenStopsAndTheWorkGoesOn) {
  SetDebugSwitch(kDebugOverwrite);
  ASSERT_TRUE(InitDBFile(0));
  // The disk fills up: the next line cannot be appended and the log stops.
  FillDiskAfter("Log_Vrn.txt", 0);
  EXPECT_EQ(Debug_Print("lost"), 0);
  ResetFileFaults();
  EXPECT_EQ(Debug_Print("after"), 0);
  EXPECT_TRUE(TerminateDBFile());
  EXPECT_EQ(ExportLines(LogTexts(DataFolder() + "/Log_Vrn.txt")).size(), 2u);

  // A folder in the log's place: the log cannot be made at all.
  std::remove((DataFolder() + "/Log_Vrn.txt").c_str());
  ASSERT_EQ(mkdir((DataFolder() + "/Log_Vrn.txt").c_str(), 0700), 0);
  EXPECT_TRUE(InitDBFile(0));
  EXPECT_EQ(Debug_Print("nowhere"), 0);
  EXPECT_TRUE(TerminateDBFile());
}

TEST_F(LibraryFrame, EachProgramKindHasItsLogAndModes) {
  char location[MAX_PATH];
  MakePrefsPath("alarm.ini", kPrefsInRegistry, location);
  ASSERT_EQ(RegKeyWriteInt("", "DebugLog", kDebugOverwrite, location, TRUE), 0);
  ASSERT_TRUE(InitDBFile(1));
  EXPECT_EQ(Library().backupMode, 0);
  EXPECT_EQ(Library().fastSaveMode, 1);
  TerminateDBFile();
  std::vector<std::string> texts = LogTexts(DataFolder() + "/Log_Alrm.txt");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "[InitDBFile]: Start Type = VrnAlrm.exe ");
  RegKeyWriteInt("", "DebugLog", 0, location, TRUE);
}

TEST_F(LibraryFrame, NumberedLogsTakeTheFirstFreeNumber) {
  SetDebugSwitch(kDebugNumbered);
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(InitDBFile(0));
    TerminateDBFile();
  }
  std::string first = DataFolder() + "/Log_Vrn00.txt";
  std::string second = DataFolder() + "/Log_Vrn01.txt";
  EXPECT_EQ(ExportLines(LogTexts(first)).size(), 4u);
  EXPECT_EQ(ExportLines(LogTexts(second)).size(), 4u);
  EXPECT_EQ(Mode(second), 0600u);
  std::remove(first.c_str());
  ASSERT_TRUE(InitDBFile(0));
  TerminateDBFile();
  EXPECT_EQ(ExportLines(LogTexts(first)).size(), 4u);
  EXPECT_EQ(LogTexts(DataFolder() + "/Log_Vrn02.txt").size(), 0u);
}

TEST_F(LibraryFrame, AMissingSwitchReadsAsOffAndIsWritten) {
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  EXPECT_EQ(RegKeyGetInt("", "DebugLog", -1, location, TRUE), -1);
  EXPECT_EQ(ReadDebugMode(), 0);
  EXPECT_EQ(RegKeyGetInt("", "DebugLog", -1, location, TRUE), 0);
  EXPECT_EQ(WriteDebugMode(2), 0);
  EXPECT_EQ(IsDebugMode(), 0);  // taken up at the next start
  EXPECT_EQ(WriteDebugMode(1), 2);
  EXPECT_EQ(ReadDebugMode(), 1);
}

// What a first start writes to the store (the debug switch under a key new to it) reaches the
// store's file in one replacement.
TEST_F(LibraryFrame, AFirstStartReplacesTheStoreOnce) {
  StartCountingFileCalls();
  ASSERT_TRUE(InitDBFile(0)) << GetFileError();
  EXPECT_EQ(CountFileCalls(FileOperation::Move, "current_user.reg"), 1);
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  EXPECT_EQ(RegKeyGetInt("", "DebugLog", -1, location, TRUE), 0);
}

TEST_F(LibraryFrame, AProgramWithoutWindowsStartsWithNoSettingsDialog) {
  EXPECT_FALSE(DebugSwitchHeld());  // no application: no key counts as down
  SetDebugSwitch(kDebugOverwrite);
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_EQ(IsDebugMode(), kDebugOverwrite);
}

TEST_F(LibraryFrame, EndWithoutStartDoesNothing) {
  EXPECT_TRUE(TerminateDBFile());
  EXPECT_TRUE(TerminateDBFile());
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_TRUE(TerminateDBFile());
  EXPECT_TRUE(TerminateDBFile());
}

TEST_F(LibraryFrame, AStartAgainInTheSameProcessIsAllowed) {
  ASSERT_TRUE(InitDBFile(0));
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_TRUE(TerminateDBFile());
}

TEST_F(LibraryFrame, FirstErrorOfACallWins) {
  ClearFileError();
  EXPECT_EQ(GetFileError(), 0);
  SetFileError(32);
  SetFileError(-110);
  EXPECT_EQ(GetFileError(), 32);
  ReplaceFileError(-1);
  EXPECT_EQ(GetFileError(), -1);
  // Every start clears what an earlier call left.
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_EQ(GetFileError(), 0);
}

TEST_F(LibraryFrame, TheLibraryKnowsItsOwnFolder) {
  EXPECT_STREQ(ModuleFolder(), SystemPath(ProgramFolder()).c_str());
}

TEST_F(LibraryFrame, ASecondInstanceOfTheSameKindIsRefused) {
  ChildProcess child("vrnfile_helper", {"hold_library", "0"});
  ASSERT_TRUE(child.started());
  ASSERT_EQ(child.ReadLine(), "started");

  SetDebugSwitch(kDebugOverwrite);
  EXPECT_FALSE(InitDBFile(0));
  EXPECT_EQ(Library().startMark, kNotStarted);
  EXPECT_EQ(Library().instanceMutex, 0u);
  std::vector<std::string> texts = LogTexts(DataFolder() + "/Log_Vrn.txt");
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "[InitDBFile]: Start Type = Vornap.exe ");
  EXPECT_EQ(texts[1], "[TerminateDBFile]: Start");
  // Another kind may start beside it.
  EXPECT_TRUE(InitDBFile(1));
  EXPECT_TRUE(TerminateDBFile());

  child.WriteLine("end");
  EXPECT_EQ(child.ReadLine(), "ended");
  EXPECT_EQ(child.Wait(), 0);
  EXPECT_TRUE(InitDBFile(0));
}

// The steps each program kind runs, in their order.
TEST_F(LibraryFrame, EachProgramKindRunsItsStepsInOrder) {
  struct Case {
    int kind;
    const char* log;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, "Log_Alrm.txt",
       {"[InitDBFile]: Start Type = VrnAlrm.exe ", " <ReadAppPrefs> 成功 code=0",
        " <ReadAlermPrefs> 成功 code=0", " <InitNetworkClient> 成功 code=0",
        " <IsamInit> 成功 code=0", "[InitDBFile]: Exit sts=成功 code=0",
        "[TerminateDBFile]: Start", " <WriteAlermPrefs> 成功 code=0",
        " <TermNetworkClient> 成功 code=0", "[TerminateDBFile]: Exit  result=成功 code=0"}},
      {2, "Log_Srvr.txt",
       {"[InitDBFile]: Start Type = VrnSrvr.exe ", " <ReadAppPrefs> 成功 code=0",
        " <AllocDefaultDataPrefs> 成功 code=0", " <InitNetworkServerMode> 成功 code=0",
        " <IsamInit> 成功 code=0", " <CheckLeftOpenFiles> 成功 code=0",
        "[InitDBFile]: Exit sts=成功 code=0", "[TerminateDBFile]: Start",
        " <TermNetworkServerMode> 成功 code=0", "[TerminateDBFile]: Exit  result=成功 code=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ScratchFolder scratch;
    SetDebugSwitchOf(c.kind, kDebugOverwrite);
    bool engineStartedBefore = Library().engineStarted != 0;
    ASSERT_TRUE(InitDBFile(static_cast<int16_t>(c.kind)));
    EXPECT_TRUE(TerminateDBFile());
    std::vector<std::string> lines = StepLines(LogTexts(DataFolder() + "/" + c.log));
    EXPECT_EQ(lines, EngineStepOnlyFirst(c.lines, engineStartedBefore));
  }
}

TEST_F(LibraryFrame, TheEngineStartsOncePerProcess) {
  SetDebugSwitch(kDebugOverwrite);
  bool engineStartedBefore = Library().engineStarted != 0;
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(InitDBFile(0));
    EXPECT_TRUE(TerminateDBFile());
    std::vector<std::string> lines = StepLines(LogTexts(DataFolder() + "/Log_Vrn.txt"));
    bool engine = std::find(lines.begin(), lines.end(), kEngineStep) != lines.end();
    EXPECT_EQ(engine, start == 0 && !engineStartedBefore);
    EXPECT_EQ(Library().engineStarted, 1);
  }
}

TEST_F(LibraryFrame, EachProgramHoldsItsOwnPreferences) {
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_NE(GetAppPrefsPtr(), nullptr);
  EXPECT_NE(GetDataPrefsPtr(), nullptr);
  EXPECT_EQ(GetAlermPrefsPtr(), nullptr);
  EXPECT_TRUE(TerminateDBFile());
  EXPECT_EQ(GetAppPrefsPtr(), nullptr);
  EXPECT_EQ(GetDataPrefsPtr(), nullptr);
  // The main program writes the application preferences back, not the alarm preferences.
  EXPECT_TRUE(AppPrefsWritten());
  EXPECT_FALSE(AlermPrefsWritten());

  ScratchFolder fresh;
  ASSERT_TRUE(InitDBFile(1));
  EXPECT_NE(GetAppPrefsPtr(), nullptr);
  EXPECT_EQ(GetDataPrefsPtr(), nullptr);
  EXPECT_NE(GetAlermPrefsPtr(), nullptr);
  EXPECT_TRUE(TerminateDBFile());
  EXPECT_EQ(GetAlermPrefsPtr(), nullptr);
  EXPECT_TRUE(AlermPrefsWritten());
  EXPECT_FALSE(AppPrefsWritten());
}

TEST_F(LibraryFrame, TheServerProgramKeepsAUserPerThread) {
  auto userOfAnotherThread = [] {
    int seen = -1;
    std::thread([&] { seen = GetCurrentUserID(); }).join();
    return seen;
  };
  ASSERT_TRUE(InitDBFile(2));
  SetCurrentUserID(5);
  EXPECT_EQ(GetCurrentUserID(), 5);
  EXPECT_EQ(userOfAnotherThread(), 0);
  EXPECT_TRUE(TerminateDBFile());

  ASSERT_TRUE(InitDBFile(0));
  SetCurrentUserID(6);
  EXPECT_EQ(userOfAnotherThread(), 6);
  SetCurrentUserID(0);
}

TEST_F(LibraryFrame, AStartForgetsTheExchangeFileAndRestartsTheMailLogNumbers) {
  int first = OpenMailLog(scratch_.Path("sent.log").c_str());
  ASSERT_NE(first, 0);
  ASSERT_EQ(CloseMailLog(first), first);
  GetDataTypeState(1, kExchangeFileTable)->state = 1;
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_EQ(GetDataTypeState(1, kExchangeFileTable)->state, -1);
  int again = OpenMailLog(scratch_.Path("received.log").c_str());
  EXPECT_EQ(again, 1);
  CloseMailLog(again);
}

TEST_F(LibraryFrame, AFailedWriteBackFailsTheEnd) {
  SetDebugSwitch(kDebugOverwrite);
  ASSERT_TRUE(InitDBFile(0));
  FailNthFileCall(FileOperation::Write, "current_user.reg", 1, ERROR_DISK_FULL);
  EXPECT_FALSE(TerminateDBFile());
  ResetFileFaults();
  std::vector<std::string> lines = StepLines(LogTexts(DataFolder() + "/Log_Vrn.txt"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], " <WriteAppPrefs> 失敗 code=112");
  EXPECT_EQ(lines.back(), "[TerminateDBFile]: Exit  result=失敗 code=112");
  EXPECT_EQ(Library().startMark, kNotStarted);
}

// A network client that cannot be loaded fails the start, but the start still runs its steps.
TEST_F(LibraryFrame, ABrokenNetworkClientFailsTheStartAfterItsSteps) {
  ScriptedResponder responder;
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  ASSERT_EQ(RegKeyWriteInt("製品情報", "ﾌﾟﾛﾄｺﾙ", 0, location, TRUE), 0);
  char savedFolder[MAX_PATH];
  std::strcpy(savedFolder, Library().moduleFolder);
  std::strcpy(Library().moduleFolder, SystemPath(scratch_.path()).c_str());
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("netsess.so"), "not a library"));
  SetDebugSwitch(kDebugOverwrite);
  bool engineStartedBefore = Library().engineStarted != 0;

  EXPECT_FALSE(InitDBFile(0));
  std::strcpy(Library().moduleFolder, savedFolder);
  EXPECT_EQ(Library().startMark, kStarted);
  std::vector<std::string> lines = StepLines(LogTexts(DataFolder() + "/Log_Vrn.txt"));
  auto failed = std::find(lines.begin(), lines.end(), " <InitNetworkClient> 失敗 code=0");
  ASSERT_NE(failed, lines.end());
  EXPECT_EQ(std::vector<std::string>(failed + 1, lines.end()),
            EngineStepOnlyFirst({kEngineStep, " <CheckLeftOpenFiles> 成功 code=0",
                                 "[InitDBFile]: Exit sts=失敗 code=0"},
                                engineStartedBefore));
  EXPECT_TRUE(TerminateDBFile());
}

TEST_F(LibraryFrame, AnInstanceThatDiedDoesNotBlockTheNext) {
  ChildProcess child("vrnfile_helper", {"hold_library", "0"});
  ASSERT_EQ(child.ReadLine(), "started");
  child.Kill();
  EXPECT_TRUE(InitDBFile(0));
}

TEST_F(LibraryFrame, TheMainProgramRepairsLeftOpenFilesAndTheAlarmProgramDoesNot) {
  OpenFileTable table = {};
  std::strcpy(table.entries[0].path, "/d/gone");
  std::strcpy(table.entries[0].prefix, "d000");
  table.entries[0].openCount = 1;
  table.entries[0].windows[0] = 0x101;
  WriteKeyFile(table);
  ASSERT_TRUE(InitDBFile(1));
  EXPECT_EQ(int(ReadKeyFile().entries[0].openCount), 1);
  TerminateDBFile();
  ASSERT_TRUE(InitDBFile(0));
  EXPECT_EQ(ReadKeyFile().entries[0].path[0], '\0');
  TerminateDBFile();
}

}  // namespace
