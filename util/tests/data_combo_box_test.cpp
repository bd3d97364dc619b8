#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/library_frame.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "testsupport/scratch_folder.h"
#include "util/combo/data_combo_box.h"
#include "util/combo/group_table.h"
#include "util/tests/test_windows.h"

namespace {

DivisionInf Group(LONG id, const char* name, WORD deleted, BYTE selected) {
  DivisionInf entry{};
  entry.key = static_cast<DWORD>(id);
  std::strncpy(entry.name, name, sizeof entry.name);
  entry.state = deleted;
  entry.onServer = selected;
  return entry;
}

// Data-file preferences whose group table holds `entries` in a block of `blockBytes` bytes,
// and says it holds `count`.
class Prefs {
 public:
  Prefs(const std::vector<DivisionInf>& entries, WORD count, size_t blockBytes)
      : bytes_(sizeof(DataPrefs), 0), table_(GlobalAlloc(GHND, blockBytes)) {
    auto* p = static_cast<BYTE*>(GlobalLock(table_));
    std::memcpy(p, entries.data(), std::min(entries.size() * sizeof(DivisionInf), blockBytes));
    GlobalUnlock(table_);
    std::memcpy(&bytes_[offsetof(DataPrefs, divisionCount)], &count, sizeof count);
    std::memcpy(&bytes_[offsetof(DataPrefs, divisions)], &table_, sizeof table_);
  }
  ~Prefs() { GlobalFree(table_); }
  const void* data() const { return bytes_.data(); }

 private:
  std::vector<BYTE> bytes_;
  HGLOBAL table_;
};

std::vector<LONG> Ids(const std::vector<ListedGroup>& groups) {
  std::vector<LONG> ids;
  for (const ListedGroup& g : groups) ids.push_back(g.id);
  return ids;
}

TEST(GroupTableTest, ListsTheGroupsInUseAndShownInTableOrder) {
  std::vector<DivisionInf> entries = {
      Group(10, "営業部", 0, 1), Group(11, "deleted", 1, 1), Group(12, "hidden", 0, 0),
      Group(-3, "開発", 0, 2),
  };
  DivisionInf unterminated = Group(13, "", 0, 1);
  std::memset(unterminated.name, 'a', sizeof unterminated.name);
  entries.push_back(unterminated);
  Prefs prefs(entries, WORD(entries.size()), entries.size() * sizeof(DivisionInf));

  std::vector<ListedGroup> groups = ListedGroups(prefs.data());

  EXPECT_EQ(Ids(groups), (std::vector<LONG>{10, -3, 13}));
  EXPECT_EQ(groups[0].name, "営業部");
  EXPECT_EQ(groups[1].name, "開発");
  EXPECT_EQ(groups[2].name, std::string(sizeof unterminated.name, 'a'));
}

TEST(GroupTableTest, ReadsOnlyTheEntriesInsideTheBlock) {
  std::vector<DivisionInf> entries = {Group(1, "a", 0, 1), Group(2, "b", 0, 1),
                                      Group(3, "c", 0, 1)};
  // The count says 500 entries; the block holds two and a half.
  Prefs prefs(entries, 500, 2 * sizeof(DivisionInf) + 45);
  EXPECT_EQ(Ids(ListedGroups(prefs.data())), (std::vector<LONG>{1, 2}));
  EXPECT_TRUE(ListedGroups(nullptr).empty());
}

class DataComboBoxTest : public testing::Test {
 protected:
  TestWindows windows;
  HWND frame = windows.TopLevel();
  HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0,
                               0, 120, 200, frame, HMENU(300), 0, nullptr);

  LRESULT Current() { return SendMessageA(combo, CB_GETCURSEL, 0, 0); }
  std::string TextAt(int index) {
    char text[64] = {};
    SendMessageA(combo, CB_GETLBTEXT, WPARAM(index), LPARAM(text));
    return text;
  }
};

TEST_F(DataComboBoxTest, FillsWithTheListedGroupsAndTheirIds) {
  ASSERT_NE(combo, 0u);
  Prefs prefs({Group(7, "総務", 0, 1), Group(8, "x", 1, 1), Group(-2, "経理", 0, 1)}, 3,
              3 * sizeof(DivisionInf));

  AddListedGroups(combo, prefs.data());

  ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(TextAt(0), "総務");
  EXPECT_EQ(TextAt(1), "経理");
  EXPECT_EQ(ComboDataAt(combo, 0), 7u);
  EXPECT_EQ(LONG(ComboDataAt(combo, 1)), -2);
  EXPECT_EQ(ComboDataAt(combo, -1), 0u);
  EXPECT_EQ(ComboDataAt(combo, 2), 0u);
}

TEST_F(DataComboBoxTest, SelectsByDataOrTheFirstEntry) {
  ASSERT_NE(combo, 0u);
  Prefs prefs({Group(7, "a", 0, 1), Group(-2, "b", 0, 1), Group(9, "c", 0, 1)}, 3,
              3 * sizeof(DivisionInf));
  AddListedGroups(combo, prefs.data());

  EXPECT_EQ(SelectComboByData(combo, 9), 2);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(SelectComboByData(combo, DWORD(-2)), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(SelectComboByData(combo, 12345), 0);
  EXPECT_EQ(Current(), 0);
}

TEST_F(DataComboBoxTest, OnAnEmptyListSelectsNothing) {
  ASSERT_NE(combo, 0u);
  EXPECT_EQ(SelectComboByData(combo, 1), CB_ERR);
  EXPECT_EQ(Current(), CB_ERR);
}

TEST_F(DataComboBoxTest, TheClassFillsItselfFromTheOpenDataPrefsWhenAttached) {
  ASSERT_NE(combo, 0u);
  ScratchFolder scratch;
  ASSERT_TRUE(InitDBFile(0));
  auto* dataPrefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(dataPrefs, nullptr);
  std::vector<DivisionInf> entries = {Group(5, "営業", 0, 1), Group(6, "hidden", 0, 0),
                                      Group(-4, "開発", 0, 1)};
  HGLOBAL table = GlobalAlloc(GHND, entries.size() * sizeof(DivisionInf));
  std::memcpy(GlobalLock(table), entries.data(), entries.size() * sizeof(DivisionInf));
  GlobalUnlock(table);
  HGLOBAL savedTable = dataPrefs->divisions;
  uint16_t savedCount = dataPrefs->divisionCount;
  dataPrefs->divisions = table;
  dataPrefs->divisionCount = uint16_t(entries.size());

  CDataComboBox box;
  ASSERT_TRUE(box.SubclassWindow(combo));
  ASSERT_EQ(box.GetCount(), 2);
  EXPECT_EQ(TextAt(0), "営業");
  EXPECT_EQ(TextAt(1), "開発");
  EXPECT_EQ(LONG(box.GetDataAt(1)), -4);
  EXPECT_EQ(box.GetDataAt(2), 0u);
  EXPECT_EQ(box.SelectByData(DWORD(-4)), 1);
  EXPECT_EQ(box.SelectByData(77), 0);
  box.UnsubclassWindow();

  dataPrefs->divisions = savedTable;
  dataPrefs->divisionCount = savedCount;
  GlobalFree(table);
  TerminateDBFile();
}

}  // namespace
