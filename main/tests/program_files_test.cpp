// The program's data files as a user works with them, the program run as its own process: a
// new file gets records from a module and is saved under a name, the next start opens it from
// the command line (also in quotes) and finds the records, Save As and the recent files carry
// on, Save As tells of a name it cannot use, names whose bytes hold a backslash work
// throughout (a Japanese name in a Japanese folder opens again from the recent files), and a
// file of another kind on the command line is refused for a new file, as is a file with a data
// file's name that holds no data file, which is left as it was.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "data/library_frame.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"

namespace {

constexpr UINT kSave = 32780;
constexpr UINT kSaveAs = 32781;
constexpr UINT kNewFile = 32778;
constexpr UINT kOpen = 32779;
constexpr UINT kRecentFile1 = 32981;
constexpr UINT kRecentFile2 = 32982;
constexpr UINT kNewAddress = 32853;

class ProgramFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const std::string session = RuntimeFolder();
    setenv("VRN_RUNTIME_DIR", session.c_str(), 1);
    scratch_ = std::make_unique<ScratchFolder>();
    NewAnswers();
    // The recording module is the program's address book.
    ASSERT_TRUE(InitDBFile(0));
    auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
    ASSERT_NE(prefs, nullptr);
    FunctionDefRecord definition{};
    std::strcpy(definition.caption, "住所録");
    std::strcpy(definition.fileName, "recmod.dll");
    definition.functionType = 3;
    definition.kind = 1;
    if (prefs->functions != 0) GlobalFree(prefs->functions);
    prefs->functions = GlobalAlloc(GHND, sizeof definition);
    std::memcpy(GlobalLock(prefs->functions), &definition, sizeof definition);
    GlobalUnlock(prefs->functions);
    prefs->functionCount = 1;
    ASSERT_TRUE(TerminateDBFile());
  }
  void TearDown() override {
    unsetenv("VRN_ANSWER_SCRIPT");
    scratch_.reset();
  }

  // Reads the program's output until the line, for at most 30 seconds.
  static bool WaitForLine(ChildProcess& program, const std::string& line) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      bool ok = false;
      std::string read = program.ReadLine(1000, &ok);
      if (ok && read == line) return true;
    }
    return false;
  }
  static HWND Frame() {
    char name[64] = {};
    GetAppWndCalssName(0, 0, name);
    HWND frame = 0;
    WaitFor([&] { return (frame = FindWindowA(name, nullptr)) != 0; });
    return frame;
  }
  // Each start of the program reads its answers from a script of its own, from its first line.
  void NewAnswers() {
    answers_ = scratch_->Path("answers" + std::to_string(++scripts_));
    std::ofstream(answers_).flush();
    setenv("VRN_ANSWER_SCRIPT", answers_.c_str(), 1);
  }
  void Answer(const std::string& line) { std::ofstream(answers_, std::ios::app) << line << "\n"; }
  std::string Asked() const {
    std::ifstream file(answers_ + ".asked");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  static void Close(ChildProcess& program, HWND frame) {
    ASSERT_TRUE(PostMessageA(frame, WM_CLOSE, 0, 0));
    EXPECT_EQ(program.Wait(30000), 0);
  }
  // The recent-file list the program left in its preferences, as native paths.
  static std::vector<std::string> RecentFiles() {
    std::vector<std::string> recent;
    EXPECT_TRUE(InitDBFile(0));
    const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
    for (const auto& entry : prefs->recentFiles) {
      if (entry[0] != '\0') recent.push_back(NativePath(entry));
    }
    TerminateDBFile();
    return recent;
  }

  // The names in a folder of the scratch folder.
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch_->Path(folder)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::unique_ptr<ScratchFolder> scratch_;
  std::string answers_;
  int scripts_ = 0;
};

std::string WrongFormatBox(const std::string& name) {
  return "box\t" + Cp932ToUtf8("ｴﾗｰ") + "\t" + name +
         Cp932ToUtf8("のデータファイルは正しい形式のデータファイルではありません。\\n新規のデータファイルを作成します。") + "\n";
}

