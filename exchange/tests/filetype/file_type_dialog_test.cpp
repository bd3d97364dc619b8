// The file-type dialog lists the library's own types, the presets present and the converter
// plug-ins found in the program folder (the last found first), only those that offer the
// operation and that no one else could have changed; a chosen plug-in runs once with the
// division check on, with the file chosen in the library's dialog or none when it wants none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/store/division_table.h"
#include "exchange/filetype/converter_plugin.h"
#include "exchange/filetype/format_table.h"
#include "exchange/vrnimexp.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/file_dialog_answers.h"
#include "testsupport/modal_script.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

// Runs the library's import and export entry point against a scratch program folder, answers the
// dialogs it opens by script, and checks the list shown, the result and the log that the fake
// converters write. Install() fills the folder before a run; Run() opens the file-type dialog and
// hands it to a step, and ListOf() and Choose() are the two usual steps, one cancelling and one
// confirming. Two tests at the end check the format table and the plug-in path without a dialog.
constexpr char kImportCaption[] = "ｲﾝﾎﾟｰﾄﾌｧｲﾙの選択";
constexpr char kExportCaption[] = "ｴｸｽﾎﾟｰﾄﾌｧｲﾙの選択";
constexpr int IDC_LIST = 1031;

class FileTypeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before VRN_PROGRAM_DIR is set, while ProgramFolder() still names the folder that holds
    // the built converters. Install() copies from here into the scratch folder.
    builtFolder_ = ProgramFolder();
    program_ = scratch_.Path("program");
    ASSERT_EQ(mkdir(program_.c_str(), 0755), 0);
    variables_.Set("VRN_PROGRAM_DIR", program_.c_str());
    log_ = scratch_.Path("converters.log");
    variables_.Set("VRN_FAKE_CONVERTER_LOG", log_.c_str());
  }

  // Puts a converter the tests built into the program folder under `name`.
  void Install(const std::string& converter, const std::string& name, mode_t mode = 0644) {
    std::string bytes = ReadWholeFile(builtFolder_ + "/fake_converter_" + converter + ".so");
    ASSERT_FALSE(bytes.empty()) << converter;
    ASSERT_TRUE(WriteWholeFile(program_ + "/" + name, bytes));
    // The mode is set by chmod, which the umask does not trim, so a plug-in gets exactly the write
    // bits that a test asks for.
    ASSERT_EQ(chmod((program_ + "/" + name).c_str(), mode), 0);
  }

  // Opens the import (type 1) or export (type 2) and runs `step` on the file-type dialog.
  int Run(int type, const std::function<void(HWND)>& step) {
    // The script has to be ready before the call, since FileImportExport() does not return until
    // the dialog is closed. The step must therefore end by closing it.
    ModalScript script({[&] { step(FindDialog(type == 1 ? kImportCaption : kExportCaption)); }});
    int result = FileImportExport(0, type, 0);
    EXPECT_TRUE(script.Done());
    return result;
  }

  std::vector<std::string> ListOf(int type, const char* snapshot = nullptr) {
    std::vector<std::string> lines;
    Run(type, [&](HWND d) {
      lines = ListBoxLines(d, IDC_LIST);
      if (snapshot != nullptr) SnapshotWindow(d, snapshot);
      // Cancelling leaves the list as the only effect, so a caller can go on to check that no
      // converter operation was logged.
      ClickControl(d, IDCANCEL);
    });
    return lines;
  }

  // Chooses the line `label` and confirms.
  int Choose(int type, const std::string& label) {
    return Run(type, [&](HWND d) {
      std::vector<std::string> lines = ListBoxLines(d, IDC_LIST);
      for (size_t i = 0; i < lines.size(); ++i) {
        // The selection moves only to a line that equals the label exactly, so the label must be
        // one that the list shows.
        if (lines[i] == label) ::SendDlgItemMessageA(d, IDC_LIST, LB_SETCURSEL, i, 0);
      }
      ClickControl(d, IDOK);
    });
  }

  // The log grows over the whole test, so each check compares all the calls made so far and also
  // catches one too many.
  std::string Log() { return ReadWholeFile(log_); }

  ScratchFolder scratch_;
  ScopedVariables variables_;
  ScriptedResponder responder_;
  FileDialogAnswers files_;
  std::string builtFolder_, program_, log_;
};

