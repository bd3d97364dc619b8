// The schedule dialogs' combo boxes: the categories' own colours listed once before the basic
// ones, categories of a registration target, groups whose change the main window confirms, the
// servers offered as registration targets (never one that was not synchronised), and the input
// method opened on focus and closed when it leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/input_method.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/category_combo.h"
#include "schedule/view/color_combos.h"
#include "schedule/view/group_combos.h"
#include "util/combo/local_group_combo.h"
#include "util/controls/ime_controls.h"
#include "schedule/view/view_messages.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"

namespace {

// Fills the combo boxes of the schedule dialogs from the data preferences and checks their lines,
// item data, selection and enabled state, and the input method's state as the focus moves. The
// helpers here build the records, and each is put into the preferences as a global memory handle
// with its count beside it. A test then creates a plain window and attaches the control under test
// with Make, so whatever the control reads while being attached must be set before. The host frame
// records the messages sent to it and gives scripted answers.
template <typename Entry>
HGLOBAL Block(const std::vector<Entry>& entries) {
  // The extra byte keeps the size above zero for an empty list, as a movable block of size 0 has
  // no memory to lock.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entries.size() * sizeof(Entry) + 1);
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(Entry));
  GlobalUnlock(block);
  return block;
}

// Fields not passed in stay zero. The group combo is expected to list a division only with state 0
// and a nonzero onServer.
DivisionInf Division(DWORD key, const char* name, uint16_t state, uint8_t shown) {
  DivisionInf division{};
  division.key = key;
  std::strcpy(division.name, name);
  division.state = state;
  division.onServer = shown;
  return division;
}

// A lastSync of 0 stands for a server never synchronised, and a nonzero state for one that is not
// to be offered.
ServerInf Server(DWORD number, const char* name, int32_t lastSync, uint16_t state = 0) {
  ServerInf server{};
  server.number = number;
  std::strcpy(server.name, name);
  server.lastSync = lastSync;
  server.state = state;
  return server;
}

class ComboBoxes : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    host_ = std::make_unique<RecordingViewHost>(420, 260);
  }
  void TearDown() override {
    // A test's control objects are gone by now and may have taken their windows with them, so each
    // handle is checked first. The host goes last, as the parent.
    for (HWND window : made_)
      if (IsWindow(window)) ::DestroyWindow(window);
    host_.reset();
    NewDataFileTest::TearDown();
  }
  // Makes a combo box window and subclasses it with `control`.
  void Make(CWnd* control, DWORD style, int x, int y, int width = 180) {
    // The child id grows with the number of windows made: the first gets 500, the next 501. The
    // edits made directly in a test use 520 and 521.
    HWND window = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | style, x, y, width,
                                  200, host_->frame.m_hWnd, HMENU(500 + made_.size()), 0, nullptr);
    ASSERT_TRUE(control->SubclassWindow(window));
    made_.push_back(window);
  }
  // The colour of a line is its item data, so this serves colour lists and category lists alike.
  std::vector<COLORREF> Colours(CComboBox& combo) {
    std::vector<COLORREF> colours;
    for (int i = 0; i < combo.GetCount(); ++i) colours.push_back(COLORREF(combo.GetItemData(i)));
    return colours;
  }
  std::vector<std::string> Lines(CComboBox& combo) {
    std::vector<std::string> lines;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, text);
      lines.push_back(Text(text));
    }
    return lines;
  }

  DataPrefs* prefs_ = nullptr;
  std::unique_ptr<RecordingViewHost> host_;
  // The windows made; their objects are the tests' own.
  std::vector<HWND> made_;
};

TEST_F(ComboBoxes, CategoryColoursComeOnceBeforeTheBasicOnes) {
  SetCategories(1, {Category(1, "会議", 0x123456), Category(2, "外出", 0x0000FF)});
  SetCategories(3, {Category(1, "仕事", 0x123456), Category(2, "私用", 0x654321)});
  CCategoryColorCombo colours;
  Make(&colours, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 10, 10);
  // 0x123456 is used by both kinds of category but listed once. 0x0000FF, the colour of 外出, is not
  // put in front, as it is one of the basic colours.
  std::vector<COLORREF> expected{0x123456, 0x654321};
  expected.insert(expected.end(), kBasicColours, kBasicColours + kBasicColourCount);
  EXPECT_EQ(Colours(colours), expected);
  colours.AddColor(0x0000FF);  // listed already
  colours.AddColor(0xABCDEF);
  EXPECT_EQ(Colours(colours).size(), expected.size() + 1);
  // A new colour goes to the front and moves the others down, so 0x654321, at index 1 before, is
  // selected at index 2 below.
  EXPECT_EQ(Colours(colours).front(), 0xABCDEFu);
  colours.SelectColor(0x654321);
  EXPECT_EQ(colours.GetCurSel(), 2);
}