TEST_F(ProgramFilesTest, ANewFileSavedWithItsRecordsOpensAgainFromTheCommandLine) {
  const std::string path = scratch_->Path(NativePath("家計.VR4"));
  {
    ChildProcess program("vornap4", {});
    ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
    HWND frame = Frame();
    ASSERT_NE(frame, 0u);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kNewAddress, 0));
      ASSERT_TRUE(WaitForLine(program, "recmod: wrote an address: 1"));
    }
    // A new file has no name: Save asks for one.
    Answer(path);
    ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kSave, 0));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(path); })) << Asked();
    Close(program, frame);
  }
  EXPECT_EQ(Asked(), Cp932ToUtf8("save\t名前を付けて保存\t\n")) << "saved, so closing asks nothing";

  // Started again on the file, named in double quotes.
  NewAnswers();
  ChildProcess program("vornap4", {"\"" + path + "\""});
  ASSERT_TRUE(WaitForLine(program, "vornap4: data file " + path));
  ASSERT_TRUE(WaitForLine(program, "recmod: 3 addresses"));
  HWND frame = Frame();
  ASSERT_NE(frame, 0u);

  // Save As: a copy under another name becomes the current file.
  const std::string copy = scratch_->Path(NativePath("写し.VR4"));
  Answer(copy);
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kSaveAs, 0));
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(copy); }));
  // Recent file 2 is the first file again, with its records.
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kRecentFile2, 0));
  ASSERT_TRUE(WaitForLine(program, "recmod: 3 addresses"));
  Close(program, frame);
  EXPECT_EQ(RecentFiles(), (std::vector<std::string>{path, copy}));

  // Without a command line the program opens the first recent file.
  ChildProcess again("vornap4", {});
  ASSERT_TRUE(WaitForLine(again, "vornap4: data file " + path));
  ASSERT_TRUE(WaitForLine(again, "recmod: 3 addresses"));
  Close(again, Frame());
}

TEST_F(ProgramFilesTest, AFileOfAnotherKindOnTheCommandLineIsRefusedForANewFile) {
  const std::string notes = scratch_->Path("notes.TXT");
  std::ofstream(notes) << "not a data file\n";
  ChildProcess program("vornap4", {notes});
  ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
  HWND frame = Frame();
  ASSERT_NE(frame, 0u);
  EXPECT_EQ(Asked(), "box\t" + Cp932ToUtf8("ｴﾗｰ") + "\t" + notes +
                         Cp932ToUtf8("はTessavornaliumｼﾘｰｽﾞのデータファイルではありません。\\n新規のデータファイルを作成します。") +
                         "\n");
  Close(program, frame);
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{});
  EXPECT_EQ(std::filesystem::file_size(notes), 16u) << "the file is left as it was";
}

TEST_F(ProgramFilesTest, AFileWithADataFilesNameThatHoldsNoDataFileIsSaidToBeOfTheWrongFormat) {
  const std::string text = "a text, not a data file\n";
  std::string noise(8000, '\0');
  uint32_t seed = 2027;
  for (char& c : noise) {
    seed = seed * 1103515245 + 12345;
    c = char(seed >> 16);
  }
  std::filesystem::create_directory(scratch_->Path("files"));
  const std::string notes = scratch_->Path("files/notes.VR4");
  const std::string bytes = scratch_->Path("files/bytes.VR4");
  std::ofstream(notes, std::ios::binary) << text;
  std::ofstream(bytes, std::ios::binary) << noise;
  // Named on the command line: the box, then a new file.
  ChildProcess program("vornap4", {notes});
  ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
  HWND frame = Frame();
  ASSERT_NE(frame, 0u);
  EXPECT_EQ(Asked(), WrongFormatBox("notes.VR4"));
  // Chosen in the open dialog: the same.
  Answer(bytes);
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kOpen, 0));
  ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
  EXPECT_TRUE(WaitFor([&] { return Asked().find(WrongFormatBox("bytes.VR4")) != std::string::npos; })) << Asked();
  Close(program, frame);
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{});
  // Both files are left as they were, and nothing was made beside them.
  std::ifstream readNotes(notes, std::ios::binary), readBytes(bytes, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(readNotes), {}), text);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(readBytes), {}) == noise);
  EXPECT_EQ(Names("files"), (std::vector<std::string>{"bytes.VR4", "notes.VR4"}));
}

