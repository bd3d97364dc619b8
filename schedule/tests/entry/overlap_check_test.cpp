// The schedule page's overlap warning: a table of new spans against a stored 10:00 to 11:00
// entry, where spans that only touch pass and overlapping ones list the other entry; the
// warning's Cancel keeps the entry unsaved, and a changed entry is not warned about itself.
#include <gtest/gtest.h>

#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/entry/overlap_check.h"
#include "schedule/tests/entry/entry_test_support.h"
#include "schedule/view/warning_dlg.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/schedule_records.h"

namespace {

class OverlapCheck : public EntryDialogTest {
 protected:
  void SetUp() override {
    EntryDialogTest::SetUp();
    static_cast<DataPrefs*>(GetDataPrefsPtr())->overlapCheck = 1;
    stored_ = WriteNewEntry(kScheduleType, {2000, 12, 5}, "会議");
    ASSERT_FALSE(stored_.empty());
    ScheduleRecord* r = stored_.As<ScheduleRecord>();
    r->startTime = {10, 0};
    r->endTime = {11, 0};
    ASSERT_EQ(RewriteDBRecord(kScheduleType, stored_.data(), stored_.size()), kRecordDone);
  }

  StoredEntry stored_;
};

struct SpanCase {
  int fromHour, fromMinute, toHour, toMinute;
  const char* lines;
};

const SpanCase kSpans[] = {
    {9, 0, 10, 0, ""},     // ends when the other starts
    {11, 0, 12, 0, ""},    // starts when the other ends
    {8, 0, 9, 30, ""},
    {9, 30, 10, 30, "2000.12.5 10:00～11:00 の 会議 と\r\n"},
    {10, 15, 10, 45, "2000.12.5 10:00～11:00 の 会議 と\r\n"},
    {9, 0, 12, 0, "2000.12.5 10:00～11:00 の 会議 と\r\n"},
    {10, 59, 11, 0, "2000.12.5 10:00～11:00 の 会議 と\r\n"},
};

TEST_F(OverlapCheck, TouchingSpansPassAndOverlappingOnesAreListed) {
  for (const SpanCase& c : kSpans) {
    SCOPED_TRACE(testing::Message() << c.fromHour << ":" << c.fromMinute << "-" << c.toHour << ":" << c.toMinute);
    OverlapQuery query{{2000, 12, 5}, {uint16_t(c.fromHour), uint16_t(c.fromMinute)},
                       {uint16_t(c.toHour), uint16_t(c.toMinute)}};
    EXPECT_EQ(Text(FindOverlaps(query)), c.lines);
    // The entry itself, being changed, and another day are never listed.
    query.edited = &stored_;
    EXPECT_EQ(Text(FindOverlaps(query)), "");
    query.edited = nullptr;
    query.day = {2000, 12, 6};
    EXPECT_EQ(Text(FindOverlaps(query)), "");
  }
}

TEST_F(OverlapCheck, TheWarningsCancelKeepsTheDialogOpenAndOkSaves) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    std::string warned;
    CScheduleEntryDlg dialog(kScheduleType, 0, CTime(2000, 12, 5, 9, 30, 0), CTime(2000, 12, 5, 10, 30, 0));
    ModalScript script({[&] {
      // The warning runs inside the click on OK: its step is made before.
      ModalScript inner({[&] {
        HWND warning = FindDialog("警告");
        ASSERT_NE(warning, 0u);
        warned = ControlText(warning, IDC_WARNING_TEXT);
        if (answer == IDCANCEL) SnapshotWindow(warning, "entry_overlap_warning");
        ClickControl(warning, answer);
      }});
      Type(dialog.SchedulePage(), IDC_ENTRY_SUBJECT, "来客");
      Confirm(dialog);
      EXPECT_TRUE(inner.Done());
    }});
    INT_PTR result = dialog.DoModal();
    // The box's edit gives the text back with its line break as CR LF.
    EXPECT_EQ(warned, "2000.12.5 10:00～11:00 の 会議 と\r\n重複しています。");
    EXPECT_EQ(result, answer);
    EXPECT_EQ(AllEntriesOf(kScheduleType).size(), answer == IDOK ? 2u : 1u);
    TearDown();
    SetUp();
  }
}

}  // namespace
