// Record commands with their one step of undo: delete and undo, the question before a
// deletion that cannot be undone, and a division the host refuses.
#include <gtest/gtest.h>

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/ui/controls.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr char kUndoLost[] = "複数データまたは繰り返しデータの削除は元に戻せません。";

class RecordCommandsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    first_ = WriteEntry(1, {2024, 9, 2}, "定例会", {10, 0}, {11, 0});
    second_ = WriteEntry(1, {2024, 9, 2}, "面談");
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->SetCurrentDate(2024, 9, 2);
    module_->ShowScheduleView(0);
    list_ = module_->AddRecordList(module_->VisiblePanel(), true);
    module_->AddLine(list_, LineOf(first_), first_);
    module_->AddLine(list_, LineOf(second_), second_);
    SetFocus(list_);
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  void Select(std::initializer_list<int> lines) {
    SendMessageA(list_, LB_SETSEL, FALSE, -1);
    for (int line : lines) SendMessageA(list_, LB_SETSEL, TRUE, line);
    SetFocus(list_);
  }
  StoredEntry first_, second_;
  std::unique_ptr<HostedModule> module_;
  HWND list_ = 0;
};

TEST_F(RecordCommandsTest, DeletingOneScheduleAsksNothingAndUndoBringsItBack) {
  ScriptedResponder responder;
  Select({0});
  module_->Command(kDeleteCommand);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
  EXPECT_EQ(module_->confirmedDivisions, (std::vector<WPARAM>{1}));
  EXPECT_EQ(module_->alarmUpdates, (std::vector<WPARAM>{1})  /* schedules */);

  module_->Command(kUndoCommand);
  StoredEntry back = StoredEntry::Read(1, first_.key());
  ASSERT_FALSE(back.empty());
  EXPECT_STREQ(back.subject(), "定例会");
  EXPECT_EQ(back.As<ScheduleRecord>()->date, (RecordDate{2024, 9, 2}));
  // One step only: a second undo does nothing more.
  module_->Command(kUndoCommand);
  EXPECT_FALSE(StoredEntry::Read(1, first_.key()).empty());
}

TEST_F(RecordCommandsTest, DeletingTwoAsksFirstAndLeavesNothingToUndo) {
  ScriptedResponder responder;
  Select({0, 1});
  responder.Script({IDCANCEL});
  module_->Command(kDeleteCommand);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, kUndoLost);
  EXPECT_EQ(responder.asked()[0].caption, "警告");
  EXPECT_FALSE(StoredEntry::Read(1, first_.key()).empty());  // cancelled

  responder.Script({IDOK});
  module_->Command(kDeleteCommand);
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
  EXPECT_TRUE(StoredEntry::Read(1, second_.key()).empty());
  module_->Command(kUndoCommand);
  EXPECT_TRUE(StoredEntry::Read(1, first_.key()).empty());
}

TEST_F(RecordCommandsTest, ARefusedDivisionKeepsTheRecord) {
  module_->confirmAnswer = 0;
  Select({1});
  module_->Command(kDeleteCommand);
  EXPECT_FALSE(StoredEntry::Read(1, second_.key()).empty());
  EXPECT_TRUE(module_->alarmUpdates.empty() || module_->alarmUpdates.back() == 0);
}

}  // namespace
