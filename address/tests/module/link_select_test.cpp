// The link target dialog run by the module for WM_MODULE_EDITLINK: which addresses it offers
// (not the owner, not those linked already, secret ones only while shown) in reading order, OK
// only with a choice, a new address made on the spot, and the dialog's smallest size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/frame/main_wnd.h"
#include "address/link/adrs_link_select_dlg.h"
#include "address/module/adrs_app.h"
#include "address/tests/module/address_screen_fixture.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/module_messages.h"
#include "util/records/entry_records.h"

namespace {

// The entry dialog's name edit and its two buttons that keep it open after a save.
constexpr int kEntryName = 20324;
constexpr int kEntrySaveAndStay = 20315;
constexpr int kEntrySaveAndCopy = 20317;

class LinkSelectTest : public AddressScreenTest {
 protected:
  CMainWnd* Frame() const { return AdrsApp().Frame(); }
  // The names of the dialog's rows, top first.
  static std::vector<std::string> Names(HWND dialog) {
    std::vector<std::string> names;
    HWND list = GetDlgItem(dialog, kLinkTargetList);
    int count = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      char text[64] = {};
      LVITEMA item{};
      item.iSubItem = 0;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
      names.push_back(text);
    }
    return names;
  }
  // Presses the button from the dialog's own loop, which then runs the next step in the dialog
  // the button opens.
  static void PressLater(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(GetDlgItem(dialog, button)));
  }
  static void Choose(HWND dialog, int row) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageA(dialog, kLinkTargetList, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
  }
  // Sends the module the request for a link owned by the stored address i; the steps act in the
  // dialog; the module's answer.
  LRESULT Edit(LinkRecord* link, const std::vector<std::function<void()>>& steps, HWND requester = 0) {
    ModalScript script(steps);
    LRESULT answer = host_->Send(WM_MODULE_EDITLINK, WPARAM(link), LPARAM(requester));
    EXPECT_TRUE(script.Done());
    return answer;
  }
  LinkRecord LinkOf(int owner) const {
    LinkRecord link{};
    link.ownerType = kAddressType;
    link.ownerKey = stored_[size_t(owner)].key;
    link.targetType = kAddressType;
    return link;
  }
  void StoreLink(int owner, int target) {
    LinkRecord link = LinkOf(owner);
    link.targetKey = stored_[size_t(target)].key;
    RecKey from = link.ownerKey;
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &link.key, 0, &from, &link.targetKey));
    ASSERT_EQ(WriteDBRecord(kLinkType, &link, sizeof link), kRecordDone);
  }
};

TEST_F(LinkSelectTest, OffersEveryAddressButTheOwnerTheLinkedAndTheSecretInReadingOrder) {
  AddressRecord secret = Address(kPersonDivision, "秘密花子", "ﾋﾐﾂﾊﾅｺ");
  secret.secret = 1;
  StoreAddress(&secret);
  StoreLink(0, 4);  // 山田太郎 -> Smith
  Open(900, 560);
  for (int32_t showSecret : {0, 1}) {
    Prefs().showSecret = showSecret;
    LinkRecord link = LinkOf(0);
    std::vector<std::string> names;
    EXPECT_EQ(Edit(&link, {[&] {
                HWND dialog = FindDialog("ﾘﾝｸの設定");
                ASSERT_NE(dialog, 0);
                names = Names(dialog);
                if (showSecret == 0) SnapshotWindow(dialog, "address_link_target_dialog");
                // OK without a choice keeps the dialog open.
                ClickControl(dialog, IDOK);
                ASSERT_TRUE(IsWindow(dialog));
                ClickControl(dialog, IDCANCEL);
              }}),
              0);
    // The other 山田太郎 is a record of its own; 秘密花子 only while secrets are shown.
    std::vector<std::string> expected = {"青木花子", "佐藤一郎"};
    if (showSecret) expected.push_back("秘密花子");
    expected.push_back("山田太郎");
    EXPECT_EQ(names, expected) << showSecret;
    EXPECT_TRUE(SameKey(link.targetKey, RecKey{}));
  }
}

TEST_F(LinkSelectTest, AChoiceBecomesTheTargetKeyAndTheDialogRunsOverItsRequester) {
  Open(900, 560);
  // A schedule entry asks for an address: its own type is not the address book's.
  LinkRecord link{};
  link.ownerType = kScheduleType;
  link.ownerKey = RecKey{0, 4242};
  link.targetType = kAddressType;
  // The schedule's link list asks, naming itself: the dialog is its own.
  HWND requester = CreateWindowExA(0, "Static", "ﾘﾝｸの一覧", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
  HWND owner = 0;
  EXPECT_EQ(Edit(&link, {[&] {
              HWND dialog = FindDialog("ﾘﾝｸの設定");
              ASSERT_NE(dialog, 0);
              owner = GetWindow(dialog, GW_OWNER);
              std::vector<std::string> names = Names(dialog);
              ASSERT_EQ(names.size(), 5u);
              Choose(dialog, int(std::find(names.begin(), names.end(), "佐藤一郎") - names.begin()));
              ClickControl(dialog, IDOK);
            }}, requester),
            1);
  EXPECT_EQ(owner, requester);
  DestroyWindow(requester);
  EXPECT_TRUE(SameKey(link.targetKey, stored_[3].key));
  EXPECT_EQ(link.targetType, kAddressType);
  EXPECT_EQ(link.ownerType, kScheduleType);
}

// An entry not saved yet (its key still 0) has no links: the addresses other entries of its
// type link to are offered all the same.
TEST_F(LinkSelectTest, AnEntryNotSavedYetHasNoLinksToLeaveOut) {
  for (DWORD schedule : {4242u, 4343u}) {
    LinkRecord stored{};
    stored.ownerType = kScheduleType;
    stored.ownerKey = RecKey{{0, schedule}};
    stored.targetType = kAddressType;
    stored.targetKey = stored_[schedule == 4242u ? 4 : 1].key;
    RecKey from = stored.ownerKey;
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &stored.key, 0, &from, &stored.targetKey));
    ASSERT_EQ(WriteDBRecord(kLinkType, &stored, sizeof stored), kRecordDone);
  }
  Open(900, 560);
  struct Case {
    RecKey owner;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {RecKey{}, {"青木花子", "佐藤一郎", "山田太郎", "山田太郎", "Smith"}},
      {RecKey{{0, 4242}}, {"青木花子", "佐藤一郎", "山田太郎", "山田太郎"}},
  };
  for (const Case& c : cases) {
    LinkRecord link{};
    link.ownerType = kScheduleType;
    link.ownerKey = c.owner;
    link.targetType = kAddressType;
    std::vector<std::string> names;
    EXPECT_EQ(Edit(&link, {[&] {
                HWND dialog = FindDialog("ﾘﾝｸの設定");
                ASSERT_NE(dialog, 0);
                names = Names(dialog);
                if (!IsRecordKeySet(c.owner)) SnapshotWindow(dialog, "address_link_target_unsaved_owner");
                ClickControl(dialog, IDCANCEL);
              }}),
              0);
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = c.offered;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << c.owner.word[1];
  }
}

