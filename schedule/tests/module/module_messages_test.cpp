// The private messages the module answers, each with its block: a table of requests and the
// answers they must give, on a data file of known records and a screen with a record list.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/records/link_list.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "util/main_frame_requests.h"

namespace {

class ModuleMessagesTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    early_ = WriteEntry(1, {2024, 4, 1}, "朝会", {9, 0}, {9, 30});
    late_ = WriteEntry(1, {2024, 4, 20}, "棚卸し");
    outside_ = WriteEntry(1, {2024, 6, 1}, "六月の予定");
    period_ = WriteEntry(2, {2024, 4, 5}, "研修");
    todo_ = WriteEntry(3, {2024, 4, 2}, "見積書");
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->SetCurrentDate(2024, 4, 1);
    // View 0 leaves the to-do panel hidden, which the to-do row of the answer table relies on.
    module_->ShowScheduleView(0);
    list_ = module_->AddRecordList(module_->VisiblePanel(), true);
    module_->AddLine(list_, LineOf(early_), early_);
    module_->AddLine(list_, LineOf(late_), late_);
    module_->AddLine(list_, LineOf(period_), period_);
  }
  void TearDown() override {
    // The module goes first, while the data file it works on is still set up.
    module_.reset();
    NewDataFileTest::TearDown();
  }

  // The serials of a key list's keys; the list is freed.
  std::vector<uint32_t> Keys(LRESULT list) {
    std::vector<uint32_t> serials;
    for (const RecKey& key : ReadKeyList(HGLOBAL(list))) serials.push_back(key.word[1]);
    // An answer of 0 means no list, so there is no handle to free. Any other answer is a global
    // block that the caller must release.
    if (list != 0) GlobalFree(HGLOBAL(list));
    return serials;
  }
  // Takes the same key word that Keys collects, so expected and answered serials compare directly.
  static uint32_t S(const StoredEntry& entry) { return entry.key().word[1]; }

  StoredEntry early_, late_, outside_, period_, todo_;
  std::unique_ptr<HostedModule> module_;
  HWND list_ = 0;
};