TEST_F(ProgramFilesTest, SaveAsTellsOfANameItCannotUseAndTakesNamesWhoseBytesHoldABackslash) {
  // The second bytes of 予 and 表 in code page 932 are the byte of "\": no step may take it
  // for a separator.
  const std::string path = scratch_->Path(NativePath("予定表.VR4"));
  ChildProcess program("vornap4", {});
  ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
  HWND frame = Frame();
  ASSERT_NE(frame, 0u);
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kNewAddress, 0));
  ASSERT_TRUE(WaitForLine(program, "recmod: wrote an address: 1"));
  // A name that code page 932 cannot hold is refused, and the user is told so.
  Answer(scratch_->Path("\xED\x95\x9C.VR4"));  // Hangul
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kSaveAs, 0));
  const std::string refused = "save\t" + Cp932ToUtf8("名前を付けて保存") + "\t\nbox\t" + Cp932ToUtf8("名前を付けて保存") +
                              "\t?.VR4\\n" + Cp932ToUtf8("ファイル名に使用できない文字が含まれています。") + "\n";
  EXPECT_TRUE(WaitFor([&] { return Asked() == refused; })) << Asked();
  Answer(path);
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kSaveAs, 0));
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(path); })) << Asked();
  Close(program, frame);
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{path});
  EXPECT_FALSE(std::filesystem::exists(scratch_->Path("\xED\x95\x9C.VR4")));

  // Opened from the command line, then saved as a name without extension in a folder 表.
  NewAnswers();
  ChildProcess again("vornap4", {path});
  ASSERT_TRUE(WaitForLine(again, "vornap4: data file " + path));
  ASSERT_TRUE(WaitForLine(again, "recmod: 1 addresses"));
  HWND second = Frame();
  ASSERT_NE(second, 0u);
  std::filesystem::create_directory(scratch_->Path(NativePath("表")));
  const std::string other = scratch_->Path(NativePath("表/予定表"));
  Answer(other);
  ASSERT_TRUE(PostMessageA(second, WM_COMMAND, kSaveAs, 0));
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(other + ".VR4"); })) << Asked();
  Close(again, second);
  EXPECT_EQ(RecentFiles(), (std::vector<std::string>{other + ".VR4", path}));
}

TEST_F(ProgramFilesTest, AJapaneseNameInAJapaneseFolderIsSavedAndOpensAgainFromTheRecentFiles) {
  // 予 and 表 both end in the byte of "\", in the folder's name and in the file's.
  std::filesystem::create_directory(scratch_->Path(NativePath("予定")));
  const std::string path = scratch_->Path(NativePath("予定/予定表.VR4"));
  ChildProcess program("vornap4", {});
  ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
  HWND frame = Frame();
  ASSERT_NE(frame, 0u);
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kNewAddress, 0));
  ASSERT_TRUE(WaitForLine(program, "recmod: wrote an address: 1"));
  Answer(path);
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kSaveAs, 0));
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(path); })) << Asked();
  // A new file, then the first recent file: the saved one with its address.
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kNewFile, 0));
  ASSERT_TRUE(WaitForLine(program, "recmod: 0 addresses"));
  ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kRecentFile1, 0));
  ASSERT_TRUE(WaitForLine(program, "recmod: 1 addresses")) << Asked();
  Close(program, frame);
  EXPECT_EQ(Asked(), Cp932ToUtf8("save\t名前を付けて保存\t\n")) << "nothing else was asked";
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{path});
  // The next start opens it again by itself.
  ChildProcess again("vornap4", {});
  ASSERT_TRUE(WaitForLine(again, "vornap4: data file " + path));
  ASSERT_TRUE(WaitForLine(again, "recmod: 1 addresses"));
  Close(again, Frame());
}

}  // namespace
