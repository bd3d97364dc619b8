// The clock window of the alarm program, started with the program's frame in the test's
// process: the digital and analog faces with world cities (rendered), the hands at their
// positions, world times from the time-zone database checked against zdump over 2026's
// summer-time changes, the settings dialog (cities, the eleventh refused, "表示なし"), hiding
// and showing, the placement kept at the end, the tool window's mouse and close rules, and the
// companion library's about box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "alarm/app/alarm_app.h"
#include "alarm/clock/alarm_clock_wnd.h"
#include "alarm/clock/clock_flags.h"
#include "alarm/clock/clock_hands.h"
#include "alarm/clock/clock_placement.h"
#include "alarm/clock/clock_set_dlg.h"
#include "alarm/clock/companion_library.h"
#include "alarm/clock/world_time.h"
#include "alarm/fire/alarm_displays.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/main_frame.h"
#include "alarm/tests/alarm_in_process.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/ui/controls.h"
#include "platform/ui/non_client.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_menu_input.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

// 2026-07-15 00:05:00 UTC: summer in London and New York, winter in Sydney.
constexpr time_t kJulyMorning = 1784073900;

// City ids of the companion library's table.
constexpr int16_t kTokyo = 1, kLondon = 10, kBerlin = 12, kNewYork = 18, kSydney = 31;

class AlarmClockTest : public ::testing::Test {
 protected:
  void Start() {
    ASSERT_TRUE(program_.Start());
    frame_ = program_.frame();
    prefs_ = static_cast<AlermPrefs*>(GetAlermPrefsPtr());
    ASSERT_NE(prefs_, nullptr);
    Pump();
  }
  static void Pump() { AlarmProgramInProcess::Pump(); }
  // The clock set up as the settings dialog's OK leaves it.
  void Configure(int kind, bool twelveHour, const std::vector<WorldClockSlot>& cities) {
    prefs_->clockKind = uint8_t(kind);
    prefs_->timeFormat = twelveHour ? 1 : 0;
    for (int n = 0; n < kWorldClockCities; ++n)
      prefs_->worldClocks[n] = size_t(n) < cities.size() ? cities[size_t(n)] : WorldClockSlot{};
    CAlarmClockWnd& clock = frame_->Clock();
    clock.CityTable().count = int(cities.size());
    clock.CityTable().twentyFourHour = !twelveHour;
    clock.SendMessage(WM_CLOCK_CITYCHANGE, 1, 0);
    clock.ShowWindow(SW_SHOW);
    Pump();
  }
  HWND clock() { return frame_->Clock().m_hWnd; }
  CRect Client() {
    CRect client;
    frame_->Clock().GetClientRect(&client);
    return client;
  }

  ScratchFolder scratch_;
  AlarmProgramInProcess program_;
  CMainFrame* frame_ = nullptr;
  AlermPrefs* prefs_ = nullptr;
};

std::string Clock(const SYSTEMTIME& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour,
                time.wMinute);
  return text;
}

TEST_F(AlarmClockTest, TheDigitalClockShowsTheLocalTimeAndItsWorldCitiesBelowItsButtons) {
  FixedClock fixed(kJulyMorning);
  Start();
  EXPECT_TRUE(::IsWindowVisible(clock()));
  Configure(kDigitalClock, false, {{kLondon, 1}, {kNewYork, 1}, {kSydney, 1}, {kTokyo, 0}});
  const ClockCityTable& table = frame_->Clock().CityTable();
  ASSERT_EQ(table.count, 4);
  EXPECT_EQ(table.cities[0].name, "ロンドン");
  EXPECT_EQ(table.cities[0].hours, -9);
  EXPECT_EQ(table.cities[1].name, "ニューヨーク");
  EXPECT_EQ(table.cities[1].hours, -14);
  EXPECT_EQ(table.cities[2].hours, 1);
  struct Case {
    int city;
    const char* shown;
  };
  const Case cases[] = {{0, "2026-07-15 01:05"}, {1, "2026-07-14 20:05"}, {2, "2026-07-15 10:05"},
                        {3, "2026-07-15 09:05"}};
  for (const Case& c : cases) EXPECT_EQ(Clock(CityTime(table.cities[c.city], kJulyMorning)), c.shown) << c.city;
  // A header row for the face and its buttons, then one row per city.
  const int row = frame_->Clock().RowHeight();
  EXPECT_GT(row, 0);
  EXPECT_EQ(Client().Height(), 5 * row);
  EXPECT_GE(Client().Width(), 80 + 72);
  const CRect memo = frame_->Clock().DeskMemoButtonRect();
  const CRect alarm = frame_->Clock().AlarmButtonRect();
  SnapshotWindow(clock(), "alarm_clock_digital_cities");
  EXPECT_FALSE(memo.IsRectEmpty());
  EXPECT_LT(memo.right, alarm.left);
  Configure(kDigitalClock, true, {{kLondon, 1}, {kNewYork, 0}});
  SnapshotWindow(clock(), "alarm_clock_digital_12_hour");
}

