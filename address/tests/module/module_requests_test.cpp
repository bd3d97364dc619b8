// The address module's answers to the private messages of the host and the other modules: show,
// find and select an address (kind filter, tabs, parking while another function is shown), the
// link source, the key lists of each scope, and the sender records, which reach only a window
// of this system's programs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/table/adrs_list_pane.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/tests/search/search_steps.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/window_registry.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/module_messages.h"
#include "util/records/link_records.h"

namespace {

// What a window was handed by WM_COPYDATA.
struct Received {
  WPARAM from = 0;
  ULONG_PTR dwData = 0;
  std::vector<char> bytes;
};
std::vector<Received> g_received;

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    const char* bytes = static_cast<const char*>(data->lpData);
    g_received.push_back({wParam, data->dwData, std::vector<char>(bytes, bytes + data->cbData)});
    return TRUE;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(const char* className, HWND parent) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &ReceiverProc;
  wc.lpszClassName = className;
  RegisterClassA(&wc);
  return CreateWindowExA(0, className, "", parent != 0 ? WS_CHILD : WS_POPUP, 0, 0, 50, 50, parent, 0, 0, nullptr);
}

class ModuleRequestsTest : public AddressScreenTest {
 protected:
  CMainWnd* Frame() const { return AdrsApp().Frame(); }
  CAdrsListPane* Table() const { return Frame()->View()->Table(); }
  // The key of the record the table holds as current; none: {0, 0}.
  RecKey CurrentKey() const {
    RecKey key{};
    int current = Table()->CurrentRecord();
    if (current <= 0) return key;
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    key = records[current - 1].key;
    return key;
  }
  int RecordNumberOf(const RecKey& key) const {
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    int number = 0;
    for (int i = 0; i < int(records.size()); ++i)
      if (SameKey(records[i].key, key)) number = i + 1;
    return number;
  }
  // The pairs of a key list up to its {0, 0}, which must be there; the list is freed.
  std::vector<RecKey> Pairs(LRESULT answer) {
    std::vector<RecKey> keys;
    HGLOBAL block = HGLOBAL(answer);
    if (block == 0) return keys;
    {
      LockedBlock<const RecKey> pairs(block);
      size_t i = 0;
      for (; i < pairs.size() && (pairs[i].word[0] != 0 || pairs[i].word[1] != 0); ++i) keys.push_back(pairs[i]);
      EXPECT_LT(i, pairs.size()) << "no closing pair";
    }
    GlobalFree(block);
    return keys;
  }
  std::vector<UINT> HostCommands() const {
    std::vector<UINT> ids;
    for (auto [id, lParam] : host_->commands) ids.push_back(id);
    return ids;
  }
};

TEST_F(ModuleRequestsTest, ShowRecordWidensTheKindFilterOrParksTheKeyWhileAnotherFunctionIsShown) {
  Open(900, 560);
  struct Case {
    const char* what;
    int record;
    uint16_t filter;        // before
    uint16_t active;        // the host's function
    uint16_t filterAfter;
    std::vector<UINT> commands;
    bool parked;
  } cases[] = {
      {"a company while persons alone are shown", 3, kPersonBit, kAddressFunction, kCompanyBit, {kShowAddressBook}, false},
      {"a listed person: nothing asked of the host", 1, kPersonBit | kCompanyBit, kAddressFunction,
       kPersonBit | kCompanyBit, {}, false},
      {"while the schedule is shown", 1, kPersonBit, kScheduleFunction, kPersonBit, {kShowAddressBook}, true},
  };
  for (const Case& c : cases) {
    Prefs().addressDivisionFlags = c.filter;
    Prefs().activeFunction = kAddressFunction;
    host_->Command(kPersonalDataCommand);
    host_->Pump();
    Prefs().activeFunction = c.active;
    host_->commands.clear();
    Frame()->m_hasPending = 0;
    RecKey key = stored_[size_t(c.record)].key;
    EXPECT_EQ(host_->Send(WM_MODULE_SHOWRECORD, 11, LPARAM(&key)), 0) << c.what;
    host_->Pump();
    EXPECT_EQ(Prefs().addressDivisionFlags, c.filterAfter) << c.what;
    EXPECT_EQ(HostCommands(), c.commands) << c.what;
    EXPECT_EQ(Frame()->m_hasPending, c.parked ? 1 : 0) << c.what;
    if (c.parked) {
      EXPECT_TRUE(SameKey(Frame()->m_pendingKey, key)) << c.what;
      // The host's switch comes back as a command that hands the view the parked key.
      Prefs().activeFunction = kAddressFunction;
      host_->Command(kShowAddressBook);
      host_->Pump();
      EXPECT_EQ(Frame()->m_hasPending, 0) << c.what;
    }
    EXPECT_TRUE(SameKey(CurrentKey(), key)) << c.what;
  }
  // A key no record has, and no key at all: nothing.
  host_->commands.clear();
  RecKey unknown{7, 99999};
  EXPECT_EQ(host_->Send(WM_MODULE_SHOWRECORD, 11, LPARAM(&unknown)), 0);
  EXPECT_EQ(host_->Send(WM_MODULE_SHOWRECORD, 11, 0), 0);
  EXPECT_TRUE(host_->commands.empty());
}