TEST_F(LinkSelectTest, ANewAddressIsMadeInTheEntryDialogForOneRecord) {
  Open(900, 560);
  ScriptedResponder boxes;
  bool saveButtonsHidden = false;
  LinkRecord link = LinkOf(0);
  EXPECT_EQ(Edit(&link, {[&] { PressLater(FindDialog("ﾘﾝｸの設定"), kLinkNewAddress); },
                         [&] {
                           HWND entry = FindDialog("住所録");
                           ASSERT_NE(entry, 0);
                           saveButtonsHidden = !IsWindowVisible(GetDlgItem(entry, kEntrySaveAndStay)) &&
                                               !IsWindowVisible(GetDlgItem(entry, kEntrySaveAndCopy));
                           TypeInto(entry, kEntryName, "新井新");
                           ClickControl(entry, IDOK);
                         }}),
            1);
  EXPECT_TRUE(saveButtonsHidden);
  EXPECT_TRUE(boxes.asked().empty());
  // The new address is the target, and the module's list was asked to select it.
  const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
  RecKey made{};
  for (int i = 0; i < int(records.size()); ++i)
    if (std::string(records[i].name) == "新井新") made = records[i].key;
  ASSERT_NE(made.word[1], 0);
  EXPECT_TRUE(SameKey(link.targetKey, made));
  ASSERT_EQ(host_->selectedKeys.size(), 1u);
  EXPECT_TRUE(SameKey(host_->selectedKeys[0], made));
  // Cancelled in the entry dialog: the link dialog is cancelled too.
  LinkRecord second = LinkOf(0);
  EXPECT_EQ(Edit(&second, {[&] { PressLater(FindDialog("ﾘﾝｸの設定"), kLinkNewAddress); },
                           [&] { ClickControl(FindDialog("住所録"), IDCANCEL); }}),
            0);
  EXPECT_TRUE(SameKey(second.targetKey, RecKey{}));
}

TEST_F(LinkSelectTest, TheDialogGrowsWithItsListAndButtonsButNeverShrinksBelowItsFirstSize) {
  Open(900, 560);
  LinkRecord link = LinkOf(0);
  RECT first{}, shrunk{}, listBefore{}, list{}, okBefore{}, ok{}, helpBefore{}, help{};
  Edit(&link, {[&] {
    HWND dialog = FindDialog("ﾘﾝｸの設定");
    ASSERT_NE(dialog, 0);
    GetWindowRect(dialog, &first);
    GetWindowRect(GetDlgItem(dialog, kLinkTargetList), &listBefore);
    GetWindowRect(GetDlgItem(dialog, IDOK), &okBefore);
    GetWindowRect(GetDlgItem(dialog, IDHELP), &helpBefore);
    MoveWindow(dialog, first.left, first.top, first.right - first.left + 200, first.bottom - first.top + 100, TRUE);
    GetWindowRect(GetDlgItem(dialog, kLinkTargetList), &list);
    GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
    GetWindowRect(GetDlgItem(dialog, IDHELP), &help);
    SnapshotWindow(dialog, "address_link_target_dialog_grown");
    MINMAXINFO limits{};
    SendMessageA(dialog, WM_GETMINMAXINFO, 0, LPARAM(&limits));
    shrunk = RECT{0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y};
    ClickControl(dialog, IDCANCEL);
  }});
  EXPECT_EQ(shrunk.right, first.right - first.left);
  EXPECT_EQ(shrunk.bottom, first.bottom - first.top);
  // The list takes the growth; the buttons move down with its bottom and share its width.
  EXPECT_EQ(list.right - list.left, listBefore.right - listBefore.left + 200);
  EXPECT_EQ(list.bottom - list.top, listBefore.bottom - listBefore.top + 100);
  EXPECT_EQ(ok.top, okBefore.top + 100);
  EXPECT_EQ(ok.bottom - ok.top, okBefore.bottom - okBefore.top);
  EXPECT_GT(ok.right - ok.left, okBefore.right - okBefore.left);
  EXPECT_NEAR(help.right, list.right, 4);
}

}  // namespace