TEST_F(FileTypeDialogTest, WithNothingBesideItListsTheThreeOwnTypes) {
  const std::vector<std::string> own = {"VRNﾃﾞｰﾀﾌｧｲﾙ", "ｶﾝﾏﾃｷｽﾄﾌｧｲﾙ", "ﾀﾌﾞﾃｷｽﾄﾌｧｲﾙ"};
  EXPECT_EQ(ListOf(1), own);
  EXPECT_EQ(ListOf(2), own);
}

TEST_F(FileTypeDialogTest, ListsPresentPresetsAndFoundPluginsLastFoundFirst) {
  // This one preset file brings two lines, for versions 10.0 and 11.0, and only into the import
  // list.
  ASSERT_TRUE(WriteWholeFile(program_ + "/" + NativePath("筆まめ10.IMP"), "x"));
  Install("offering_a", "impa.so");
  Install("offering_b", "impb.so");
  Install("import_only", "impc.so");
  Install("no_file", "impd.so");
  // This converter returns 1 from ExtGetStr() and so appears in neither list.
  Install("declining", "impe.so");
  // Not beside the library under a plug-in's name, or changeable by others: never loaded.
  Install("offering_a", "other.so");
  // 0646 lets others write and 0664 below lets the group write; either bit is enough to keep the
  // plug-in out.
  Install("offering_b", "impf.so", 0646);
  Install("offering_b", "impg.so", 0664);
  EXPECT_EQ(ListOf(1, "file_type_import"),
            (std::vector<std::string>{"VRNﾃﾞｰﾀﾌｧｲﾙ", "ﾌｧｲﾙなし連携", "読み込み専用形式", "ﾌｪｲｸB形式ﾌｧｲﾙ", "ﾌｪｲｸA形式ﾌｧｲﾙ",
                                      "ｶﾝﾏﾃｷｽﾄﾌｧｲﾙ", "ﾀﾌﾞﾃｷｽﾄﾌｧｲﾙ", "筆まめ10.0 CSVﾌｧｲﾙ", "筆まめ11.0 CSVﾌｧｲﾙ"}));
  // The import-only converter has no export function and drops out here, as do the preset's lines.
  // The remaining plug-ins keep their order, last found first.
  EXPECT_EQ(ListOf(2, "file_type_export"),
            (std::vector<std::string>{"VRNﾃﾞｰﾀﾌｧｲﾙ", "ﾌｧｲﾙなし連携", "ﾌｪｲｸB形式ﾌｧｲﾙ", "ﾌｪｲｸA形式ﾌｧｲﾙ", "ｶﾝﾏﾃｷｽﾄﾌｧｲﾙ",
                                      "ﾀﾌﾞﾃｷｽﾄﾌｧｲﾙ"}));
  EXPECT_EQ(Log(), "") << "listing calls no operation";
}

TEST_F(FileTypeDialogTest, APluginThatWantsNoFileRunsWithoutADialogAndTheCheckOn) {
  Install("no_file", "impd.so");
  // The mode must start at 0, or the logged 1 and the final 0 would not show that it was switched
  // on for the call and then put back.
  ASSERT_EQ(GetDivisionCheckMode(), 0);
  // A plug-in that ran gives 4; the cancelled and refused runs in the tests below give 0.
  EXPECT_EQ(Choose(1, "ﾌｧｲﾙなし連携"), 4);
  EXPECT_EQ(Choose(2, "ﾌｧｲﾙなし連携"), 4);
  EXPECT_EQ(Log(), "import ﾌｧｲﾙなし連携 null 1\nexport ﾌｧｲﾙなし連携 null 1\n");
  EXPECT_TRUE(files_.asked().empty());
  EXPECT_EQ(GetDivisionCheckMode(), 0) << "the mode is put back";
}