TEST_F(AlarmClockTest, NoonInTwelveHourDisplayReadsPmBlankZeroAndTheMinutes) {
  FixedClock fixed("2026-07-15 12:05");
  Start();
  Configure(kDigitalClock, true, {});
  const WindowImage noon = SnapshotWindow(clock(), "alarm_clock_digital_noon");
  FixedClock midnight("2026-07-15 00:05");
  frame_->Clock().Invalidate();
  Pump();
  const WindowImage night = SnapshotWindow(clock(), "alarm_clock_digital_midnight");
  // Only the AM/PM cell differs between 12:05 and 0:05.
  ASSERT_EQ(noon.width, night.width);
  const CRect client = Client();
  const int faceLeft = client.right - 80 + (80 - (18 + 24 + 6 + 24)) / 2;
  int left = noon.width, right = 0;
  for (int y = 0; y < noon.height; ++y)
    for (int x = 0; x < noon.width; ++x)
      if (noon.At(x, y) != night.At(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GE(left, faceLeft);
  EXPECT_LT(right, faceLeft + 18);
  // The frame colour is the clock's background; a new one is given back with the old.
  EXPECT_EQ(frame_->Clock().SetFrameColor(RGB(255, 255, 200)), RGB(192, 192, 192));
  EXPECT_EQ(frame_->Clock().GetFrameColor(), RGB(255, 255, 200));
}

TEST_F(AlarmClockTest, TheAnalogClockPutsASquareDialAboveTheCities) {
  FixedClock fixed(kJulyMorning);
  Start();
  Configure(kAnalogClock, true, {{kLondon, 1}, {kNewYork, 1}, {kBerlin, 0}});
  const int rows = 3 * frame_->Clock().RowHeight();
  // A square of the layout's width above the rows; the width then grows to the minimum.
  const CRect client = Client();
  const int width = frame_->Clock().MinimumWidth() - 4;
  EXPECT_EQ(client.Height(), rows + width);
  EXPECT_EQ(client.Width(), width + 4);
  const CRect dial = frame_->Clock().DialRect();
  EXPECT_EQ(dial.Width(), dial.Height());
  EXPECT_EQ(dial.Width(), width - 16);
  const WindowImage image = SnapshotWindow(clock(), "alarm_clock_analog_cities");
  // The second hand is red; the dial's picture came from the companion library.
  EXPECT_GT(image.Count(dial, RGB(255, 0, 0)), 10);
  EXPECT_GT(image.Count(dial, RGB(250, 250, 244)), dial.Width() * dial.Height() / 3);
  // Without cities the analog clock takes its bare size, 131 x 120, as far as its tracking
  // minimum (a window the width plus 6 wide and that less 4 high) lets it.
  Configure(kAnalogClock, false, {});
  EXPECT_EQ(Client().Width(), 131);
  EXPECT_EQ(Client().Height(), std::max(120, 131 + 6 - 4 - 2 * ::GetSystemMetrics(SM_CYFRAME)));
  SnapshotWindow(clock(), "alarm_clock_analog_bare");
}

TEST(ClockHands, TheHourHandStandsBetweenTheMarksAndQuarterPointsLieOnTheAxes) {
  EXPECT_EQ(HourHandPosition(3, 50), 20);
  EXPECT_EQ(HourHandPosition(11, 55), 0);
  EXPECT_EQ(HourHandPosition(12, 0), 0);
  EXPECT_EQ(HourHandPosition(0, 9), 0);
  EXPECT_EQ(HourHandPosition(23, 30), 58);
  ClockHands hands{};
  ComputeClockHands(&hands, 100, 80, 120);
  // Tips: the minute hand 4/10 of the width, the hour hand 13/40.
  EXPECT_EQ(hands.minute[0][0].x, 100);
  EXPECT_EQ(hands.minute[0][0].y, 80 - 48);
  EXPECT_EQ(hands.minute[15][0].x, 100 + 48);
  EXPECT_EQ(hands.minute[15][0].y, 80);
  EXPECT_EQ(hands.minute[30][0].x, 100);
  EXPECT_EQ(hands.minute[30][0].y, 80 + 48);
  EXPECT_EQ(hands.hour[45][0].x, 100 - 39);
  EXPECT_EQ(hands.hour[45][0].y, 80);
  // The tail 10 pixels behind the centre, the sides 4 pixels out.
  EXPECT_EQ(hands.hour[0][2].y, 90);
  EXPECT_EQ(hands.hour[0][1].x, 96);
  EXPECT_EQ(hands.second[0][1].y, 90);
}

TEST(ClockPlacement, AClockStoredOffTheDesktopIsNotPutBackThere) {
  const SIZE face{80, 22};
  const SIZE desktop{1024, 768};
  struct Case {
    RECT stored;
    bool off;
  };
  const Case cases[] = {
      {{100, 100, 252, 144}, false},   {{0, 0, 0, 0}, false},
      {{-151, 10, 1, 54}, false},      {{-152, 10, 0, 54}, true},  // left at -(80 + 72)
      {{10, -21, 162, 23}, false},     {{10, -22, 162, 22}, true},
      {{900, 10, 1175, 54}, false},    {{900, 10, 1176, 54}, true},  // right at 1024 + 152
      {{10, 700, 162, 789}, false},    {{10, 700, 162, 790}, true},  // bottom at 768 + 22
      {{3000, 2000, 3152, 2044}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClockRectOffDesktop(c.stored, face, desktop), c.off) << c.stored.left << "," << c.stored.top;
}

TEST(WorldTime, WithoutAZoneACityIsJapanTimePlusItsOffsetAndAnHourOfSummer) {
  ClockCity west{"ニューヨーク", -14, 0, TRUE, ""};
  // 00:05 UTC is 09:05 in Japan: minus 14 hours plus one of summer time.
  EXPECT_EQ(Clock(CityTime(west, kJulyMorning)), "2026-07-14 20:05");
  west.summer = FALSE;
  EXPECT_EQ(Clock(CityTime(west, kJulyMorning)), "2026-07-14 19:05");
  ClockCity india{"ニューデリー", -3, -30, FALSE, "No/Such_Zone"};
  EXPECT_EQ(Clock(CityTime(india, kJulyMorning)), "2026-07-15 05:35");
  // With a zone, summer time is the zone's: none in July in Sydney even when asked for.
  ClockCity sydney{"シドニー", 1, 0, TRUE, "Australia/Sydney"};
  EXPECT_EQ(Clock(CityTime(sydney, kJulyMorning)), "2026-07-15 10:05");
  ClockCity london{"ロンドン", -9, 0, FALSE, "Europe/London"};
  EXPECT_EQ(Clock(CityTime(london, kJulyMorning)), "2026-07-15 00:05");
}

// zdump's lines for a zone: the UT instant and the local date-time it gives.
struct ZdumpLine {
  time_t moment;
  std::string local;
};

time_t UtcOf(int year, int month, int day, int hour, int minute, int second) {
  tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return timegm(&fields);
}

int MonthOf(const std::string& name) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int n = 0; n < 12; ++n)
    if (name == kMonths[n]) return n + 1;
  return 0;
}

std::vector<ZdumpLine> Zdump(const std::string& zone) {
  std::vector<ZdumpLine> lines;
  const std::string command = "zdump -v -c 2026,2027 " + zone + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::istringstream in(buffer);
    std::string name, weekday, month, clock, ut, equals, localWeekday, localMonth, localClock;
    int day = 0, year = 0, localDay = 0, localYear = 0;
    if (!(in >> name >> weekday >> month >> day >> clock >> year >> ut >> equals >> localWeekday >> localMonth >>
          localDay >> localClock >> localYear) ||
        ut != "UT")
      continue;
    int h = 0, m = 0, s = 0, lh = 0, lm = 0, ls = 0;
    if (std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &s) != 3) continue;
    if (std::sscanf(localClock.c_str(), "%d:%d:%d", &lh, &lm, &ls) != 3) continue;
    char local[32];
    std::snprintf(local, sizeof local, "%04d-%02d-%02d %02d:%02d:%02d", localYear, MonthOf(localMonth), localDay, lh,
                  lm, ls);
    lines.push_back({UtcOf(year, MonthOf(month), day, h, m, s), local});
  }
  pclose(pipe);
  return lines;
}