TEST_F(ModuleRequestsTest, FindByNamePrefersTheExactNameAndShowsAHiddenGroupOnlyWhenItIsListed) {
  // Its reading puts it after every 山田太郎, so a search by containment finds those first.
  AddressRecord exact = Address(kPersonDivision, "山田", "ﾝ");
  StoreAddress(&exact);
  AddressRecord member = Address(7, "田中一", "ﾀﾅｶ");
  StoreAddress(&member);
  Open(900, 560);
  ScriptedResponder boxes;
  EXPECT_EQ(host_->Send(WM_MODULE_FINDBYNAME, kFindName, LPARAM("山田 ")), 0);
  host_->Pump();
  EXPECT_TRUE(SameKey(CurrentKey(), exact.key));
  EXPECT_TRUE(boxes.asked().empty());
  // A name inside another is found when nothing equals it.
  EXPECT_EQ(host_->Send(WM_MODULE_FINDBYNAME, kFindName, LPARAM("花")), 0);
  EXPECT_TRUE(SameKey(CurrentKey(), stored_[1].key));
  // The group of division 7 is in no list: its member is not found...
  EXPECT_EQ(host_->Send(WM_MODULE_FINDBYNAME, kFindName, LPARAM("田中一")), 0);
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, "一致する氏名はありません。");
  EXPECT_EQ(boxes.asked()[0].caption, "エラー");
  // ...until the group is shown; the kind filter then shows groups alone.
  SetGroups({Group(7, "同窓会")});
  Prefs().addressDivisionFlags = kPersonBit;
  EXPECT_EQ(host_->Send(WM_MODULE_FINDBYNAME, kFindName, LPARAM("田中一")), 0);
  host_->Pump();
  EXPECT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(Prefs().addressDivisionFlags, kGroupBit);
  EXPECT_TRUE(SameKey(CurrentKey(), member.key));
  // An unterminated name longer than any field is read within its bound.
  std::string longName(2000, 'x');
  EXPECT_EQ(host_->Send(WM_MODULE_FINDBYNAME, kFindName, LPARAM(longName.c_str())), 0);
  EXPECT_EQ(boxes.asked().size(), 2u);
}

TEST_F(ModuleRequestsTest, SelectRecordRebuildsTheTabThatHoldsTheRecord) {
  Open(900, 560);
  // On the あ tab the record of the さ tab is not listed.
  host_->Command(kIndexTabCommands[0]);
  host_->Pump();
  host_->commands.clear();
  RecKey key = stored_[3].key;
  EXPECT_EQ(host_->Send(WM_MODULE_SELECTRECORD, 0, LPARAM(&key)), 0);
  // The host passes the tab command back to the module.
  ASSERT_EQ(HostCommands(), (std::vector<UINT>{kIndexTabCommands[2]}));
  host_->Command(kIndexTabCommands[2]);
  host_->Pump();
  EXPECT_TRUE(SameKey(CurrentKey(), key));
  // Already on that tab: the tab is named all first so that the command rebuilds it.
  host_->commands.clear();
  EXPECT_EQ(host_->Send(WM_MODULE_SELECTRECORD, 0, LPARAM(&key)), 0);
  EXPECT_EQ(HostCommands(), (std::vector<UINT>{kIndexTabCommands[2]}));
  EXPECT_EQ(Frame()->View()->CurrentIndexTab(), kAllTabCommand);
  RecKey unknown{7, 99999};
  host_->commands.clear();
  EXPECT_EQ(host_->Send(WM_MODULE_SELECTRECORD, 0, LPARAM(&unknown)), 0);
  EXPECT_TRUE(host_->commands.empty());
}