TEST_F(ComboBoxes, CategoriesOfATargetLocalOnesOrAll) {
  // The top byte of a category id is its registration target: 0x02000007 belongs to target 2, and
  // ids 1 and 2 have a zero there and are local.
  SetCategories(1, {Category(1, "会議", RGB(0, 0, 255)), Category(0x02000007, "本社会議", RGB(0, 128, 0)),
                    Category(0x03000008, "支社会議", RGB(128, 0, 0)), Category(2, "外出", RGB(255, 128, 0))});
  CCategoryCombo categories;
  // The kind is set before Make, because attaching the window fills the list: the local categories
  // are there without a call of Fill.
  categories.m_kind = 1;
  Make(&categories, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 10);
  EXPECT_EQ(Lines(categories), (std::vector<std::string>{"会議", "外出"}));
  // The second argument chooses the filter: 1 takes the target given third, here 2, and the 2 used
  // further down takes every category in stored order.
  categories.Fill(1, 1, 2);
  EXPECT_EQ(Lines(categories), std::vector<std::string>{"本社会議"});
  EXPECT_EQ(Colours(categories), std::vector<COLORREF>{RGB(0, 128, 0)});
  categories.Fill(1, 2, 0);
  EXPECT_EQ(Lines(categories), (std::vector<std::string>{"会議", "本社会議", "支社会議", "外出"}));
  // The result is a line index, not an id: 0x03000008 is the third line of the full list.
  EXPECT_EQ(categories.FindCategory(0x03000008), 2);
  EXPECT_EQ(categories.FindCategory(99), -1);
  categories.SetCurSel(1);
  SnapshotWindow(host_->frame.m_hWnd, "schedule_category_combo");
}

TEST_F(ComboBoxes, GroupsInUseAreListedAndTheirChangeIsConfirmed) {
  prefs_->divisions = Block<DivisionInf>({Division(3, "営業部", 0, 1), Division(4, "解散した部", 1, 1),
                                          Division(5, "隠した部", 0, 0), Division(6, "開発部", 0, 1)});
  prefs_->divisionCount = 4;
  CGroupCombo groups;
  Make(&groups, CBS_DROPDOWNLIST | CBS_HASSTRINGS, 10, 10);
  EXPECT_EQ(Lines(groups), (std::vector<std::string>{"営業部", "開発部"}));
  EXPECT_EQ(groups.GetGroupAt(1), 6u);
  // An index past the last line gives 0, which stands for no group.
  EXPECT_EQ(groups.GetGroupAt(5), 0u);
  groups.SelectGroup(6);
  EXPECT_EQ(groups.GetCurSel(), 1);
  // The argument is the group in force before. The frame is asked with the new group in wParam and
  // the old one in lParam, and its answer decides the result.
  EXPECT_EQ(groups.ConfirmSelection(3), 6u);
  EXPECT_EQ(host_->frame.sent.back().message, WM_MAIN_CONFIRMGROUP);
  EXPECT_EQ(host_->frame.sent.back().wParam, 6u);
  EXPECT_EQ(host_->frame.sent.back().lParam, 3);
  EXPECT_EQ(groups.ConfirmSelection(6), 6u);
  EXPECT_EQ(host_->frame.sent.back().lParam, 0);  // unchanged: no previous group
  // An answer of 0 from the frame refuses the change, and ConfirmSelection passes the 0 on.
  host_->frame.groupAnswer = 0;
  EXPECT_EQ(groups.ConfirmSelection(3), 0u);
  // A group that is not listed clears the selection instead of leaving the old one.
  groups.SelectGroup(42);
  EXPECT_EQ(groups.GetCurSel(), -1);
}

