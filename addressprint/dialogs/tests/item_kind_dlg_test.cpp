#include "addressprint/dialogs/item_kind_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "addressprint/dialogs/tests/run_dialog.h"
#include "addressprint/forms/item_kinds.h"
#include "platform/ui/window_snapshot.h"

namespace {

std::string SelectedText(HWND dialog) {
  const LRESULT row = ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETCURSEL, 0, 0);
  if (row < 0) return "";
  char text[64] = "";
  ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETLBTEXT, WPARAM(row), LPARAM(text));
  return text;
}

// Chooses the row of a kind as the list does when the user picks it.
void ChooseKind(HWND dialog, int kind) {
  const LRESULT count = ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    if (::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETITEMDATA, WPARAM(row), 0) != kind) continue;
    ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_SETCURSEL, WPARAM(row), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kItemKindCombo, CBN_SELCHANGE),
                   LPARAM(::GetDlgItem(dialog, kItemKindCombo)));
    return;
  }
  ADD_FAILURE() << "no row of kind " << kind;
}

TEST(ItemKindDialog, ListsEveryKindInTableOrderAndOkReturnsTheChoice) {
  int kind = 3, vertical = 1;
  CItemKindDlg dialog(nullptr, &kind, &vertical, 1);
  EXPECT_EQ(RunDialog(dialog, "項目設定",
                      [&](HWND window) {
                        ASSERT_EQ(::SendDlgItemMessageA(window, kItemKindCombo, CB_GETCOUNT, 0, 0), kItemKindCount);
                        char first[64] = "", last[64] = "";
                        ::SendDlgItemMessageA(window, kItemKindCombo, CB_GETLBTEXT, 0, LPARAM(first));
                        ::SendDlgItemMessageA(window, kItemKindCombo, CB_GETLBTEXT, kItemKindCount - 1, LPARAM(last));
                        EXPECT_STREQ(first, ItemKindTable[0].caption);
                        EXPECT_STREQ(last, ItemKindTable[kItemKindCount - 1].caption);
                        EXPECT_EQ(SelectedText(window), "住所");
                        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, kItemKindCombo));
                        SnapshotWindow(window, "item_kind_dialog");
                        ChooseKind(window, 10);  // 差出人住所
                        ::CheckRadioButton(window, kVerticalRadio, kHorizontalRadio, kHorizontalRadio);
                        ClickControl(window, IDOK);
                      }),
            IDOK);
  EXPECT_EQ(kind, 10);
  EXPECT_EQ(vertical, 0);
}

TEST(ItemKindDialog, CancelKeepsTheValues) {
  int kind = 14, vertical = 1;
  CItemKindDlg dialog(nullptr, &kind, &vertical, 0);
  EXPECT_EQ(RunDialog(dialog, "項目設定",
                      [&](HWND window) {
                        ChooseKind(window, 8);
                        ClickControl(window, IDCANCEL);
                      }),
            IDCANCEL);
  EXPECT_EQ(kind, 14);
  EXPECT_EQ(vertical, 1);
}

struct OpenCase {
  int kind, vertical, wide;
  bool verticalChecked, verticalEnabled, horizontalEnabled;
};

TEST(ItemKindDialog, OpensWithTheDirectionsTheKindAllows) {
  const OpenCase cases[] = {
      {3, 1, 0, true, true, true},     // an address, vertical
      {3, 0, 0, false, true, true},    // an address, horizontal
      {0, 0, 0, false, false, true},   // a postal code on a narrow paper
      {1, 1, 1, true, true, true},     // a postal code on a wide paper
      {8, 0, 1, false, false, true},   // a sender's postal code, even on a wide paper
      {18, 0, 1, false, false, false}, // a picture
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " wide " << c.wide);
    int kind = c.kind, vertical = c.vertical;
    CItemKindDlg dialog(nullptr, &kind, &vertical, c.wide);
    RunDialog(dialog, "項目設定", [&](HWND window) {
      EXPECT_EQ(Checked(window, kVerticalRadio), c.verticalChecked);
      EXPECT_EQ(Checked(window, kHorizontalRadio), !c.verticalChecked);
      EXPECT_EQ(Enabled(window, kVerticalRadio), c.verticalEnabled);
      EXPECT_EQ(Enabled(window, kHorizontalRadio), c.horizontalEnabled);
      ClickControl(window, IDCANCEL);
    });
  }
}

struct ChangeCase {
  int wide, chosen;
  bool vertical, verticalEnabled, horizontalEnabled;
};

TEST(ItemKindDialog, ChoosingAKindSetsItsDirection) {
  const ChangeCase cases[] = {
      {1, 7, false, false, true},   // sender's postal codes are always horizontal
      {1, 9, false, false, true},
      {0, 2, false, false, true},   // postal codes on a narrow paper
      {1, 2, true, true, true},     // and vertical on a wide one
      {0, 14, true, true, true},    // any other kind switches to vertical
      {0, 18, true, false, false},  // a picture has no direction to choose
      {0, 19, false, true, true},   // a customer barcode starts horizontal, upright still allowed
      {1, 20, false, true, true},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "chosen " << c.chosen << " wide " << c.wide);
    int kind = 3, vertical = 0;
    CItemKindDlg dialog(nullptr, &kind, &vertical, c.wide);
    RunDialog(dialog, "項目設定", [&](HWND window) {
      ChooseKind(window, c.chosen);
      EXPECT_EQ(Checked(window, kVerticalRadio), c.vertical);
      EXPECT_EQ(Checked(window, kHorizontalRadio), !c.vertical);
      EXPECT_EQ(Enabled(window, kVerticalRadio), c.verticalEnabled);
      EXPECT_EQ(Enabled(window, kHorizontalRadio), c.horizontalEnabled);
      if (c.chosen == 7) SnapshotWindow(window, "item_kind_dialog_sender_postcode");
      ClickControl(window, IDOK);
    });
    EXPECT_EQ(kind, c.chosen);
    EXPECT_EQ(vertical, c.vertical ? 1 : 0);
  }
}

}  // namespace
