// F1 and right-click help on the controls of the paper settings pages: each control opens its
// own topic, the same from either.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "addressprint/dialogs/library_help.h"
#include "addressprint/papersheet/tests/sheet_steps.h"
#include "addressprint/templates/paper_button.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/native_path.h"
#include "testsupport/program_help_file.h"
#include "testsupport/dialog_controls.h"
#include "util/html_help_dispatch.h"
#include "util/tests/recording_help_viewer.h"

namespace {

using PageHelpTest = PrintHostTest;

TEST_F(PageHelpTest, EachControlOpensItsOwnTopic) {
  const ProgramHelpFile helpFile(LibraryHelpFile());
  ASSERT_TRUE(helpFile.Present());
  // Categories 6 and 7 use the same control ids but expect different topics, 2111 and 2121 for the
  // title, so a topic depends on the category as well as on the control. The paper label is the
  // one entry that expects DWORD(-1) and not a topic number.
  struct Case {
    int category;  // from 1
    int page;      // tab index
    std::vector<std::pair<int, DWORD>> topics;
  } cases[] = {
      {1, 0, {{kSheetCategoryCombo, 1622}, {kFirstPaperButton + 2, 1626}, {kIndexPrintCheck, 1631}, {kPaperLabel, DWORD(-1)}}},
      {1, 1, {{kFormNameCombo, 1651}, {kItemLeftText, 1657}, {kItemFineAdjustButton, 1661}, {kFormDeleteButton, 1664}}},
      {1, 2, {{kShiftPicture, 2131}, {kShiftLeftEdit, 2132}, {kShiftUpEdit, 2133}, {kShiftResetButton, 2134}}},
      {1, 3, {{kKanjiCheck, 2151}, {kToFullRadio, 2156}}},
      {3, 1, {{kLabelColumnsEdit, 2001}, {kLabelInnerRightEdit, 2010}, {kLabelPreview, 2011}, {kLabelRevertButton, 2013}}},
      {6, 1, {{kBookTitleEdit, 2111}, {kBookRightEdit, 2116}}},
      {7, 1, {{kBookTitleEdit, 2121}, {kBookRightEdit, 2126}}},
  };
  // A new sheet is made for each case, after the selection is set, because the category decides
  // which form page stands at tab 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " " << c.page);
    Prefs().printSelection.category = uint16_t(c.category);
    Prefs().printSelection.paper = 1;
    Prefs().printSelection.form = 1;
    CPrintPaper sheet(nullptr);
    std::vector<std::function<void(HWND)>> steps;
    // Page 0 is already showing when the sheet opens and needs no step of its own.
    if (c.page != 0) steps.push_back([&](HWND window) { ShowPage(window, c.page); });
    steps.push_back([&](HWND window) {
      // The page handle is taken inside the step, when the wanted page is the active one.
      HWND page = sheet.GetActivePage()->m_hWnd;
      for (const auto& [id, topic] : c.topics) EXPECT_EQ(ControlHelpTopic(page, id), topic) << id;
      ClickControl(window, IDCANCEL);
    });
    RunSheet(sheet, steps);
  }
}

}  // namespace