TEST_F(ComboBoxes, OnlySynchronisedServersAreRegistrationTargets) {
  // The combo takes the server id from the frame in its constructor, so it must be set before
  // targets is made.
  host_->frame.serverId = 7;
  // Only the first server qualifies: the second has no synchronisation time, the third has state 1
  // and the fourth has number 0, the value that stands for the local target. The name is shown up
  // to its tilde.
  prefs_->servers = Block<ServerInf>({Server(1, "本社~main", 1700000000), Server(2, "未同期", 0),
                                      Server(3, "外した", 1700000000, 1), Server(0, "番号なし", 1700000000)});
  prefs_->serverCount = 4;
  CLocalGroupCombo targets(ViewFrameWindow());
  EXPECT_EQ(targets.m_serverId, 7);
  Make(&targets, CBS_DROPDOWNLIST | CBS_HASSTRINGS, 10, 10);
  targets.Fill();
  EXPECT_EQ(Lines(targets), (std::vector<std::string>{"ﾛｰｶﾙ", "本社"}));
  EXPECT_TRUE(targets.IsWindowEnabled());
  EXPECT_EQ(targets.GetSelectedGroup(), 0);
  targets.SetCurSel(1);
  // The value is the server's number, not the line index; both happen to be 1 here.
  EXPECT_EQ(targets.GetSelectedGroup(), 1);
  EXPECT_EQ(targets.m_selectedTarget, 1);
  // Without a synchronised server only the local target is there, and nothing to choose.
  prefs_->serverCount = 2;
  // The preferences hold just the handle, so the old block is freed before the handle is
  // overwritten.
  GlobalFree(prefs_->servers);
  prefs_->servers = Block<ServerInf>({Server(2, "未同期", 0), Server(3, "外した", 1700000000, 1)});
  targets.Fill();
  EXPECT_EQ(Lines(targets), std::vector<std::string>{"ﾛｰｶﾙ"});
  // With the local target as the only line the combo is disabled.
  EXPECT_FALSE(targets.IsWindowEnabled());
}

// The context borrowed from the window is released before the state is returned.
bool InputMethodOpen(HWND window) {
  HIMC context = ImmGetContext(window);
  BOOL open = ImmGetOpenStatus(context);
  ImmReleaseContext(window, context);
  return open != FALSE;
}

TEST_F(ComboBoxes, TheInputMethodOpensOnFocusAndClosesWhenItLeaves) {
  CImeEdit subject;
  HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 180, 24,
                              host_->frame.m_hWnd, HMENU(520), 0, nullptr);
  ASSERT_TRUE(subject.SubclassWindow(edit));
  made_.push_back(edit);
  CImeComboBox place;
  Make(&place, CBS_DROPDOWNLIST | CBS_HASSTRINGS, 10, 50);
  place.AddString("会議室");
  place.AddString("応接室");
  CEdit plain;
  HWND other = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 90, 180, 24,
                               host_->frame.m_hWnd, HMENU(521), 0, nullptr);
  ASSERT_TRUE(plain.SubclassWindow(other));
  made_.push_back(other);
  CColorCombo colours;
  Make(&colours, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 220, 10);
  colours.SelectColor(0x0000FF);

  // The input method starts closed; a plain edit leaves it as it is.
  HIMC context = ImmGetContext(other);
  ImmSetOpenStatus(context, FALSE);
  ImmReleaseContext(other, context);
  struct Step {
    HWND focus;
    bool open;
  };
  // The focus goes from a plain edit to an input method control and back, and also straight from
  // the combo to the subject edit. There the one closes the input method and the other opens it,
  // and it must end up open.
  const Step steps[] = {{plain.m_hWnd, false}, {subject.m_hWnd, true}, {plain.m_hWnd, false},
                        {place.m_hWnd, true},  {subject.m_hWnd, true}, {other, false}};
  for (const Step& step : steps) {
    ::SetFocus(step.focus);
    // The pending events are handled first, so that the focus change has taken effect before the
    // state is read.
    ProcessQtEvents();
    EXPECT_EQ(InputMethodOpen(step.focus), step.open) << step.focus;
  }
  ::SetFocus(subject.m_hWnd);
  ProcessQtEvents();
  subject.SetWindowText("打合せ");
  SnapshotWindow(host_->frame.m_hWnd, "schedule_ime_controls_focused");
  ::SetFocus(other);
  ProcessQtEvents();
  SnapshotWindow(host_->frame.m_hWnd, "schedule_ime_controls_unfocused");
}

}  // namespace
