// The colour combo's named lines with "その他..." and the user's own colours above them: the
// lines in their order, "その他..." drawn as its text, user colours kept in the registry and
// read back in the same order, nothing written without any, and a damaged stored list stopping
// at its first missing value with the message.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx/window_classes.h"
#include "platform/base/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "util/controls/user_colors.h"

namespace {

class UserColorsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 330, 0, 0));
  }
  void TearDown() override {
    for (auto& combo : combos_) combo->UnsubclassWindow();
    host_.DestroyWindow();
    combos_.clear();
  }
  CColorCombo& Make(int y = 10) {
    HWND window = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                  10, y, 120, 300, host_.m_hWnd, HMENU(300 + combos_.size()), 0, nullptr);
    combos_.push_back(std::make_unique<CColorCombo>(NamedColourLines{}));
    EXPECT_TRUE(combos_.back()->SubclassWindow(window));
    return *combos_.back();
  }
  static std::vector<COLORREF> Colours(CComboBox& combo) {
    std::vector<COLORREF> colours;
    for (int i = 0; i < combo.GetCount(); ++i) colours.push_back(COLORREF(combo.GetItemData(i)));
    return colours;
  }
  static void StoreRaw(const std::vector<std::pair<const char*, DWORD>>& values) {
    HKEY key = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, UserColorsKey(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, value] : values)
      RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
  }

  ScratchFolder scratch_;
  ScriptedResponder answers_;
  CWnd host_;
  std::vector<std::unique_ptr<CColorCombo>> combos_;
};

TEST_F(UserColorsTest, TheNamedLinesEndWithOtherAndTheFirstOwnerFillsNothingItself) {
  CColorCombo& combo = Make();
  EXPECT_EQ(combo.GetCount(), 0);
  combo.AddNamedColours();
  ASSERT_EQ(combo.GetCount(), kNamedColourLines);
  EXPECT_EQ(COLORREF(combo.GetItemData(0)), RGB(0, 0, 255));
  EXPECT_EQ(COLORREF(combo.GetItemData(15)), RGB(255, 255, 255));
  EXPECT_EQ(COLORREF(combo.GetItemData(16)), kOtherColour);
  EXPECT_EQ(combo.UserColorCount(), 0);
  EXPECT_EQ(combo.SelectColor(RGB(128, 0, 128)), 11);
  EXPECT_EQ(combo.GetItemHeight(0), 16);
}

TEST_F(UserColorsTest, ThreeUserColoursComeBackInTheirOrderAboveTheNamedOnes) {
  CColorCombo& first = Make();
  first.AddNamedColours();
  // Each chosen colour goes to the top; one already listed is only selected.
  for (COLORREF colour : {RGB(1, 2, 3), RGB(40, 50, 60), RGB(200, 100, 0), RGB(0, 0, 255)})
    first.AddUserColor(colour);
  const std::vector<COLORREF> top = {RGB(200, 100, 0), RGB(40, 50, 60), RGB(1, 2, 3)};
  const std::vector<COLORREF> lines = Colours(first);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<COLORREF>(lines.begin(), lines.begin() + 3), top);
  EXPECT_EQ(first.UserColorCount(), 3);
  EXPECT_EQ(SaveUserColors(&first), ERROR_SUCCESS);

  CColorCombo& second = Make(50);
  EXPECT_EQ(LoadUserColors(&second, RGB(40, 50, 60)), 1);
  second.AddNamedColours();
  EXPECT_EQ(Colours(second), Colours(first));
  EXPECT_TRUE(answers_.asked().empty());
  // The first shows "その他...", the second a user colour framed in its inverse.
  EXPECT_EQ(first.SelectColor(kOtherColour), 3 + kNamedColourLines - 1);
  EXPECT_EQ(second.SelectColor(RGB(40, 50, 60)), 1);
  SnapshotWindow(host_.m_hWnd, "alarm_colour_combo_user_colours");
}

TEST_F(UserColorsTest, WithoutUserColoursNothingIsWrittenAndTheStoredListStays) {
  StoreRaw({{"ColorCnt", 1}, {"Color#1", RGB(9, 9, 9)}});
  CColorCombo& combo = Make();
  combo.AddNamedColours();
  EXPECT_EQ(SaveUserColors(&combo), 0);
  CColorCombo& again = Make(50);
  EXPECT_EQ(LoadUserColors(&again, RGB(9, 9, 9)), 0);
  EXPECT_EQ(again.GetCount(), 1);
}

TEST_F(UserColorsTest, AMissingKeyReadsNothingAndADamagedListStopsWithTheMessage) {
  CColorCombo& none = Make();
  EXPECT_EQ(LoadUserColors(&none, RGB(0, 0, 0)), -1);
  EXPECT_EQ(none.GetCount(), 0);
  EXPECT_TRUE(answers_.asked().empty());

  // Four counted, the third missing; and a count far beyond any list.
  StoreRaw({{"ColorCnt", 4}, {"Color#1", RGB(1, 1, 1)}, {"Color#2", RGB(2, 2, 2)}, {"Color#4", RGB(4, 4, 4)}});
  CColorCombo& damaged = Make(50);
  answers_.Script({IDOK});
  EXPECT_EQ(LoadUserColors(&damaged, RGB(4, 4, 4)), -1);
  EXPECT_EQ(Colours(damaged), (std::vector<COLORREF>{RGB(2, 2, 2), RGB(1, 1, 1)}));
  ASSERT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(answers_.asked()[0].text, "ｶﾗｰ情報の読み込みに失敗しました。");
  EXPECT_EQ(answers_.asked()[0].caption, "dazi&zododu");
  EXPECT_EQ(answers_.asked()[0].type & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));

  StoreRaw({{"ColorCnt", 0xFFFFFFFF}, {"Color#3", RGB(3, 3, 3)}});
  CColorCombo& huge = Make(90);
  answers_.Script({IDOK});
  LoadUserColors(&huge, 0);
  EXPECT_EQ(huge.GetCount(), 4);  // numbers 1 to 4 are stored now: the reading stops at 5
}

}  // namespace
