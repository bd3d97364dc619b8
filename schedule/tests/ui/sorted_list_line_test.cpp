// The lines of the schedule screens' to-do lists in a sorting list box: a to-do's line comes
// under one heading of its category or person group, and a device context's text is kept
// readable on its background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/records/record_util.h"
#include "testsupport/new_data_file.h"

namespace {

// Adds to-do lines to a sorting list box through CRecordUtil::AddSortedListLine and compares the
// order of lines and headings that results. The fixture makes a popup host window with the list as
// its child, and Lines() reads the list back from top to bottom. Order and headings are chosen by
// fields of the data preferences, so the heading tests set these before they add a line. The last
// test uses the list's device context alone, for the text colour.
constexpr int kListId = 300;

// The static's initialiser runs on the first call alone, so the window class is registered once
// however many tests build a host.
const char* HostClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnSortedListHost";
    RegisterClassA(&wc);
    return "VrnSortedListHost";
  }();
  return name;
}

class SortedListLine : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_TRUE(host_.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 360, 200, 0, 0));
    // LBS_SORT places each added string by its text, and LBS_HASSTRINGS makes the list keep the
    // strings that GetText reads back.
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_SORT | LBS_HASSTRINGS, CRect(0, 0, 360, 200),
                             &host_, kListId));
  }
  void TearDown() override {
    // Destroying the host destroys the list too, as its child window.
    host_.DestroyWindow();
    NewDataFileTest::TearDown();
  }

  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < list_.GetCount(); ++i) {
      CString text;
      list_.GetText(i, text);
      lines.push_back(static_cast<const char*>(text));
    }
    return lines;
  }

  DataPrefs* prefs_ = nullptr;
  CWnd host_;
  CListBox list_;
  CRecordUtil util_;
};

TEST_F(SortedListLine, OneHeadingAboveTheToDosOfACategory) {
  prefs_->bytes550[0] = 0;        // by category
  prefs_->listSwitches[1] = 1;    // with category headings
  int data[3];
  // The first six characters name the heading: category 2 gives "300002". The heading is a prefix
  // of its lines, so it sorts directly above them.
  util_.AddSortedListLine(&data[0], &list_, "30000210100000000000001 会議の準備", 2, 1);
  util_.AddSortedListLine(&data[1], &list_, "30000110100000000000002 見積書", 1, 1);
  // A second line of category 2 finds its heading present: three lines and two headings make five.
  util_.AddSortedListLine(&data[2], &list_, "30000200100000000000003 議事録", 2, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"300001", "30000110100000000000002 見積書", "300002",
                                               "30000200100000000000003 議事録",
                                               "30000210100000000000001 会議の準備"}));
  EXPECT_EQ(list_.GetItemData(1), reinterpret_cast<DWORD_PTR>(&data[1]));
  EXPECT_EQ(list_.GetItemData(4), reinterpret_cast<DWORD_PTR>(&data[0]));
  // A heading carries no to-do, so its item data is 0.
  EXPECT_EQ(list_.GetItemData(0), 0u);
  SnapshotWindow(host_.m_hWnd, "schedule_todo_lines_by_category");
}

TEST_F(SortedListLine, PersonHeadingsOnlyInThePersonOrder) {
  prefs_->listSwitches[7] = 1;  // person headings
  prefs_->bytes550[0] = 1;      // by priority: no heading at all
  int data = 0;
  util_.AddSortedListLine(&data, &list_, "3100000000", 1, 4);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"3100000000"}));
  prefs_->bytes550[0] = 3;  // by person
  util_.AddSortedListLine(&data, &list_, "30000400000", 1, 4);
  // The line added under the priority order stays, and sorts last because its second character is
  // 1, not 0.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"300004", "30000400000", "3100000000"}));
  prefs_->listSwitches[7] = 0;
  util_.AddSortedListLine(&data, &list_, "30000500000", 1, 5);
  // With the switch off person 5 gets a line but no heading, so the count goes from 3 to 4.
  EXPECT_EQ(list_.GetCount(), 4);
}

TEST_F(SortedListLine, TextIsKeptReadable) {
  HDC dc = GetDC(list_.m_hWnd);
  SetBkColor(dc, RGB(10, 20, 30));
  SetTextColor(dc, RGB(10, 20, 30));
  CRecordUtil::EnsureTextContrast(dc);
  // Text equal to the background is inverted: (10, 20, 30) becomes (245, 235, 225).
  EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30) ^ 0xFFFFFF);
  SetTextColor(dc, RGB(0, 0, 0));
  CRecordUtil::EnsureTextContrast(dc);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  ReleaseDC(list_.m_hWnd, dc);
}

}  // namespace
