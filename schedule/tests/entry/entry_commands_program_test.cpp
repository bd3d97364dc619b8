// The entry dialog from the loaded module: the new-entry and change commands of the schedule
// and to-do screens open it on the kind's tab, filled by messages it saves into the data file,
// and a change rewrites the record of the selected line under its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/tests/record_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr UINT kNewEntry = 32823;
constexpr UINT kChangeEntry = 32824;
constexpr UINT kNewToDo = 32893;
constexpr UINT kChangeToDo = 32894;

// The page on the dialog's selected tab.
HWND ShownPage(HWND dialog) {
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::IsWindowVisible(child) && ::GetDlgItem(child, IDC_ENTRY_SUBJECT) != 0) return child;
  }
  return 0;
}

struct CommandCase {
  const char* name;
  UINT command;
  int16_t lineType;  // the selected line's record; 0 for none
  int tab;
  std::string subject;  // shown when the dialog opens
  const char* snapshot;
};

class EntryCommands : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>();
    ASSERT_TRUE(module_->loaded());
    module_->Start();
    module_->SetCurrentDate(2024, 9, 2);
    module_->ShowScheduleView(0);
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }

  std::unique_ptr<HostedModule> module_;
  ScriptedResponder boxes_;
};

TEST_F(EntryCommands, EachCommandOpensTheDialogOnItsKindAndSavesWhatIsTyped) {
  const std::vector<CommandCase> cases = {
      {"new schedule", kNewEntry, 0, 0, "", "entry_program_new_schedule"},
      {"new to-do", kNewToDo, 0, 2, "", "entry_program_new_todo"},
      {"change a schedule", kChangeEntry, kScheduleType, 0, "定例会", nullptr},
      {"change a to-do", kChangeToDo, kTodoType, 2, "報告書", nullptr},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    StoredEntry line;
    if (c.lineType != 0) {
      line = WriteEntry(c.lineType, {2024, 9, 2}, c.subject.c_str(), {10, 0}, {11, 0});
      HWND list = module_->AddRecordList(module_->VisiblePanel());
      module_->AddLine(list, LineOf(line), line);
      ::SendMessageA(list, LB_SETCURSEL, 0, 0);
      ::SetFocus(list);
    }
    const size_t before = AllEntriesOf(c.lineType != 0 ? c.lineType : (c.tab == 2 ? kTodoType : kScheduleType)).size();
    bool opened = false;
    ModalScript script({[&] {
      HWND dialog = FindDialog("ｽｹｼﾞｭｰﾙ登録");
      ASSERT_NE(dialog, 0u);
      opened = true;
      EXPECT_EQ(::SendMessageA(::GetDlgItem(dialog, IDC_ENTRY_TABS), TCM_GETCURSEL, 0, 0), c.tab);
      HWND page = ShownPage(dialog);
      ASSERT_NE(page, 0u);
      EXPECT_EQ(ControlText(page, IDC_ENTRY_SUBJECT), c.subject);
      TypeInto(page, IDC_ENTRY_SUBJECT, std::string(c.name) + "の要件");
      if (c.lineType == 0) TypeInto(page, IDC_ENTRY_DATE1, "2024.9.3");
      if (c.snapshot != nullptr) SnapshotWindow(dialog, c.snapshot);
      ClickControl(dialog, IDOK);
    }});
    module_->Command(c.command);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(opened);
    const int16_t type = c.lineType != 0 ? c.lineType : (c.tab == 2 ? kTodoType : kScheduleType);
    std::vector<StoredEntry> entries = AllEntriesOf(type);
    const std::string subject = std::string(c.name) + "の要件";
    auto saved = std::find_if(entries.begin(), entries.end(), [&](const StoredEntry& e) { return subject == e.subject(); });
    ASSERT_NE(saved, entries.end());
    if (c.lineType != 0) {
      EXPECT_EQ(entries.size(), before) << "changed, not added";
      EXPECT_TRUE(SameKey(saved->key(), line.key()));
    } else {
      EXPECT_EQ(entries.size(), before + 1);
      EXPECT_EQ(saved->firstDate().day, 3);
    }
  }
  EXPECT_TRUE(boxes_.asked().empty());
}

}  // namespace