TEST_F(ModuleRequestsTest, LinkSourceIsTheOneSelectedAddress) {
  Open(900, 560);
  LinkRecord link{};
  Click(0, 0);
  EXPECT_EQ(host_->Send(WM_MODULE_GETLINKSOURCE, WPARAM(&link)), 1);
  EXPECT_EQ(link.targetType, 11);
  EXPECT_TRUE(SameKey(link.targetKey, CurrentKey()));
  // Two selected: none, with the fields cleared.
  Click(1, MK_CONTROL);
  ASSERT_EQ(CountSelectedEntries(), 2);
  EXPECT_EQ(host_->Send(WM_MODULE_GETLINKSOURCE, WPARAM(&link)), 0);
  EXPECT_EQ(link.targetType, 0);
  EXPECT_TRUE(SameKey(link.targetKey, RecKey{}));
  EXPECT_EQ(host_->Send(WM_MODULE_GETLINKSOURCE, 0), 0);
}

TEST_F(ModuleRequestsTest, SendDataListsTheKeysOfEachScope) {
  AddressRecord shop = Address(kShopDivision, "喫茶ヴォルナ", "ｷｯｻ");
  StoreAddress(&shop);
  AddressRecord member = Address(3, "田中一", "ﾀﾅｶ");
  StoreAddress(&member);
  AddressRecord secret = Address(kPersonDivision, "秘密", "ﾋﾐﾂ");
  secret.secret = 1;
  StoreAddress(&secret);
  SetGroups({Group(3, "同窓会")});
  Open(900, 560);
  auto keyOf = [&](int i) { return stored_[size_t(i)].key; };
  // Nothing selected: scope 1 has no list.
  SetEntrySelection(3, 0, 0);
  EXPECT_EQ(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 1), 0);
  Click(0, 0);
  std::vector<RecKey> selected = Pairs(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 1));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_TRUE(SameKey(selected[0], CurrentKey()));
  // Scope 5 names no tab: only the closing pair.
  LRESULT none = host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 5);
  ASSERT_NE(none, 0);
  EXPECT_EQ(GlobalSize(HGLOBAL(none)), sizeof(RecKey));
  EXPECT_TRUE(Pairs(none).empty());
  // Shops and groups by the filter, the secret record left out, in stored order.
  Prefs().addressDivisionFlags = kShopBit | kGroupBit;
  std::vector<RecKey> shopsAndGroups = Pairs(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 9));
  ASSERT_EQ(shopsAndGroups.size(), 2u);
  EXPECT_TRUE(SameKey(shopsAndGroups[0], shop.key));
  EXPECT_TRUE(SameKey(shopsAndGroups[1], member.key));
  // The さ tab (scope 9 + 3) of persons and companies.
  Prefs().addressDivisionFlags = kPersonBit | kCompanyBit;
  std::vector<RecKey> saTab = Pairs(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 12));
  ASSERT_EQ(saTab.size(), 1u);
  EXPECT_TRUE(SameKey(saTab[0], keyOf(3)));
  // A filter of 0 passes nothing.
  Prefs().addressDivisionFlags = 0;
  EXPECT_TRUE(Pairs(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 22)).empty());
  // Marked entries: none marked, no list.
  Prefs().addressDivisionFlags = kPersonBit | kCompanyBit | kShopBit | kGroupBit;
  EXPECT_EQ(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 3), 0);
}

TEST_F(ModuleRequestsTest, SendDataOfTheSearchResultsTakesTheTickedRowsOrAllOfThem) {
  Open(900, 560);
  // No results window: no list.
  EXPECT_EQ(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 2), 0);
  ModalScript script({[&] {
    HWND dialog = FindDialog("住所録の簡易検索");
    ASSERT_NE(dialog, 0);
    Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
    TypeInto(dialog, kSearchTextEdit, "山田");
    ClickControl(dialog, kSimpleSearchButton);
  }});
  SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
  host_->Pump();
  ASSERT_TRUE(script.Done());
  HWND results = FindDialog("検索結果の表示");
  ASSERT_NE(results, 0);
  std::vector<RecKey> all = Pairs(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 2));
  ASSERT_EQ(all.size(), 2u) << "nothing ticked: every row";
  for (const RecKey& key : all) EXPECT_TRUE(SameKey(key, stored_[0].key) || SameKey(key, stored_[2].key));
  // A ticked row alone.
  NMITEMACTIVATE click{};
  click.hdr.hwndFrom = GetDlgItem(results, kResultList);
  click.hdr.idFrom = UINT_PTR(kResultList);
  click.hdr.code = NM_CLICK;
  click.iItem = 1;
  SendMessageA(results, WM_NOTIFY, WPARAM(kResultList), LPARAM(&click));
  std::vector<RecKey> ticked = Pairs(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 2));
  ASSERT_EQ(ticked.size(), 1u);
  SendMessageA(results, WM_COMMAND, kResultClose, 0);
  host_->Pump();
  EXPECT_EQ(host_->Send(WM_MODULE_GETSENDDATA, 0x30000, 2), 0) << "the window is closed";
}

