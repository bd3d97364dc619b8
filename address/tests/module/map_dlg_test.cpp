// The map window: its scale list in the map program's order, the chosen scale carried to the
// web map's link with the address percent-encoded whatever it holds, hiding and showing again,
// its sizing limits and layout, and the switch that sends an address to the web map at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/tests/module/address_screen_fixture.h"
#include "address/view/map_dlg.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/profile.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/stand_in_opener.h"

namespace {

using Links = std::vector<std::string>;

TEST(MapScales, EachCodeGetsAZoomThatShowsAboutAsMuchAsItsScale) {
  struct Case {
    DWORD code;
    int zoom;
  } cases[] = {
      {0x00040000, 6}, {0x00080000, 7},  {0x00100000, 8}, {0x01000000, 12},
      {0x08000000, 15}, {0x20000000, 17}, {0, 15},         {0x12345678, 15},  // not known: as 1/12500
  };
  for (const Case& c : cases) EXPECT_EQ(CMapDlg::ZoomOf(c.code), c.zoom) << std::hex << c.code;
  // One zoom level for each halving of the scale, along the whole list.
  for (size_t i = 1; i < kMapScales.size(); ++i) {
    int halvings = 0;
    for (int scale = kMapScales[i - 1].realScale; scale > kMapScales[i].realScale; scale /= 2) ++halvings;
    EXPECT_EQ(kMapScales[i].zoom - kMapScales[i - 1].zoom, halvings) << kMapScales[i].text;
  }
}

class MapDlgTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    app_ = static_cast<AppPrefs*>(GetAppPrefsPtr());
    ASSERT_NE(app_, nullptr);
    app_->mapLinkChoice = kMapWindowSource;
  }
  void TearDown() override {
    WritePrivateProfileStringA(kMapSettingsSection, nullptr, nullptr, kMapSettingsFile);
    AddressScreenTest::TearDown();
  }
  static RECT ChildRect(HWND dialog, int id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  AppPrefs* app_ = nullptr;
};

TEST_F(MapDlgTest, TheWindowIsMadeHiddenWithTheScalesInTheMapProgramsOrder) {
  CMapDlg map;
  ASSERT_NE(map.m_hWnd, 0u);
  EXPECT_FALSE(IsWindowVisible(map.m_hWnd));
  EXPECT_EQ(GetParent(map.m_hWnd), 0u);
  EXPECT_EQ(ComboLines(map.m_hWnd, kMapScaleList),
            (std::vector<std::string>{"全国図", "1/160万", "1/80万", "1/40万", "1/20万", "1/10万", "1/50000", "1/25000",
                                      "1/12500", "1/6250", "詳細図"}));
  EXPECT_EQ(ChosenLine(map.m_hWnd, kMapScaleList), "1/12500");
  EXPECT_EQ(ControlText(map.m_hWnd, kMapCloseButton), "閉じる");
}

