// The history page of the entry dialog and its log dialog, driven by messages over a data file
// with today held at 10 June 2026: the year marks and the log entered and saved with the
// address, dates before the first era kept, and a log save failing at any write taking back
// what it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "address/data/tests/loaded_addresses.h"
#include "address/entry/companion_ids.h"
#include "address/entry/entry_ids.h"
#include "address/tests/entry/entry_dialog_fixture.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/stored_addresses.h"
#include "testsupport/write_faults.h"
#include "util/list_ctrl_ex.h"
#include "util/records/history_record.h"
#include "util/records/prefs_tables.h"

namespace {

using Entry = std::tuple<int, int, int, std::string, std::string>;  // date, item, content

// The helpers work the page as a user does, by notifications, typed text and clicks, and check it
// from two sides. AddLog clears the selection and calls EditLog, which opens the log dialog and
// runs the given steps inside it. LogRows reads what the list shows, while Stored reads what the
// data file holds once the entry dialog has saved. StoreLog writes entries directly, so a test can
// start from a known log.
class HistoryPageTest : public AddressEntryTest {
 protected:
  // Opens the log dialog on the selected row (or none), lets `steps` act in it.
  static void EditLog(CHistoryPage& page, const std::function<void(HWND)>& steps) {
    // The script has to exist before the double-click is sent, because its steps act while the log
    // dialog is open. Done() then catches a dialog that didn't open, whose expectations would
    // otherwise be skipped silently.
    ModalScript script({[&] {
      HWND dialog = FindDialog("慶弔記録の入力");
      ASSERT_NE(dialog, HWND(0));
      steps(dialog);
    }});
    // A plain NMHDR carries no row number, so the page has to take the row from the selection.
    // Callers therefore set the selection first.
    NMHDR click{::GetDlgItem(page.m_hWnd, IDC_LOG_LIST), IDC_LOG_LIST, NM_DBLCLK};
    page.SendMessage(WM_NOTIFY, IDC_LOG_LIST, LPARAM(&click));
    EXPECT_TRUE(script.Done());
  }
  static void AddLog(CHistoryPage& page, const char* item, const char* content, const char* date) {
    // No row has the index -1, so this clears every selection, and the dialog opens for a new
    // entry instead of an existing one.
    SelectRow(page, -1);
    EditLog(page, [&](HWND dialog) {
      TypeInto(dialog, IDC_LOG_ITEM, item);
      TypeInto(dialog, IDC_LOG_CONTENT, content);
      TypeInto(dialog, IDC_LOG_DATE, date);
      ClickControl(dialog, IDC_LOG_ADD);
    });
  }
  static void SelectRow(CHistoryPage& page, int row) {
    HWND list = ::GetDlgItem(page.m_hWnd, IDC_LOG_LIST);
    LVITEMA state{};
    // The mask limits the change to the selected bit. The loop visits all rows and clears those
    // that don't match, so a row selected earlier can't remain selected beside the new one.
    state.stateMask = LVIS_SELECTED;
    for (int i = 0; i < int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++i) {
      state.state = i == row ? LVIS_SELECTED : 0;
      ::SendMessageA(list, LVM_SETITEMSTATE, WPARAM(i), LPARAM(&state));
    }
  }
  static std::vector<std::string> LogRows(const CHistoryPage& page) {
    HWND list = ::GetDlgItem(page.m_hWnd, IDC_LOG_LIST);
    std::vector<std::string> rows;
    for (int i = 0; i < int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++i)
      rows.push_back(ListCellText(list, i, 0, 64) + "|" + ListCellText(list, i, 1, 64) + "|" + ListCellText(list, i, 2, 64));
    return rows;
  }
  // A multiset ignores the order in which rows are stored but still counts duplicates, so an entry
  // written twice makes a comparison fail. The filter on kLogEntry is needed because the year
  // marks are history rows of the same address too.
  static std::multiset<Entry> Stored(RecKey address) {
    std::multiset<Entry> entries;
    for (const HistoryRecord& row : StoredHistory(address, kLogEntry)) {
      const LogEntryBody log = LogOf(row);
      entries.insert({log.date.year, log.date.month, log.date.day, log.item, log.content});
    }
    return entries;
  }
  static void StoreLog(RecKey address, const Entry& entry) {
    HistoryRecord row{};
    std::memcpy(&row.addressKey, &address, sizeof address);
    row.entryKind = kLogEntry;
    LogEntryBody log{};
    log.date = {int16_t(std::get<0>(entry)), int16_t(std::get<1>(entry)), int16_t(std::get<2>(entry))};
    std::strcpy(log.item, std::get<3>(entry).c_str());
    std::strcpy(log.content, std::get<4>(entry).c_str());
    SetLog(row, log);
    // The key is made for the owning address and placed in the row before the write, since
    // WriteDBRecord takes the finished bytes.
    ASSERT_TRUE(MakeNewRecKey(kHistoryType, &row.key, 0, &address, nullptr));
    ASSERT_EQ(WriteDBRecord(kHistoryType, &row, sizeof row), kRecordDone);
  }
};

TEST_F(HistoryPageTest, MarksAndLogEntriesAreEnteredAndSavedWithTheAddress) {
  // An item without a name of its own is "その他" from the sixth on.
  std::memset(CurrentDataPrefs()->greetingNames[7], 0, sizeof CurrentDataPrefs()->greetingNames[7]);
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    Type(d, IDC_NAME_EDIT, "山田太郎");
    ShowTab(d, 3);
    CHistoryPage& page = d.HistoryPage();
    ASSERT_TRUE(page.IsWindowVisible());
    // The page shows three years with the current one in the middle: with today in 2026 the
    // headers run from 2025 to 2027, and it can't be moved further on from there.
    EXPECT_EQ(TextOf(page, int(kYearHeaders[0])), "2025");
    EXPECT_EQ(TextOf(page, int(kYearHeaders[2])), "2027");
    EXPECT_FALSE(Enabled(page, IDC_YEARS_ON));
    EXPECT_EQ(TextOf(page, int(kHistoryRowLabels[7])), "その他");
    // Item 1 of 2026: received twice is the mourning mark; issued once.
    for (int i = 0; i < 2; ++i) Click(page, int(kMarkButtons[0][2]));
    // The columns go in pairs of received and issued for each year shown, so with 2025 first, 2
    // and 3 belong to 2026 and 4 to 2027. A button steps from blank to marked to mourning and back
    // to blank.
    Click(page, int(kMarkButtons[0][3]));
    EXPECT_EQ(TextOf(page, int(kMarkButtons[0][2])), "喪");
    EXPECT_EQ(TextOf(page, int(kMarkButtons[0][3])), "出");
    // Three clicks bring a mark back to blank.
    for (int i = 0; i < 3; ++i) Click(page, int(kMarkButtons[1][4]));
    EXPECT_EQ(TextOf(page, int(kMarkButtons[1][4])), "　");
    // Two steps back move the first year from 2025 to 2023, the earliest the page offers. Column 0
    // now belongs to 2023.
    Click(page, IDC_YEARS_BACK);
    Click(page, IDC_YEARS_BACK);
    EXPECT_EQ(TextOf(page, int(kYearHeaders[0])), "2023");
    EXPECT_FALSE(Enabled(page, IDC_YEARS_BACK));
    Click(page, int(kMarkButtons[7][0]));  // item 8 of 2023, received
    // One step on makes 2024 the first year, so the mark just set for 2023 is out of view when the
    // dialog is saved. It must be stored all the same.
    Click(page, IDC_YEARS_ON);
    AddLog(page, "入社祝", "時計", "2024.4.1");
    // Without its century: "20" below "80", "19" from there.
    AddLog(page, "結婚祝", "食器", "05.3.3");
    AddLog(page, "香典", "", "99.1.2");
    AddLog(page, "古記録", "書状", "1860.1.1");
    // Rows stay in the order of entry, not of date, and dates are shown with two digits for month
    // and day whatever was typed. Empty content leaves an empty middle cell.
    EXPECT_EQ(LogRows(page), (std::vector<std::string>{"入社祝|時計|2024.04.01", "結婚祝|食器|2005.03.03",
                                                       "香典||1999.01.02", "古記録|書状|1860.01.01"}));
    SnapshotWindow(d.m_hWnd, "address_entry_history");
    // The dialog on the early entry shows its date, so that saving from it keeps the date.
    SelectRow(page, 3);
    EditLog(page, [&](HWND log) {
      EXPECT_EQ(ControlText(log, IDC_LOG_DATE), "1860.01.01");
      SnapshotWindow(log, "address_log_entry_dialog");
      TypeInto(log, IDC_LOG_CONTENT, "古書状");
      ClickControl(log, IDC_LOG_CHANGE);
    });
    EXPECT_EQ(LogRows(page)[3], "古記録|古書状|1860.01.01");
    Click(d, IDOK);
  });
  const AddressRecord address = LoadedRecords().at(0);
  EXPECT_EQ(Stored(address.key), (std::multiset<Entry>{{2024, 4, 1, "入社祝", "時計"},
                                                      {2005, 3, 3, "結婚祝", "食器"},
                                                      {1999, 1, 2, "香典", ""},
                                                      {1860, 1, 1, "古記録", "古書状"}}));
  const std::vector<HistoryRecord> rows = StoredHistory(address.key, kIssueHistoryRow);
  // Marks were left in 2026 and 2023, which makes two rows. The 2027 mark was clicked back to
  // blank and must not produce a row of its own.
  ASSERT_EQ(rows.size(), 2u) << "rows with marks only";
  for (const HistoryRecord& row : rows) {
    const IssueHistoryBody body = IssueOf(row);
    if (body.year == 2026) {
      EXPECT_EQ(body.marks[0].received, kMourningMark);
      EXPECT_EQ(body.marks[0].issued, kMarked);
      EXPECT_EQ(body.marks[1].received, kNoMark);
    } else {
      EXPECT_EQ(body.year, 2023);
      EXPECT_EQ(body.marks[7].received, kMarked);
    }
  }
}