TEST_F(ModuleRequestsTest, SenderRecordsReachOnlyAWindowOfTheSystemsPrograms) {
  Open(900, 560);
  char systemClass[64] = {};
  GetAppWndCalssName(0, 0, systemClass);
  HWND system = MakeWindow(systemClass, 0);
  HWND systemChild = MakeWindow("VrnTestSenderChild", system);
  HWND foreign = MakeWindow("VrnTestForeignReceiver", 0);
  HWND foreignChild = MakeWindow("VrnTestSenderChild", foreign);
  HWND gone = MakeWindow("VrnTestForeignReceiver", 0);
  DestroyWindow(gone);
  std::strcpy(Prefs().senders[0].name, "差出人一");
  std::strcpy(Prefs().senders[1].name, "差出人二");
  struct Case {
    const char* what;
    HWND receiver;
    int32_t isDefault;
    bool sent;
    ULONG_PTR dwData;
  } cases[] = {
      {"the main program's window", system, 0, true, 2},
      {"the same with the first record the default", system, 1, true, 1},
      {"a window inside it", systemChild, 0, true, 2},
      {"a foreign window", foreign, 1, false, 0},
      {"a window inside a foreign one", foreignChild, 1, false, 0},
      {"a window that is gone", gone, 1, false, 0},
      {"no window", 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    g_received.clear();
    Prefs().senders[0].isDefault = c.isDefault;
    EXPECT_EQ(host_->Send(WM_ADRS_GETSENDER, WPARAM(c.receiver)), 0) << c.what;
    ASSERT_EQ(g_received.size(), c.sent ? 1u : 0u) << c.what;
    if (!c.sent) continue;
    EXPECT_EQ(g_received[0].dwData, c.dwData) << c.what;
    EXPECT_EQ(g_received[0].from, WPARAM(host_->host())) << c.what;
    ASSERT_EQ(g_received[0].bytes.size(), 1464u) << c.what;
    EXPECT_EQ(std::memcmp(g_received[0].bytes.data(), Prefs().senders, 1464), 0) << c.what;
  }
  for (HWND window : {systemChild, system, foreignChild, foreign}) DestroyWindow(window);
}

TEST_F(ModuleRequestsTest, LayoutPlacesTheViewByTheMarginsOrTheirDefaults) {
  Open(900, 560);
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(app, nullptr);
  struct Case {
    int32_t margins[4];
    RECT view;
    int32_t marginsAfter[4];
  } cases[] = {
      {{100, 50, 10, 20}, {100, 50, 790, 480}, {100, 50, 10, 20}},
      // A margin past 110: the defaults come back and the built-in place is used.
      {{100, 50, 111, 20}, {24, 45, 774, 423}, {17, 47, 108, 34}},
  };
  for (const Case& c : cases) {
    std::memcpy(app->margins, c.margins, sizeof c.margins);
    host_->Send(WM_MODULE_LAYOUT, 0, MAKELPARAM(800, 500));
    RECT r;
    GetWindowRect(host_->View(), &r);
    POINT origin{r.left, r.top};
    ScreenToClient(host_->host(), &origin);
    EXPECT_EQ(origin.x, c.view.left);
    EXPECT_EQ(origin.y, c.view.top);
    EXPECT_EQ(r.right - r.left, c.view.right - c.view.left);
    EXPECT_EQ(r.bottom - r.top, c.view.bottom - c.view.top);
    EXPECT_EQ(std::memcmp(app->margins, c.marginsAfter, sizeof c.marginsAfter), 0);
  }
}

}  // namespace