TEST_F(FileTypeDialogTest, APluginImportGetsTheFileChosenInTheLibrarysDialog) {
  Install("offering_a", "impa.so");
  std::string file = scratch_.Path("address.fka");
  ASSERT_TRUE(WriteWholeFile(file, "data"));
  files_.Script({file});
  EXPECT_EQ(Choose(1, "ﾌｪｲｸA形式ﾌｧｲﾙ"), 4);
  ASSERT_EQ(files_.asked().size(), 1u);
  EXPECT_EQ(files_.asked()[0].title, "他形式ﾌｧｲﾙの読み込み");
  EXPECT_FALSE(files_.asked()[0].save);
  EXPECT_EQ(Log(), "import ﾌｪｲｸA形式ﾌｧｲﾙ " + file + " 1\n");
  // Cancelling the file dialog runs nothing.
  files_.Script({""});
  EXPECT_EQ(Choose(1, "ﾌｪｲｸA形式ﾌｧｲﾙ"), 0);
  // The log still holds the single line of the first run.
  EXPECT_EQ(Log(), "import ﾌｪｲｸA形式ﾌｧｲﾙ " + file + " 1\n");
}

TEST_F(FileTypeDialogTest, APluginChangedByOthersAfterTheListIsNotRun) {
  Install("no_file", "impd.so");
  int result = Run(1, [&](HWND d) {
    // The list was built while the file had mode 0644, so this change can only be noticed if the
    // file is checked again when the choice is confirmed.
    ASSERT_EQ(chmod((program_ + "/impd.so").c_str(), 0666), 0);
    ::SendDlgItemMessageA(d, IDC_LIST, LB_SETCURSEL, 1, 0);
    ClickControl(d, IDOK);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Log(), "");
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].caption, "エラー");
  EXPECT_NE(responder_.asked()[0].text.find("必要なDLL impd.so が見つかりませんでした。"), std::string::npos);
}

TEST_F(FileTypeDialogTest, CancelAndUnknownTypesDoNothing) {
  EXPECT_EQ(Run(1, [](HWND d) { ClickControl(d, IDCANCEL); }), 0);
  // No script waits here, so these types have to return without opening a dialog.
  for (int type : {0, 7, -1, 1000}) EXPECT_EQ(FileImportExport(0, type, 0), 0) << type;
  MSG message{};
  EXPECT_EQ(FileImportExport(0, 6, LPARAM(&message)), 0) << "a message for no window of the library";
}

TEST(FormatTable, GrowsByAnEighthWithinItsBounds) {
  ImportFormatTable table;
  EXPECT_EQ(table.size(), 4);
  ImportFormatRow row{};
  SetFormatText(row.label, "x");
  // Row 4 is one past the end of four rows. An eighth of 4 is less than one row, so the lower
  // bound decides and the table grows by four, to 8.
  table.Store(4, row);
  EXPECT_EQ(table.size(), 8);
  // A row far past the end needs more than the usual step: index 100 takes at least 101 rows, and
  // the rows skipped on the way read as empty.
  table.Store(100, row);
  EXPECT_GE(table.size(), 101);
  EXPECT_STREQ(table.Row(100)->label, "x");
  EXPECT_STREQ(table.Row(99)->label, "");
  // The size itself is already outside the table and gives null.
  EXPECT_EQ(table.Row(table.size()), nullptr);
  table.Reset();
  EXPECT_EQ(table.size(), 4);
}

TEST(ConverterPluginPath, IsAFileOfTheProgramFolderOnly) {
  std::string folder = ProgramFolder();
  // The name is put in lower case and its .DLL becomes .so, so a plug-in can be named in either
  // style.
  EXPECT_EQ(ConverterPluginPath("IMPGRT7.DLL"), folder + "/impgrt7.so");
  EXPECT_EQ(ConverterPluginPath("impbrg.so"), folder + "/impbrg.so");
  // A name with a slash or a backslash gives an empty path, as does an empty name, so the result
  // cannot point outside the program folder.
  EXPECT_EQ(ConverterPluginPath("../evil.so"), "");
  EXPECT_EQ(ConverterPluginPath("/tmp/evil.so"), "");
  EXPECT_EQ(ConverterPluginPath("sub\\evil.so"), "");
  EXPECT_EQ(ConverterPluginPath(""), "");
}

}  // namespace