TEST(WorldTime, TenCitiesAgreeWithZdumpAtEverySummerTimeChangeOf2026) {
  if (std::system("zdump -v -c 2026,2027 UTC >/dev/null 2>&1") != 0) GTEST_SKIP() << "zdump is not installed";
  CompanionLibrary companion;
  ASSERT_NE(companion.Module(), 0u);
  // London, Paris, Berlin, New York, Chicago, Los Angeles, Anchorage, Santiago, Sydney, Auckland.
  const uint16_t cities[] = {10, 11, 12, 18, 20, 22, 25, 30, 31, 33};
  int compared = 0;
  int differences = 0;
  for (uint16_t id : cities) {
    const CityInf* record = companion.FindCity(id);
    ASSERT_NE(record, nullptr) << id;
    ClockCity city{record->name, 0, 0, TRUE, companion.CityZone(id)};
    const std::vector<ZdumpLine> changes = Zdump(city.zone);
    EXPECT_GE(changes.size(), 4u) << city.zone << " has two changes in 2026";
    // zdump gives both sides of each change: its last second and its first.
    for (const ZdumpLine& change : changes) {
      ++compared;
      const SYSTEMTIME time = CityTime(city, change.moment);
      char shown[32];
      std::snprintf(shown, sizeof shown, "%s:%02d", Clock(time).c_str(), time.wSecond);
      if (change.local != shown) {
        ++differences;
        ADD_FAILURE() << city.zone << " at " << change.moment << ": " << shown << " against zdump's " << change.local;
      }
    }
  }
  EXPECT_GE(compared, 40);
  EXPECT_EQ(differences, 0);
}

