// The help of the search dialogs: the Help button opens the dialog's topic, F1 and the context
// menu on a control show that control's pop-up text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "address/data/search_conditions.h"
#include "address/search/group_select_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "platform/afx/cwinapp.h"
#include "platform/base/files.h"
#include "platform/ui/ui.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"

namespace {

// Each dialog runs for real in its modal loop while a script presses its help controls; the
// recording viewer keeps the calls, which are checked after the dialog has closed. The responder
// stands by throughout, and the test ends by requiring that it was asked nothing.
class DialogHelpTest : public NewDataFileTest {
 protected:
  HelpFileApp help_{scratch_.path()};
  ScriptedResponder answers_;
};

// Walks control and topic pairs up to a zero control. With kSelectAllGroups paired with 4043 it
// gives 4043; a control not in the table gives 0, which matches no expected pop-up.
DWORD TopicIn(DWORD_PTR pairs, int control) {
  const auto* pair = reinterpret_cast<const DWORD*>(pairs);
  for (; pair[0] != 0; pair += 2)
    if (pair[0] == DWORD(control)) return pair[1];
  return 0;
}

TEST_F(DialogHelpTest, TheHelpButtonF1AndTheContextMenuOpenTheDialogsTopics) {
  struct Case {
    const char* caption;
    std::function<std::unique_ptr<CDialog>()> make;
    DWORD topic;
    int control;
    DWORD popup;
  };
  // Outlives the dialog, which only holds a pointer to it.
  SearchConditions conditions{};
  const Case cases[] = {
      {"ｸﾞﾙｰﾌﾟの指定", [] { return std::make_unique<CGroupSelectDlg>(); }, 8590, kSelectAllGroups, 4043},
      {"住所録の簡易検索",
       [&] {
         auto dialog = std::make_unique<CSimpleSearchDlg>();
         dialog->m_conditions = &conditions;
         return std::unique_ptr<CDialog>(std::move(dialog));
       },
       6170, kSearchItemCombo, 1501},
  };
  for (const Case& c : cases) {
    RecordingHelpViewer viewer;
    HWND control = 0;
    std::unique_ptr<CDialog> dialog = c.make();
    // Set up before DoModal, which does not return until the script's Cancel click closes the
    // dialog.
    ModalScript script({[&] {
      HWND window = FindDialog(c.caption);
      ASSERT_NE(window, 0) << c.caption;
      // One answer for each of the four calls counted below.
      viewer.Answer({window, window, window, window});
      ClickControl(window, IDHELP);
      control = GetDlgItem(window, c.control);
      HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, c.control, HANDLE(control), 0, {0, 0}};
      SendMessageA(control, WM_HELP, 0, LPARAM(&info));
      SendMessageA(control, WM_CONTEXTMENU, WPARAM(control), MAKELPARAM(10, 10));
      ClickControl(window, IDCANCEL);
    }});
    EXPECT_EQ(dialog->DoModal(), IDCANCEL) << c.caption;
    EXPECT_TRUE(script.Done());
    // A topic opens, then the contents beside it; each pop-up is one call.
    ASSERT_EQ(viewer.calls().size(), 4u) << c.caption;
    EXPECT_EQ(viewer.calls()[0].command, HH_HELP_CONTEXT);
    EXPECT_EQ(viewer.calls()[0].data, c.topic) << c.caption;
    // Calls 2 and 3 are F1 and the context menu, in the order sent; call 1, the contents, is only
    // counted.
    for (size_t i : {size_t(2), size_t(3)}) {
      EXPECT_EQ(viewer.calls()[i].command, HH_TP_HELP_CONTEXTMENU) << c.caption;
      EXPECT_EQ(viewer.calls()[i].caller, control) << c.caption;
      // The pairs are read after DoModal has returned, so they must still be in memory then.
      EXPECT_EQ(TopicIn(viewer.calls()[i].data, c.control), c.popup) << c.caption;
    }
  }
  EXPECT_TRUE(answers_.asked().empty());
}

}  // namespace
