// The category list of the category dialog: categories grouped by where they are registered
// (local first), the lines of one target at a time, the store edited by id (inserting before,
// replacing, removing, swapping, and nothing for an id no entry has), the person list, and
// every category kept whatever highest server id the file holds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/category_list_box.h"
#include "testsupport/new_data_file.h"

namespace {

class CategoryListBoxTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    SetCategories(1, {Category(0x03000004, "支社会議", RGB(200, 0, 0)), Category(1, "会議", RGB(0, 0, 255)),
                      Category(0x01000003, "本社行事", RGB(0, 160, 0)), Category(2, "外出", RGB(255, 128, 0)),
                      Category(0x03000005, "支社出張", RGB(128, 0, 128))});
    prefs_->scheduleCategoryLast = 2;
    prefs_->serverCounter = 3;
    host_ = std::make_unique<RecordingViewHost>(240, 200);
  }
  void TearDown() override {
    list_.reset();
    host_.reset();
    NewDataFileTest::TearDown();
  }
  // Makes the list box window and subclasses it as a list of `kind`.
  void Make(int kind) {
    HWND window = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                                  10, 10, 220, 180, host_->frame.m_hWnd, HMENU(400), 0, nullptr);
    list_ = std::make_unique<CCategoryListBox>();
    list_->m_listKind = kind;
    ASSERT_TRUE(list_->SubclassWindow(window));
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->GetCount(); ++i) {
      CString text;
      list_->GetText(i, text);
      lines.push_back(Text(text));
    }
    return lines;
  }
  std::vector<uint32_t> StoredIds() {
    std::vector<uint32_t> ids;
    for (const CategoryEntry& entry : list_->StoredEntries()) ids.push_back(entry.key);
    return ids;
  }

  DataPrefs* prefs_ = nullptr;
  std::unique_ptr<RecordingViewHost> host_;
  std::unique_ptr<CCategoryListBox> list_;
};

TEST_F(CategoryListBoxTest, CategoriesAreGroupedByTargetAndShownOneTargetAtATime) {
  Make(1);
  EXPECT_EQ(list_->m_lastLocalId, 2u);
  EXPECT_EQ(StoredIds(), (std::vector<uint32_t>{1, 2, 0x01000003, 0x03000004, 0x03000005}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"会議", "外出"}));
  ASSERT_NE(list_->GetEntry(1), nullptr);
  EXPECT_EQ(list_->GetEntry(1)->colour, RGB(255, 128, 0));
  EXPECT_EQ(list_->GetEntry(2), nullptr);
  list_->SetSel(0, TRUE);
  list_->SetCurSel(0);
  SnapshotWindow(host_->frame.m_hWnd, "schedule_category_list");
  list_->m_registrationTarget = 3;
  list_->Refill();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"支社会議", "支社出張"}));
}

TEST_F(CategoryListBoxTest, TheStoreIsEditedByIdAndAnUnknownIdChangesNothing) {
  Make(1);
  CategoryEntry added = Category(3, "休暇", RGB(0, 128, 128));
  const uint32_t second = 2;
  list_->SetEntry(&added, &second);
  EXPECT_EQ(StoredIds(), (std::vector<uint32_t>{1, 3, 2, 0x01000003, 0x03000004, 0x03000005}));
  const uint32_t unknown = 99;
  CategoryEntry ignored = Category(4, "無視", 0);
  list_->SetEntry(&ignored, &unknown);
  list_->SwapEntries(&unknown, &second);
  list_->RemoveEntry(&unknown);
  EXPECT_EQ(StoredIds(), (std::vector<uint32_t>{1, 3, 2, 0x01000003, 0x03000004, 0x03000005}));
  EXPECT_EQ(list_->IndexOfEntry(&unknown), -1);
  EXPECT_EQ(list_->IndexOfEntry(&second), 2);
  const uint32_t first = 1;
  list_->SwapEntries(&first, &second);
  EXPECT_EQ(StoredIds(), (std::vector<uint32_t>{2, 3, 1, 0x01000003, 0x03000004, 0x03000005}));
  CategoryEntry renamed = Category(1, "定例会議", RGB(1, 2, 3));
  list_->UpdateEntry(&renamed);
  EXPECT_STREQ(list_->StoredEntries()[2].name, "定例会議");
  list_->RemoveEntry(&first);
  EXPECT_EQ(StoredIds(), (std::vector<uint32_t>{2, 3, 0x01000003, 0x03000004, 0x03000005}));
  list_->SetEntry(&ignored, nullptr);
  EXPECT_EQ(StoredIds().back(), 4u);
  // The lines take entries of their own, which the list frees as the lines go.
  list_->InsertEntry(0, new CategoryEntry(Category(7, "新規", RGB(9, 9, 9))));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"新規", "会議", "外出"}));
  list_->DeleteEntry(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"新規", "外出"}));
  list_->Refill();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"外出", "休暇", "無視"}));
}

TEST_F(CategoryListBoxTest, ThePersonListShowsTheNamesWithoutEntries) {
  const char names[3][32] = {"山田", "佐藤", "鈴木"};
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof names);
  std::memcpy(GlobalLock(block), names, sizeof names);
  GlobalUnlock(block);
  if (prefs_->persons != 0) GlobalFree(prefs_->persons);
  prefs_->persons = block;
  prefs_->personCount = 3;
  Make(0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"山田", "佐藤", "鈴木"}));
  EXPECT_EQ(list_->GetEntry(0), nullptr);
  EXPECT_TRUE(list_->StoredEntries().empty());
}

TEST_F(CategoryListBoxTest, EveryCategoryIsKeptWhateverHighestServerIdTheFileHolds) {
  // The dialog writes the store back whole: a category left out of it would be deleted.
  for (int32_t highest : {0x7FFFFFFF, -5, 1}) {
    prefs_->serverCounter = highest;
    list_.reset();
    Make(1);
    EXPECT_EQ(StoredIds(), (std::vector<uint32_t>{1, 2, 0x01000003, 0x03000004, 0x03000005})) << highest;
  }
}

}  // namespace