TEST_F(AlarmClockTest, TheSettingsChooseCitiesRefuseAnEleventhAndHideTheClock) {
  FixedClock fixed(kJulyMorning);
  Start();
  Configure(kDigitalClock, false, {{kLondon, 1}});
  ScriptedResponder responder;
  std::vector<std::string> before, after;
  bool modalWhileOpen = false;
  ModalScript script({[&] {
                        HWND dialog = FindDialog("時計の設定");
                        ASSERT_NE(dialog, 0u);
                        modalWhileOpen = frame_->IsModalOpen();
                        before = ListBoxLines(::GetDlgItem(dialog, IDC_CLOCK_CITY_LIST));
                        // The first city is chosen, with its country and summer time.
                        EXPECT_EQ(ChosenLine(dialog, IDC_CLOCK_COUNTRY), "イギリス");
                        EXPECT_EQ(ChosenLine(dialog, IDC_CLOCK_CITY), "ロンドン");
                        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_CLOCK_SUMMER), UINT(BST_CHECKED));
                        // Germany: Berlin first, shown with summer time.
                        const std::vector<std::string> countries = ComboLines(dialog, IDC_CLOCK_COUNTRY);
                        for (size_t n = 0; n < countries.size(); ++n)
                          if (countries[n] == "ドイツ") ::SendDlgItemMessageA(dialog, IDC_CLOCK_COUNTRY, CB_SETCURSEL, n, 0);
                        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CLOCK_COUNTRY, CBN_SELCHANGE),
                                       LPARAM(::GetDlgItem(dialog, IDC_CLOCK_COUNTRY)));
                        EXPECT_EQ(ChosenLine(dialog, IDC_CLOCK_CITY), "ベルリン");
                        ClickControl(dialog, IDC_CLOCK_SUMMER);
                        ClickControl(dialog, IDC_CLOCK_SHOW_CITY);
                        after = ListBoxLines(::GetDlgItem(dialog, IDC_CLOCK_CITY_LIST));
                        SnapshotWindow(dialog, "alarm_clock_settings");
                        ClickControl(dialog, IDC_CLOCK_ANALOG);
                        EXPECT_FALSE(Enabled(dialog, IDC_CLOCK_24HOUR));
                        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_CLOCK_12HOUR), UINT(BST_CHECKED));
                        ClickControl(dialog, IDOK);
                      }});
  ::SendMessageA(frame_->m_hWnd, WM_COMMAND, ID_CLOCK_SETTINGS, 0);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(modalWhileOpen);
  EXPECT_FALSE(frame_->IsModalOpen());
  EXPECT_EQ(before, std::vector<std::string>{"ロンドン(ｻﾏｰﾀｲﾑ)"});
  EXPECT_EQ(after, (std::vector<std::string>{"ロンドン(ｻﾏｰﾀｲﾑ)", "ベルリン(ｻﾏｰﾀｲﾑ)"}));
  EXPECT_EQ(prefs_->worldClocks[1].city, kBerlin);
  EXPECT_EQ(prefs_->worldClocks[1].summerTime, 1);
  EXPECT_EQ(prefs_->worldClocks[2].city, 0);
  EXPECT_EQ(prefs_->clockKind, kAnalogClock);
  EXPECT_EQ(prefs_->timeFormat, 1);
  EXPECT_EQ(frame_->CityCount(), 2);
  EXPECT_EQ(frame_->Clock().CityTable().count, 2);
  EXPECT_EQ(frame_->Clock().CityTable().cities[1].name, "ベルリン");
  Pump();
  SnapshotWindow(clock(), "alarm_clock_after_settings");

  // Ten cities: the eleventh is refused; then "表示なし" hides the clock.
  std::vector<WorldClockSlot> ten;
  for (int16_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) ten.push_back({id, 0});
  Configure(kDigitalClock, false, ten);
  size_t listed = 0;
  ModalScript refuse({[&] {
                        HWND dialog = FindDialog("時計の設定");
                        ASSERT_NE(dialog, 0u);
                        const std::vector<std::string> countries = ComboLines(dialog, IDC_CLOCK_COUNTRY);
                        for (size_t n = 0; n < countries.size(); ++n)
                          if (countries[n] == "アメリカ") ::SendDlgItemMessageA(dialog, IDC_CLOCK_COUNTRY, CB_SETCURSEL, n, 0);
                        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CLOCK_COUNTRY, CBN_SELCHANGE),
                                       LPARAM(::GetDlgItem(dialog, IDC_CLOCK_COUNTRY)));
                        responder.Script({IDOK});
                        ClickControl(dialog, IDC_CLOCK_SHOW_CITY);
                        listed = ListBoxLines(::GetDlgItem(dialog, IDC_CLOCK_CITY_LIST)).size();
                        ClickControl(dialog, IDC_CLOCK_NONE);
                        SnapshotWindow(dialog, "alarm_clock_settings_ten_cities");
                        ClickControl(dialog, IDOK);
                      }});
  ::SendMessageA(frame_->m_hWnd, WM_COMMAND, ID_CLOCK_SETTINGS, 0);
  EXPECT_TRUE(refuse.Done());
  EXPECT_EQ(listed, 10u);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "世界時計の都市は最大１０個までです。");
  EXPECT_EQ(responder.asked()[0].caption, "dazi&zododu");
  EXPECT_TRUE(IsFlagBitSet(prefs_->clockHidden, kHiddenSelector));
  EXPECT_EQ(prefs_->clockKind, kDigitalClock);  // the stored kind is kept
  EXPECT_FALSE(::IsWindowVisible(clock()));

  // The menu offers the clock again, and its item shows it and clears the setting.
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu({0}, MenuPick::Close, &shown, "alarm_tray_menu_clock_hidden");
  ::SendMessageA(frame_->m_hWnd, WM_ALARM_TRAYNOTIFY, kAlarmIconId, WM_RBUTTONDOWN);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, "時計の表示(&H)");
  ::SendMessageA(frame_->m_hWnd, WM_COMMAND, ID_CLOCK_SHOW, 0);
  EXPECT_TRUE(::IsWindowVisible(clock()));
  EXPECT_FALSE(IsFlagBitSet(prefs_->clockHidden, kHiddenSelector));
  ::SendMessageA(frame_->m_hWnd, WM_COMMAND, ID_CLOCK_SHOW, 0);
  EXPECT_FALSE(::IsWindowVisible(clock()));
  EXPECT_TRUE(IsFlagBitSet(prefs_->clockHidden, kHiddenSelector));
}

