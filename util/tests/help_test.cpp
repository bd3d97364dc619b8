/*
 * Drives the WinHelp declared in util/vrnutl.h, which maps old help file names to .chm names in
 * the same folder and turns help commands into HTML Help calls. A typical test writes the file
 * that should be opened, scripts the window handles the viewer gives back, calls WinHelp with the
 * old name, then inspects the recorded calls and message boxes. The scripted handles matter
 * because a null one makes WinHelp fail. When the mapped file is missing, the outcome is one
 * message box and no viewer call.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>

#include "platform/base/files.h"
#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "util/tests/recording_help_viewer.h"
#include "util/tests/test_windows.h"
#include "util/vrnutl.h"

namespace {

// The system form of a scratch folder: a drive letter and "\" separators, as callers pass it.
std::string SystemFolder(const ScratchFolder& scratch) {
  std::string folder = "C:" + SystemPath(scratch.path()) + "\\";
  // Swapping byte by byte cannot tear a double-byte character: "/" is 0x2F, and second bytes in
  // Shift-JIS start at 0x40. The trailing "\" added above lets tests append a bare file name.
  for (char& c : folder) {
    if (c == '/') c = '\\';
  }
  return folder;
}

// Returns void because ASSERT_TRUE needs that. A failed write leaves only this helper, so the
// calling test still runs on without its file.
void MakeFile(const std::string& systemPath) {
  ASSERT_TRUE(WriteWholeFile(NativePath(systemPath.c_str()), "help"));
}

class WinHelpTest : public testing::Test {
 protected:
  ScratchFolder scratch;
  // Computed from scratch, which therefore has to be declared first.
  std::string folder = SystemFolder(scratch);
  ScriptedResponder boxes;
  RecordingHelpViewer viewer;
  TestWindows windows;
};

struct MappingCase {
  const char* given;   // file name inside the folder
  const char* opened;  // file name HTML Help is given
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MappingCase; failures then show both names instead of raw bytes.
void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.given << " -> " << c.opened; }

class HelpFileMappingTest : public WinHelpTest,
                            public testing::WithParamInterface<MappingCase> {};

TEST_P(HelpFileMappingTest, OpensTheMappedFileInTheSameFolder) {
  // Only the mapped name is written. For "raveder3.hlp" just "Vornap.chm" exists, so a lookup
  // under the old name would find nothing and end in a box instead of a viewer call.
  MakeFile(folder + GetParam().opened);
  HWND frame = windows.TopLevel();
  viewer.Answer({frame});

  EXPECT_TRUE(WinHelp(frame, (folder + GetParam().given).c_str(), HELP_KEY, 0));

  ASSERT_EQ(viewer.calls().size(), 1u);
  EXPECT_EQ(viewer.calls()[0].file, folder + GetParam().opened);
  EXPECT_EQ(viewer.calls()[0].command, HH_DISPLAY_INDEX);
  EXPECT_TRUE(boxes.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, HelpFileMappingTest,
    testing::Values(MappingCase{"raveder3.hlp", "Vornap.chm"},
                    MappingCase{"VRNADPRN.HLP", "Vornap.chm"},
                    // Mapped once: never on to the row whose old name is the new one.
                    MappingCase{"Vr3mail.hlp", "Dodozed.chm"},
                    MappingCase{"Dodozed.hlp", "Dodozeds.chm"},
                    // Equal names still change the extension.
                    MappingCase{"pixlook.hlp", "Pixlook.chm"},
                    MappingCase{"vrn3ce", "Vrnce.chm"},
                    MappingCase{"VrnSrvr.chm", "Vrnsrvr.chm"},
                    MappingCase{"vornap.chm", "vornap.chm"},
                    MappingCase{"raveder3.old.hlp", "raveder3.old.hlp"},
                    // The second byte of "ソ" is "\": the name is "ソraveder3", in no row.
                    MappingCase{"ソraveder3.hlp", "ソraveder3.hlp"}),
    [](const testing::TestParamInfo<MappingCase>& info) {
      // Test names may hold only letters, digits and underscores and must be unique within the
      // suite, so "raveder3.hlp" becomes "raveder3_hlp". New rows must still differ after this
      // replacement.
      std::string name = info.param.given;
      for (char& c : name) {
        // The cast is needed because bytes of double-byte characters can be negative as char, and
        // isalnum is undefined for such values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// Only the file name's own dot starts an extension: a dot in a folder name is part of the folder,
// and a file name without a dot is mapped whole.
TEST_F(WinHelpTest, ADotInAFolderNameIsNoExtension) {
  struct Case {
    const char* given;
    const char* opened;
  };
  const Case cases[] = {{"help.v2\\vrn3ce", "help.v2\\Vrnce.chm"},
                        {"help.v2\\raveder3.hlp", "help.v2\\Vornap.chm"},
                        {"help.v2\\notes", "help.v2\\notes"}};
  ASSERT_TRUE(CreateDirectoryA((folder + "help.v2").c_str(), nullptr));
  HWND frame = windows.TopLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    MakeFile(folder + c.opened);
    viewer.Answer({frame});
    EXPECT_TRUE(WinHelp(frame, (folder + c.given).c_str(), HELP_KEY, 0));
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(viewer.calls().empty());
    EXPECT_EQ(viewer.calls().back().file, folder + c.opened);
  }
  // Together with the check of the last call in each round, this total shows that every case made
  // exactly one viewer call.
  EXPECT_EQ(viewer.calls().size(), std::size(cases));
  EXPECT_TRUE(boxes.asked().empty());
}

TEST_F(WinHelpTest, ContextOpensTheTopicThenTheContentsPaneASecondLater) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  viewer.Answer({frame, frame});

  EXPECT_TRUE(WinHelp(frame, (folder + "raveder3.hlp").c_str(), HELP_CONTEXT, 4711));

  ASSERT_EQ(viewer.calls().size(), 2u);
  const HelpCall& topic = viewer.calls()[0];
  const HelpCall& contents = viewer.calls()[1];
  EXPECT_EQ(topic.caller, frame);
  EXPECT_EQ(topic.file, folder + "Vornap.chm");
  EXPECT_EQ(topic.command, HH_HELP_CONTEXT);
  EXPECT_EQ(topic.data, 4711u);
  EXPECT_EQ(contents.file, folder + "Vornap.chm");
  EXPECT_EQ(contents.command, HH_DISPLAY_TOC);
  EXPECT_EQ(contents.data, 0u);
  // Only a lower bound is checked, since a wait may run longer on a busy machine.
  EXPECT_GE(contents.tick - topic.tick, 1000u);
}

TEST_F(WinHelpTest, ContentsFailsWhenTheContentsPaneGivesNoWindow) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  // The topic call succeeds and the contents call gets a null window, so the failure below shows
  // that the second call decides the result.
  viewer.Answer({frame, 0});

  // The 99 must not reach the viewer: this command ignores its data argument, and the topic call
  // is expected to carry 0.
  EXPECT_FALSE(WinHelp(frame, (folder + "raveder3.hlp").c_str(), HELP_CONTENTS, 99));

  ASSERT_EQ(viewer.calls().size(), 2u);
  EXPECT_EQ(viewer.calls()[0].command, HH_DISPLAY_TOPIC);
  EXPECT_EQ(viewer.calls()[0].data, 0u);
  EXPECT_EQ(viewer.calls()[1].command, HH_DISPLAY_TOC);
  EXPECT_GE(viewer.calls()[1].tick - viewer.calls()[0].tick, 1000u);
}

TEST_F(WinHelpTest, PopupHelpOfAControlUsesThePopupTextsOfTheFile) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  HWND control = windows.Child(frame, 1001);
  HWND popup = windows.TopLevel();
  // Control ID and topic ID alternate, and a pair of zeros ends the table. The viewer is expected
  // to get this table's address, not the 5001 looked up for control 1001.
  const DWORD pairs[] = {1001, 5001, 0, 0};

  for (UINT command : {HELP_CONTEXTMENU, HELP_WM_HELP}) {
    SCOPED_TRACE(command);
    // Calls pile up across both rounds, so each round counts from where the last one ended.
    size_t before = viewer.calls().size();
    viewer.Answer({popup});
    EXPECT_TRUE(WinHelp(control, (folder + "raveder3.hlp").c_str(), command, ULONG_PTR(pairs)));
    ASSERT_EQ(viewer.calls().size(), before + 1);
    const HelpCall& call = viewer.calls().back();
    EXPECT_EQ(call.caller, control);
    EXPECT_EQ(call.file, folder + "Vornap.chm::/CSHELP.txt");
    EXPECT_EQ(call.command, HH_TP_HELP_CONTEXTMENU);
    EXPECT_EQ(call.data, DWORD_PTR(pairs));
  }
  // No pop-up came back.
  EXPECT_FALSE(WinHelp(control, (folder + "raveder3.hlp").c_str(), HELP_WM_HELP, ULONG_PTR(pairs)));
}

TEST_F(WinHelpTest, PopupHelpForAWindowWithoutControlIdShowsNothing) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  HWND control = windows.Child(frame, 0);
  const DWORD pairs[] = {0, 0};
  std::string old = folder + "raveder3.hlp";
  // The file exists and a window is ready as answer, so neither can explain the failures below.
  // The control ID of 0 is what stops both commands before the viewer is reached.
  viewer.Answer({frame});

  EXPECT_FALSE(WinHelp(control, old.c_str(), HELP_WM_HELP, ULONG_PTR(pairs)));
  EXPECT_FALSE(WinHelp(control, old.c_str(), HELP_CONTEXTMENU, ULONG_PTR(pairs)));

  EXPECT_TRUE(viewer.calls().empty());
  EXPECT_TRUE(boxes.asked().empty());
}

TEST_F(WinHelpTest, FinderOpensTheSearchPaneWithAnEmptyQuery) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  viewer.Answer({frame});

  EXPECT_TRUE(WinHelp(frame, (folder + "raveder3.hlp").c_str(), HELP_FINDER, 0));

  ASSERT_EQ(viewer.calls().size(), 1u);
  const HelpCall& call = viewer.calls()[0];
  EXPECT_EQ(call.file, folder + "Vornap.chm");
  EXPECT_EQ(call.command, HH_DISPLAY_SEARCH);
  EXPECT_EQ(call.query.cbStruct, int(sizeof(HH_FTS_QUERY)));
  EXPECT_EQ(call.query.fUniCodeStrings, FALSE);
  EXPECT_EQ(call.query_text, "");
  EXPECT_EQ(call.query.iProximity, -1);
  EXPECT_EQ(call.query.fStemmedSearch, FALSE);
  EXPECT_EQ(call.query.fTitleOnly, FALSE);
  EXPECT_EQ(call.query.fExecute, FALSE);
  EXPECT_EQ(call.query.pszWindow, nullptr);
}

TEST_F(WinHelpTest, OtherCommandsShowNothing) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  // Answers are queued although no call is expected: a call made by mistake would then succeed and
  // show up in the result.
  viewer.Answer({frame, frame});

  EXPECT_FALSE(WinHelp(frame, (folder + "raveder3.hlp").c_str(), HELP_HELPONHELP, 0));
  EXPECT_FALSE(WinHelp(frame, (folder + "raveder3.hlp").c_str(), 2, 0));

  EXPECT_TRUE(viewer.calls().empty());
  EXPECT_TRUE(boxes.asked().empty());
}

TEST_F(WinHelpTest, WithoutAHelpViewerNoWindowOpens) {
  MakeFile(folder + "Vornap.chm");
  HWND frame = windows.TopLevel();
  {
    // Takes the recording viewer out for the duration.
    HelpViewer* recording = SetHelpViewer(nullptr);
    // The file is there, so no box appears; the box is kept for a missing file. EXPECT rather than
    // ASSERT lets the test go on to put the recording viewer back even on failure.
    EXPECT_FALSE(WinHelp(frame, (folder + "raveder3.hlp").c_str(), HELP_KEY, 0));
    SetHelpViewer(recording);
  }
  EXPECT_TRUE(boxes.asked().empty());
}

class MissingHelpFileTest : public WinHelpTest, public testing::WithParamInterface<UINT> {};

TEST_P(MissingHelpFileTest, IsReportedOnceWithTheMappedPath) {
  HWND frame = windows.TopLevel();
  HWND control = windows.Child(frame, 1001);
  viewer.Answer({frame, frame});

  // No file was written, so the check for it fails before any answer is used.
  EXPECT_FALSE(WinHelp(control, (folder + "raveder3.hlp").c_str(), GetParam(), 0));

  EXPECT_TRUE(viewer.calls().empty());
  ASSERT_EQ(boxes.asked().size(), 1u);
  const MessageBoxRequest& box = boxes.asked()[0];
  EXPECT_EQ(box.owner, control);
  EXPECT_EQ(box.text, "ﾌｧｲﾙ[" + folder + "Vornap.chm]が見つかりません。");
  EXPECT_EQ(box.caption, "ｴﾗｰ");
  EXPECT_EQ(box.type, MB_OK);
}

// HELP_HELPONHELP belongs here too: with the file present it shows nothing and reports nothing,
// yet without it the box appears. The file is thus checked before the command is considered, and
// likewise before the null table of the pop-up commands matters.
INSTANTIATE_TEST_SUITE_P(EveryCommand, MissingHelpFileTest,
                         testing::Values(HELP_CONTEXT, HELP_CONTENTS, HELP_HELPONHELP,
                                         HELP_CONTEXTMENU, HELP_FINDER, HELP_WM_HELP, HELP_KEY));

}  // namespace