TEST_F(MapDlgTest, TheChosenScaleGoesToTheWebMapWithTheAddress) {
  StandInOpener opener(scratch_.path());
  ASSERT_NE(WritePrivateProfileStringA(kMapSettingsSection, "Search", "https://maps.example.org/?q=", kMapSettingsFile), 0);
  ASSERT_NE(WritePrivateProfileStringA(kMapSettingsSection, "Zoom", "&z=", kMapSettingsFile), 0);
  CMapDlg map;
  map.ShowAddress("東京都 1-2\r\n3F");
  EXPECT_TRUE(IsWindowVisible(map.m_hWnd));
  EXPECT_FALSE(opener.HasRun());
  char title[128] = {};
  GetWindowTextA(map.m_hWnd, title, sizeof title);
  EXPECT_STREQ(title, "東京都 1-2 3F");
  EXPECT_EQ(ControlText(map.m_hWnd, kMapArea).rfind("\r\n東京都 1-2\r\n3F\r\n", 0), 0u) << "the address leads the map area";
  const std::string place = "https://maps.example.org/?q=%E6%9D%B1%E4%BA%AC%E9%83%BD%201-2%203F";
  struct Case {
    int line;
    DWORD code;
    const char* zoom;
  } cases[] = {{0, 0x00040000, "6"}, {3, 0x00400000, "10"}, {8, 0x08000000, "15"}, {10, 0x20000000, "17"}};
  for (const Case& c : cases) {
    ChooseComboLine(map.m_hWnd, kMapScaleList, c.line);
    EXPECT_EQ(map.ScaleCode(), c.code) << c.line;
    ClickControl(map.m_hWnd, kMapProgramButton);
    EXPECT_EQ(opener.Opened(), Links{place + "&z=" + c.zoom}) << c.line;
  }
  // Enter does what the default button does.
  SendMessageA(map.m_hWnd, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(opener.Opened(), Links{place + "&z=17"});
  // OpenStreetMap's search takes no zoom: the address alone; the CGI form likewise.
  WritePrivateProfileStringA(kMapSettingsSection, nullptr, nullptr, kMapSettingsFile);
  ClickControl(map.m_hWnd, kMapProgramButton);
  EXPECT_EQ(opener.Opened(), Links{std::string(kDefaultWebMapSearch) + "%E6%9D%B1%E4%BA%AC%E9%83%BD%201-2%203F"});
  WritePrivateProfileStringA(kMapSettingsSection, "Address", "https://maps.example.jp/", kMapSettingsFile);
  ClickControl(map.m_hWnd, kMapProgramButton);
  EXPECT_EQ(opener.Opened(),
            Links{"https://maps.example.jp/index.cgi?REF=vornap4&SRCHKIND=SRCH_ADR&PARAM=%C5%EC%B5%FE%C5%D4+1-2%0D%0A3F"});
}

TEST_F(MapDlgTest, NothingInAnAddressChangesTheLinkBeyondItsValue) {
  StandInOpener opener(scratch_.path());
  WritePrivateProfileStringA(kMapSettingsSection, "Zoom", "&zoom=", kMapSettingsFile);
  CMapDlg map;
  map.ShowAddress("x&zoom=1#map=0/0/0 \"$(touch pwned)\"\r\n`id`;|<a>'%00?/");
  ChooseComboLine(map.m_hWnd, kMapScaleList, 5);
  ClickControl(map.m_hWnd, kMapProgramButton);
  EXPECT_EQ(opener.Opened(), Links{std::string(kDefaultWebMapSearch) +
                                   "x%26zoom%3D1%23map%3D0%2F0%2F0%20%22%24%28touch%20pwned%29%22%20%60id%60%3B%7C%3Ca%3E%27%2500%3F%2F"
                                   "&zoom=12"});
}

TEST_F(MapDlgTest, ClosingHidesTheWindowAndTheNextAddressShowsItAgainAtTheScaleChosen) {
  StandInOpener opener(scratch_.path());
  CMapDlg map;
  const HWND window = map.m_hWnd;
  const struct {
    const char* how;
    void (*close)(HWND);
  } closes[] = {
      {"閉じる", [](HWND w) { ClickControl(w, kMapCloseButton); }},
      {"the close box", [](HWND w) { SendMessageA(w, WM_CLOSE, 0, 0); }},
      {"Esc", [](HWND w) { SendMessageA(w, WM_COMMAND, IDCANCEL, 0); }},
  };
  map.ShowAddress("京都府");
  ChooseComboLine(window, kMapScaleList, 4);
  for (const auto& c : closes) {
    ASSERT_TRUE(IsWindowVisible(window)) << c.how;
    c.close(window);
    EXPECT_TRUE(IsWindow(window)) << c.how;
    EXPECT_FALSE(IsWindowVisible(window)) << c.how;
    map.ShowAddress(std::string("大阪府 ") + c.how);
    EXPECT_EQ(map.m_hWnd, window);
    EXPECT_EQ(map.Address(), std::string("大阪府 ") + c.how);
    EXPECT_EQ(ChosenLine(window, kMapScaleList), "1/20万") << c.how;
  }
  EXPECT_FALSE(opener.HasRun());
  // An empty text shows nothing and keeps the address shown.
  map.ShowAddress("");
  EXPECT_EQ(map.Address(), "大阪府 Esc");
}

TEST_F(MapDlgTest, WithTheWebMapChosenTheAddressGoesToTheBrowserAtOnce) {
  StandInOpener opener(scratch_.path());
  app_->mapLinkChoice = kWebMapSource;
  CMapDlg map;
  map.ShowAddress("大阪府");
  EXPECT_FALSE(IsWindowVisible(map.m_hWnd));
  EXPECT_EQ(opener.Opened(), Links{std::string(kDefaultWebMapSearch) + "%E5%A4%A7%E9%98%AA%E5%BA%9C"});
  map.ShowAddress("");
  EXPECT_FALSE(opener.HasRun());
}

TEST_F(MapDlgTest, TheWindowKeepsItsSmallestSizeAndLaysTheBandOverTheMapArea) {
  CMapDlg map;
  const HWND window = map.m_hWnd;
  map.ShowAddress("東京都千代田区丸の内1-1\r\n丸の内ビル 3F");
  MoveWindow(window, 40, 40, 120, 80, TRUE);
  RECT shrunk;
  GetWindowRect(window, &shrunk);
  EXPECT_EQ(shrunk.right - shrunk.left, kMapMinimumSize.cx);
  EXPECT_EQ(shrunk.bottom - shrunk.top, kMapMinimumSize.cy);
  for (SIZE size : {SIZE{300, 200}, SIZE{640, 420}}) {
    MoveWindow(window, 40, 40, size.cx, size.cy, TRUE);
    RECT client;
    GetClientRect(window, &client);
    const RECT band = ChildRect(window, kMapBand);
    const RECT area = ChildRect(window, kMapArea);
    const RECT close = ChildRect(window, kMapCloseButton);
    const RECT scales = ChildRect(window, kMapScaleList);
    EXPECT_EQ(band.left, 0);
    EXPECT_EQ(band.right, client.right) << size.cx;
    EXPECT_EQ(area.top, band.bottom + 1) << size.cx;
    EXPECT_EQ(area.right, client.right) << size.cx;
    EXPECT_EQ(area.bottom, client.bottom) << size.cx;
    EXPECT_EQ(close.right, client.right - 7) << size.cx;
    EXPECT_EQ(close.bottom, band.bottom - 4) << size.cx;
    EXPECT_LT(ChildRect(window, kMapProgramButton).right, close.left) << "the tools do not meet at " << size.cx;
    EXPECT_LE(scales.bottom, band.bottom) << size.cx;
  }
  SnapshotWindow(window, "address_map_window");
}

}  // namespace