TEST_F(AlarmClockTest, TheClocksPlaceIsStoredAtTheEndAsItsClientRectangle) {
  FixedClock fixed(kJulyMorning);
  Start();
  Configure(kDigitalClock, false, {{kTokyo, 0}});
  frame_->Clock().MoveToRect(CRect(200, 150, 200 + Client().Width(), 150 + Client().Height()));
  Pump();
  CPoint origin(0, 0);
  ::ClientToScreen(clock(), &origin);
  EXPECT_EQ(origin.x, 200);
  EXPECT_EQ(origin.y, 150);
  frame_->PrepareExit();
  int32_t stored[4];
  std::memcpy(stored, prefs_->clockRect, sizeof stored);
  EXPECT_EQ(stored[0], 200);
  EXPECT_EQ(stored[1], 150);
  EXPECT_EQ(stored[2] - stored[0], Client().Width());
  EXPECT_EQ(stored[3] - stored[1], Client().Height());
}

TEST_F(AlarmClockTest, TheToolWindowDragsUnfocusedShowsTheMenuAndClosesTheProgram) {
  FixedClock fixed(kJulyMorning);
  Start();
  Configure(kAnalogClock, false, {{kTokyo, 0}});
  ::SetFocus(frame_->m_hWnd);
  Pump();
  // Unfocused, the border is client area: dragged, never sized.
  CRect window;
  ::GetWindowRect(clock(), &window);
  EXPECT_EQ(::SendMessageA(clock(), WM_NCHITTEST, 0, MAKELPARAM(window.left + 1, window.top + 1)), HTCLIENT);
  // A drag moves the window by the mouse's way at the button-up.
  ::SendMessageA(clock(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
  ::SendMessageA(clock(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, 50));
  ::SendMessageA(clock(), WM_LBUTTONUP, 0, MAKELPARAM(70, 50));
  CRect moved;
  ::GetWindowRect(clock(), &moved);
  EXPECT_EQ(moved.left, window.left + 30);
  EXPECT_EQ(moved.top, window.top + 10);
  EXPECT_EQ(moved.Size(), window.Size());
  // The right button: no menu while a modal dialog of the frame is open, then the tool menu.
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu({0}, MenuPick::Close, &shown, "alarm_clock_menu");
  frame_->SetModalOpen(TRUE);
  ::SendMessageA(clock(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  EXPECT_TRUE(shown.empty());
  frame_->SetModalOpen(FALSE);
  ::SendMessageA(clock(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, "時計の消去(&H)");
  // Alt+F4 on the clock ends the whole program through its close command.
  const HWND frameWindow = frame_->m_hWnd;
  ::SendMessageA(clock(), WM_SYSCOMMAND, SC_CLOSE, 0);
  Pump();
  EXPECT_FALSE(::IsWindow(frameWindow));
  frame_ = nullptr;  // the frame deleted itself
}

TEST_F(AlarmClockTest, TheAboutItemShowsTheCompanionLibrarysBox) {
  Start();
  bool modalWhileOpen = false;
  std::string product;
  ModalScript script({[&] {
    HWND dialog = FindDialog("ﾊﾞｰｼﾞｮﾝ情報");
    ASSERT_NE(dialog, 0u);
    modalWhileOpen = frame_->IsModalOpen();
    product = ControlText(dialog, 2708);
    SnapshotWindow(dialog, "alarm_about_box");
    ClickControl(dialog, IDOK);
  }});
  ::SendMessageA(frame_->m_hWnd, WM_COMMAND, ID_APP_ABOUT_ALARM, 0);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(modalWhileOpen);
  EXPECT_FALSE(frame_->IsModalOpen());
  EXPECT_EQ(product, "dazi&zododu");
}

}  // namespace