// Runs each row against the same screen, so a row must not change the selection, the date or the
// view that later rows count on. Rows expecting keys compare whole vectors, so the order of the
// keys matters as well as which are present.
TEST_F(ModuleMessagesTest, EachMessageGivesItsAnswer) {
  // Each range is a pair of 32-bit times, first day and last day, both at midnight. The latest, 31
  // December 2031, is about 1.96 billion seconds and still fits a signed 32-bit value. The table
  // keeps only the addresses, so the arrays must outlive the loop.
  int32_t april[2] = {int32_t(CTime(2024, 4, 1, 0, 0, 0).GetTime()), int32_t(CTime(2024, 4, 30, 0, 0, 0).GetTime())};
  int32_t wholeRange[2] = {int32_t(CTime(1988, 1, 1, 0, 0, 0).GetTime()), int32_t(CTime(2031, 12, 31, 0, 0, 0).GetTime())};
  SendMessageA(list_, LB_SETSEL, TRUE, 1);
  SetFocus(list_);

  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::function<void(LRESULT)> check;
  };
  // For the two key list messages the high word of wParam picks schedules (1) or to-dos (2), and a
  // low word of 3 turns schedules into period schedules: MAKEWPARAM(3, 1) is 0x10003. outside_, on
  // 1 June, separates the April range from the whole one.
  const Case kCases[] = {
      {"current date", WM_MODULE_GETDATEKEY, 0, 0,
       [](LRESULT r) { EXPECT_EQ(time_t(r), CTime(2024, 4, 1, 0, 0, 0).GetTime()); }},
      {"schedules of April", WM_MODULE_SENDRANGEDATA, MAKEWPARAM(0, 1), LPARAM(april),
       [&](LRESULT r) { EXPECT_EQ(Keys(r), (std::vector<uint32_t>{S(early_), S(late_)})); }},
      {"every schedule of the years", WM_MODULE_SENDRANGEDATA, MAKEWPARAM(0, 1), LPARAM(wholeRange),
       [&](LRESULT r) { EXPECT_EQ(Keys(r), (std::vector<uint32_t>{S(early_), S(late_), S(outside_)})); }},
      {"period schedules of April", WM_MODULE_SENDRANGEDATA, MAKEWPARAM(3, 1), LPARAM(april),
       [&](LRESULT r) { EXPECT_EQ(Keys(r), (std::vector<uint32_t>{S(period_)})); }},
      {"to-dos of April", WM_MODULE_SENDRANGEDATA, MAKEWPARAM(0, 2), LPARAM(april),
       [&](LRESULT r) { EXPECT_EQ(Keys(r), (std::vector<uint32_t>{S(todo_)})); }},
      {"no range", WM_MODULE_SENDRANGEDATA, MAKEWPARAM(0, 1), 0, [](LRESULT r) { EXPECT_EQ(r, 0); }},
      {"selected schedules", WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 1), 1,
       [&](LRESULT r) { EXPECT_EQ(Keys(r), (std::vector<uint32_t>{S(late_)})); }},
      {"selected periods: none, so no list", WM_MODULE_GETSENDDATA, MAKEWPARAM(3, 1), 1,
       [](LRESULT r) { EXPECT_EQ(r, 0); }},
      {"marked schedules: none", WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 1), 3, [](LRESULT r) { EXPECT_EQ(r, 0); }},
      {"scope 0", WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 1), 0, [](LRESULT r) { EXPECT_EQ(r, 0); }},
      {"to-dos while the to-do panel is hidden", WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 2), 1,
       [](LRESULT r) { EXPECT_EQ(r, 0); }},
      {"holiday masks of a year outside the table", WM_MODULE_GETHOLIDAYMASKS, 2033, 0,
       [](LRESULT r) { EXPECT_EQ(r, 0); }},
      {"link of nothing", WM_MODULE_GETLINKSOURCE, 0, 0, [](LRESULT r) { EXPECT_EQ(r, 0); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    c.check(module_->Send(c.message, c.wParam, c.lParam));
  }
}

TEST_F(ModuleMessagesTest, TheLinkSourceIsTheOneSelectedRecordAndNothingElse) {
  LinkRecord link{};
  // Values no record here has, so the zeros expected below show that the block is cleared even
  // when the answer is 0.
  link.targetType = 77;
  link.targetKey = {7, 7};
  SetFocus(list_);
  EXPECT_EQ(module_->Send(WM_MODULE_GETLINKSOURCE, WPARAM(&link)), 0);  // nothing selected
  EXPECT_EQ(link.targetType, 0);
  EXPECT_EQ(link.targetKey.word[1], 0u);
  SendMessageA(list_, LB_SETSEL, TRUE, 0);
  SendMessageA(list_, LB_SETSEL, TRUE, 2);
  EXPECT_EQ(module_->Send(WM_MODULE_GETLINKSOURCE, WPARAM(&link)), 0);  // two lines
  SendMessageA(list_, LB_SETSEL, FALSE, 0);
  EXPECT_EQ(module_->Send(WM_MODULE_GETLINKSOURCE, WPARAM(&link)), 1);
  EXPECT_EQ(link.targetType, 2);
  EXPECT_TRUE(SameKey(link.targetKey, period_.key()));
}