// Each round repeats the same edit and lets the nth write to "reki4" fail, with n rising by one.
// The first round in which the fault doesn't fire has got past the last write, so it ends the
// loop, and every write before it has failed once.
TEST_F(HistoryPageTest, ALogSaveThatFailsAtAnyWriteLeavesTheStoredLogWhole) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  const RecKey address = records[0].key;
  const std::multiset<Entry> before = {{2020, 1, 1, "出産祝", "服"}, {2021, 2, 2, "入学祝", "鞄"},
                                       {2022, 3, 3, "快気祝", "菓子"}};
  const std::multiset<Entry> after = {{2020, 1, 1, "出産祝", "産着"}, {2022, 3, 3, "快気祝", "菓子"},
                                      {2026, 5, 5, "新築祝", "花"}};
  bool failed = false, saved = false;
  for (int nth = 1; nth <= 200 && !saved; ++nth) {
    // The rounds share one data file, so the log is reset to the three starting entries before
    // each of them.
    for (const HistoryRecord& row : StoredHistory(address, kLogEntry)) ASSERT_NE(DeleteDBRecord(kHistoryType, &row.key), kDeleteFailed);
    for (const Entry& entry : before) StoreLog(address, entry);
    CAdrsEntryDlg dialog;
    OpenOnRows(dialog, 0);
    bool fired = false;
    Run(dialog, [&](CAdrsEntryDlg& d) {
      ShowTab(d, 3);
      CHistoryPage& page = d.HistoryPage();
      // The order of the loaded rows is not assumed: the rows to change and delete are found by
      // the item text at their start.
      ASSERT_EQ(LogRows(page).size(), 3u);
      // Change the first, delete the second, add one.
      for (int row = 0; row < 3; ++row)
        if (LogRows(page)[size_t(row)].rfind("出産祝", 0) == 0) SelectRow(page, row);
      EditLog(page, [](HWND log) {
        TypeInto(log, IDC_LOG_CONTENT, "産着");
        ClickControl(log, IDC_LOG_CHANGE);
      });
      for (int row = 0; row < 3; ++row)
        if (LogRows(page)[size_t(row)].rfind("入学祝", 0) == 0) SelectRow(page, row);
      EditLog(page, [](HWND log) { ClickControl(log, IDC_LOG_DELETE); });
      AddLog(page, "新築祝", "花", "2026.5.5");
      {
        // The fault covers just the click on OK. It has to be gone before the stored log is read
        // or the dialog cancelled, and Fired() must be read while it still exists.
        FailingWrite fault({"reki4"}, nth);
        Click(d, IDOK);
        fired = fault.Fired();
      }
      // A failed save can leave the entry dialog open, and it is then cancelled so that Run can
      // return. After a good save the window is gone and there is nothing to click.
      if (::IsWindow(d.m_hWnd) && FindDialog("住所録") != 0) Click(d, IDCANCEL);
    });
    const std::multiset<Entry> stored = Stored(address);
    if (fired) {
      failed = true;
      EXPECT_EQ(stored, before) << "write " << nth << " failed: the log is as it was";
    } else {
      saved = true;
      EXPECT_EQ(stored, after) << "no write failed";
    }
  }
  // Both flags are needed: without a failure the rollback would not have been tested, and without
  // a save the loop would have ended at its limit of 200 rounds.
  EXPECT_TRUE(failed);
  EXPECT_TRUE(saved);
}

}  // namespace