TEST_F(ModuleMessagesTest, HolidayMasksCarryTheYearsDaysOffAndRules) {
  // One mask for each month, with bit n standing for day n + 1: the 7th is bit 6 and the 28th is
  // bit 27.
  DWORD masks[12];
  // The byte 0xAB has bit 1 set and bit 6 clear, the opposite of what is expected of the 2nd and
  // the 7th, so those checks cannot pass on a block left unwritten.
  std::memset(masks, 0xAB, sizeof masks);
  ASSERT_EQ(module_->Send(WM_MODULE_GETHOLIDAYMASKS, 2024, LPARAM(masks)), 1);
  // New Year's Day and the Sundays of January 2024 (7, 14, 21, 28) are days off.
  EXPECT_TRUE(masks[0] & (1u << 0));
  EXPECT_TRUE(masks[0] & (1u << 6));
  EXPECT_TRUE(masks[0] & (1u << 27));
  EXPECT_FALSE(masks[0] & (1u << 1));
  DWORD untouched[12];
  // A refused year must leave the caller's block as it was, byte for byte.
  std::memset(untouched, 0xAB, sizeof untouched);
  std::memcpy(masks, untouched, sizeof masks);
  EXPECT_EQ(module_->Send(WM_MODULE_GETHOLIDAYMASKS, 1986, LPARAM(masks)), 0);
  EXPECT_EQ(std::memcmp(masks, untouched, sizeof masks), 0);
}

TEST_F(ModuleMessagesTest, ShowAndFindSwitchTheScreenForTheRecord) {
  void* prefs = GetDataPrefsPtr();
  // A schedule shown from the year calendar opens the day schedule on its date.
  module_->ShowScheduleView(4);
  RecKey key = late_.key();
  // The answer is 0 even for a record that exists, so the effect is read from the preferences and
  // the current date.
  EXPECT_EQ(module_->Send(WM_MODULE_SHOWRECORD, 1, LPARAM(&key)), 0);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kScheduleView), 0);
  EXPECT_EQ(module_->CurrentDate(), CTime(2024, 4, 20, 0, 0, 0).GetTime());
  // A period schedule keeps the year calendar.
  module_->ShowScheduleView(4);
  key = period_.key();
  module_->Send(WM_MODULE_SHOWRECORD, 2, LPARAM(&key));
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kScheduleView), 4);
  EXPECT_EQ(module_->CurrentDate(), CTime(2024, 4, 5, 0, 0, 0).GetTime());
  // An overdue to-do: the overdue view, every kind and category.
  WritePrefs(prefs, screen_prefs::kToDoKindFilter, 2);
  WritePrefs(prefs, screen_prefs::kToDoCategoryFilter, 5);
  key = todo_.key();
  module_->Send(WM_MODULE_SHOWRECORD, 3, LPARAM(&key));
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoView), 3);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoKindFilter), 0);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoCategoryFilter), -1);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kActiveFunction), kToDoFunction);
  // A key no record has still switches the screen.
  RecKey missing{0, 999999};
  module_->ShowScheduleView(1);
  module_->Send(WM_MODULE_SHOWRECORD, 1, LPARAM(&missing));
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kScheduleView), 1);

  // The find message: a date for the schedule view, a category for the to-dos.
  module_->Send(WM_MODULE_FINDBYNAME, 1, LPARAM(CTime(2025, 7, 7, 15, 0, 0).GetTime()));
  EXPECT_EQ(module_->CurrentDate(), CTime(2025, 7, 7, 0, 0, 0).GetTime());
  module_->Send(WM_MODULE_FINDBYNAME, 2, -1);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoCategoryFilter), -1);
  module_->Send(WM_MODULE_FINDBYNAME, 2, 12);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoCategoryFilter), 12);
  // The link target dialog cancelled: no target is chosen.
  LinkRecord link{};
  link.targetType = 1;
  // The script must be in place before the message is sent, since Send returns only after the
  // modal dialog closes. Done() then confirms that the dialog really opened, which an answer of 0
  // alone would not show.
  ModalScript cancel({[] { ClickControl(FindDialog("ﾘﾝｸの設定"), IDCANCEL); }});
  EXPECT_EQ(module_->Send(WM_MODULE_EDITLINK, WPARAM(&link), 0), 0);
  EXPECT_TRUE(cancel.Done());
  EXPECT_EQ(link.targetKey.word[1], 0u);
}

}  // namespace
