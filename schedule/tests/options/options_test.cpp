// The display options dialog driven as a person does: what OK writes into the data-file
// preferences (and what a saved file keeps), what it refuses, what to-do mode leaves alone,
// and that a changed colour and font reach the screens.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/options/options_ids.h"
#include "schedule/tests/module/hosted_module.h"
#include "util/controls/color_combo.h"
#include "schedule/view/view_fonts.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

// Opens the display options dialog through the module's own commands, works its controls page by
// page and compares the data-file preferences afterwards. Run hands the open dialog to the steps
// of a test; SelectTab brings a page to the front, PageWith finds it, and Choose, TypeInto and
// ClickControl act on it. A page has to be selected before it can be found, and the steps must
// close the dialog with OK or Cancel, since the command does not return before that. The month
// screen is also drawn, to show that a saved colour reaches it.
extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// The dialog is found by this title, so it must match the dialog's caption character for
// character.
constexpr char kCaption[] = "表示ｵﾌﾟｼｮﾝの設定";
// A colour the month screen does not contain by itself; the first test checks this before it
// relies on counting its pixels.
constexpr COLORREF kDarkGreen = RGB(0, 128, 0);

// Asks for the preferences anew on each call. No reference is kept across the closing and
// reopening of the file, where it could point to memory of the old one.
DataPrefs& Prefs() { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The page of a tab: the visible child dialog holding the control.
HWND PageWith(HWND dialog, int control) {
  // Being visible counts as well as holding the control, so a page that is not in front gives 0
  // even if it has the control.
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT))
    if (::GetDlgItem(child, control) != 0 && ::IsWindowVisible(child)) return child;
  return 0;
}

void SelectTab(HWND dialog, int tab) {
  HWND tabs = ::GetDlgItem(dialog, IDC_OPTIONS_TABS);
  ::SendMessageA(tabs, TCM_SETCURSEL, WPARAM(tab), 0);
  // TCM_SETCURSEL moves the selection without notifying the parent. The dialog changes pages on
  // TCN_SELCHANGE, so the message a click would cause is sent by hand.
  NMHDR header{tabs, UINT_PTR(IDC_OPTIONS_TABS), TCN_SELCHANGE};
  ::SendMessageA(dialog, WM_NOTIFY, IDC_OPTIONS_TABS, LPARAM(&header));
}

// Chooses a line of a drop-down list as the user's pick does: the selection and its
// notification.
void Choose(HWND page, int control, int line) {
  ::SendDlgItemMessageA(page, control, CB_SETCURSEL, WPARAM(line), 0);
  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), LPARAM(::GetDlgItem(page, control)));
}

// Finds a colour by the value attached to its line, so the tests need not know the order of the
// list. The result is -1 if no line has it; passed on to Choose, that would clear the selection.
int LineWithData(HWND page, int control, LRESULT data) {
  const int count = int(::SendDlgItemMessageA(page, control, CB_GETCOUNT, 0, 0));
  for (int line = 0; line < count; ++line)
    if (::SendDlgItemMessageA(page, control, CB_GETITEMDATA, WPARAM(line), 0) == data) return line;
  return -1;
}

// The result is -1 when no line is selected, which is how a box shows a stored value it does not
// list.
int Selected(HWND page, int control) { return int(::SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0)); }

class OptionsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    module_->ShowScheduleView(2);
  }
  // The module's window goes first, then the application's state, and the data file last, as both
  // work on it.
  void TearDown() override {
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
  // Runs the dialog of `command`; `steps` work on it while it is open.
  void Run(UINT command, const std::function<void(HWND)>& steps) {
    // The steps are set up before the command is sent, because the dialog is modal and holds the
    // command until it closes. Done then tells whether the steps were run at all; without it, a
    // dialog that never opened would pass unnoticed.
    ModalScript script({[&] {
      HWND dialog = FindDialog(kCaption);
      ASSERT_NE(dialog, HWND(0));
      steps(dialog);
    }});
    module_->Command(command);
    EXPECT_TRUE(script.Done());
  }
  // Draws the month screen into an image and counts the pixels of exactly this colour. The tests
  // only compare the count with 0, so the size of the digits does not matter.
  int SundayPixels() {
    WindowImage image = RenderWindow(module_->monthPanel());
    RECT all{0, 0, image.width, image.height};
    return image.Count(all, kDarkGreen);
  }

  // Early in the month: the past days turn grey, and the Sundays still to come show the colour.
  FixedClock today_{"2026-12-01 09:00"};
  std::unique_ptr<HostedModule> module_;
  ScriptedResponder boxes_;
};

// Visits all six pages in one opening of the dialog and presses OK once at the end, so the checks
// also show that pages no longer in front are saved.
TEST_F(OptionsTest, OkWritesEveryPageAndTheScreensShowIt) {
  // Without this, green pixels found after OK could have been there before.
  ASSERT_EQ(SundayPixels(), 0);
  std::string face;
  // A new file's date face is the system's default one, which the box lists and keeps.
  const std::string dateFace(Prefs().scheduleFonts[0].faceName);
  ASSERT_FALSE(dateFace.empty());
  Run(kScheduleOptionsCommand, [&](HWND dialog) {
    EXPECT_EQ(::SendDlgItemMessageA(dialog, IDC_OPTIONS_TABS, TCM_GETITEMCOUNT, 0, 0), 6);
    HWND format = PageWith(dialog, IDC_TIME_START);
    ASSERT_NE(format, HWND(0));
    EXPECT_EQ(ControlText(format, IDC_MONTH_DAY), "1");  // stored 0 shows as 1
    ClickControl(format, IDC_TIME_START);
    ClickControl(format, IDC_YEAR_ERA);
    Choose(format, IDC_FIRST_WEEKDAY, 1);
    TypeInto(format, IDC_MONTH_DAY, "21");
    SnapshotWindow(dialog, "options_formats");

    SelectTab(dialog, 1);
    HWND items = PageWith(dialog, IDC_SCHEDULE_TIME);
    ASSERT_NE(items, HWND(0));
    ClickControl(items, IDC_SCHEDULE_TIME);
    ClickControl(items, IDC_ITEM_TODO_PERSON);
    SnapshotWindow(dialog, "options_items");

    SelectTab(dialog, 2);
    HWND colours = PageWith(dialog, IDC_SUNDAY_COLOR);
    ASSERT_NE(colours, HWND(0));
    Choose(colours, IDC_SUNDAY_COLOR, LineWithData(colours, IDC_SUNDAY_COLOR, LRESULT(kDarkGreen)));
    Choose(colours, IDC_SUNDAY_STYLE, 1);
    // Strike-out is a line of the finished to-dos' box only.
    EXPECT_EQ(::SendDlgItemMessageA(colours, IDC_FINISHED_STYLE, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(::SendDlgItemMessageA(colours, IDC_OVERDUE_STYLE, CB_GETCOUNT, 0, 0), 4);
    Choose(colours, IDC_FINISHED_STYLE, 4);
    ClickControl(colours, IDC_PAST_GREY);
    SnapshotWindow(dialog, "options_colours");

    SelectTab(dialog, 3);
    HWND fonts = PageWith(dialog, IDC_CONTENT_FACE);
    ASSERT_NE(fonts, HWND(0));
    const int mincho = int(::SendDlgItemMessageA(fonts, IDC_CONTENT_FACE, CB_FINDSTRINGEXACT, WPARAM(-1),
                                                 LPARAM("IPAMincho")));
    // The font has to be installed on the machine that runs the test; the assertion stops here if
    // the box does not list it.
    ASSERT_GE(mincho, 0);
    Choose(fonts, IDC_CONTENT_FACE, mincho);
    // The name is taken as the box shows it and later compared with the stored name and with the
    // font the screens create.
    face = ControlText(fonts, IDC_CONTENT_FACE);
    TypeInto(fonts, IDC_CONTENT_SIZE, "14");
    SnapshotWindow(dialog, "options_fonts");

    SelectTab(dialog, 4);
    HWND order = PageWith(dialog, IDC_TODO_ORDER_FIRST);
    ASSERT_NE(order, HWND(0));
    ClickControl(order, IDC_TODO_ORDER_FIRST + 2);
    SnapshotWindow(dialog, "options_todo_order");

    SelectTab(dialog, 5);
    HWND layout = PageWith(dialog, IDC_LAYOUT_RIGHT);
    ASSERT_NE(layout, HWND(0));
    // The right area shows the to-dos; chosen for the upper left, they swap.
    const int right = Selected(layout, IDC_LAYOUT_RIGHT);
    // Both selections are read before the change, as choosing one area alters the other.
    const int upperLeft = Selected(layout, IDC_LAYOUT_UPPER_LEFT);
    Choose(layout, IDC_LAYOUT_UPPER_LEFT, right);
    EXPECT_EQ(Selected(layout, IDC_LAYOUT_RIGHT), upperLeft);
    SnapshotWindow(dialog, "options_layout");
    ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(Prefs().homeWords[0], 1);
  EXPECT_EQ(Prefs().homeWords[2], 2);
  EXPECT_EQ(Prefs().bytes178[0], 1);
  uint16_t monthDay;
  // The day of the month is a 16-bit number inside a plain byte field, so it is copied out instead
  // of being read through a pointer of another type.
  std::memcpy(&monthDay, Prefs().reserved180, sizeof monthDay);
  EXPECT_EQ(monthDay, 21);
  EXPECT_EQ(int32_t{Prefs().longs498[0]}, 0);
  EXPECT_EQ(Prefs().listSwitches[7], 1);  // the person column of the schedule screens' to-dos
  EXPECT_EQ(DWORD{Prefs().calendarColours[2].colour}, DWORD(kDarkGreen));
  EXPECT_EQ(std::vector<uint8_t>(Prefs().calendarColours[2].flags, Prefs().calendarColours[2].flags + 4),
            (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(Prefs().calendarColours[4].flags, Prefs().calendarColours[4].flags + 4),
            (std::vector<uint8_t>{0, 0, 0, 1}));
  EXPECT_EQ(int32_t{Prefs().longs234[0]}, 1);
  EXPECT_EQ(std::string(Prefs().scheduleFonts[2].faceName), face);
  EXPECT_EQ(std::string(Prefs().scheduleFonts[0].faceName), dateFace);
  EXPECT_EQ(Prefs().scheduleFonts[2].points, 14);
  // The third choice is stored as 2 in both places, one for the schedule screens and one for the
  // to-do screens.
  EXPECT_EQ(Prefs().bytes550[0], 2);
  EXPECT_EQ(Prefs().bytes550[1], 2);
  EXPECT_EQ(Prefs().scheduleWords552[0], 2);
  // The screens: Sundays in the new colour, the contents in the new font.
  EXPECT_GT(SundayPixels(), 0);
  SnapshotWindow(module_->monthPanel(), "options_month_after");
  // Asks for the font the way a screen does, so the check covers the way from the preferences to a
  // real font. The caller owns the font and deletes it.
  HFONT list = CreateViewFont(ViewFont::kList);
  LOGFONTA shown{};
  ::GetObjectA(list, sizeof shown, &shown);
  ::DeleteObject(list);
  EXPECT_EQ(std::string(shown.lfFaceName), face);
  // The saved file keeps them.
  module_.reset();
  SchedApp().ExitInstance();
  SaveAndReopen();
  EXPECT_EQ(DWORD{Prefs().calendarColours[2].colour}, DWORD(kDarkGreen));
  EXPECT_EQ(Prefs().scheduleFonts[2].points, 14);
  EXPECT_EQ(Prefs().scheduleWords552[0], 2);
  module_ = std::make_unique<HostedModule>(&WindowProc);
  module_->Start();
}

// Brings up both refusals in one opening of the dialog, then cancels. The copy taken first covers
// the first 600 bytes of the preferences, and these must be the same at the end although several
// controls were changed.
TEST_F(OptionsTest, AWrongMonthDayOrNoItemsKeepTheDialogOpenAndCancelChangesNothing) {
  std::vector<char> before(reinterpret_cast<const char*>(&Prefs()), reinterpret_cast<const char*>(&Prefs()) + 600);
  // One answer for each of the two error boxes expected below.
  boxes_.Script({IDOK, IDOK});
  Run(kScheduleOptionsCommand, [&](HWND dialog) {
    HWND format = PageWith(dialog, IDC_MONTH_DAY);
    TypeInto(format, IDC_MONTH_DAY, "32");
    ClickControl(dialog, IDOK);
    ASSERT_EQ(boxes_.asked().size(), 1u);
    EXPECT_EQ(boxes_.asked()[0].text, "1～31の整数を入力してください。");
    EXPECT_EQ(boxes_.asked()[0].caption, "エラー");
    // The day must be valid again, or OK would stop at it once more and never reach the check of
    // the items.
    TypeInto(format, IDC_MONTH_DAY, "5");
    SelectTab(dialog, 1);
    HWND items = PageWith(dialog, IDC_PERIOD_PERIOD);
    // A click reverses a box, so only those that are checked are clicked. Together they are the
    // items of the period schedules, and with all three off none is left to show.
    for (int id : {IDC_PERIOD_PERIOD, IDC_PERIOD_CATEGORY, IDC_PERIOD_SUBJECT})
      if (IsDlgButtonChecked(items, id) == BST_CHECKED) ClickControl(items, id);
    // OK is pressed from the first page, so that finding the items page in front afterwards means
    // the dialog went there itself.
    SelectTab(dialog, 0);
    ClickControl(dialog, IDOK);
    ASSERT_EQ(boxes_.asked().size(), 2u);
    EXPECT_EQ(boxes_.asked()[1].text,
              "画面表示項目の設定に、期間スケジュールの表示項目が選択されていません。\n"
              "１つ以上の表示項目を選択してください。");
    // The items tab is shown for the fix.
    EXPECT_EQ(::SendDlgItemMessageA(dialog, IDC_OPTIONS_TABS, TCM_GETCURSEL, 0, 0), 1);
    ClickControl(dialog, IDCANCEL);
  });
  EXPECT_EQ(std::vector<char>(reinterpret_cast<const char*>(&Prefs()), reinterpret_cast<const char*>(&Prefs()) + 600),
            before);
}

// The same dialog opened for the to-do screens has one page fewer and greys out what belongs to
// the schedule screens alone. The schedule settings saved at the start must be unchanged after OK.
TEST_F(OptionsTest, ToDoModeEditsOnlyTheToDoScreensSettings) {
  const FontSetting scheduleFont = Prefs().scheduleFonts[0];
  const uint16_t timeFormat = Prefs().homeWords[0];
  Run(kToDoOptionsCommand, [&](HWND dialog) {
    EXPECT_EQ(::SendDlgItemMessageA(dialog, IDC_OPTIONS_TABS, TCM_GETITEMCOUNT, 0, 0), 5);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(PageWith(dialog, IDC_TIME_START), IDC_TIME_START)));
    SelectTab(dialog, 1);
    HWND items = PageWith(dialog, IDC_SCHEDULE_TIME);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(items, IDC_SCHEDULE_TIME)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(items, IDC_PERIOD_PERIOD)));
    SelectTab(dialog, 2);
    HWND colours = PageWith(dialog, IDC_SUNDAY_COLOR);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(colours, IDC_SUNDAY_COLOR)));
    // The colours page is shared: the Sunday colour is greyed out, but the colour of overdue
    // to-dos belongs to this mode and can be changed.
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(colours, IDC_OVERDUE_COLOR)));
    SelectTab(dialog, 3);
    HWND fonts = PageWith(dialog, IDC_DATE_SIZE);
    TypeInto(fonts, IDC_DATE_SIZE, "16");
    SelectTab(dialog, 4);
    ClickControl(PageWith(dialog, IDC_TODO_ORDER_FIRST), IDC_TODO_ORDER_FIRST + 3);
    SnapshotWindow(dialog, "options_todo_mode");
    ClickControl(dialog, IDOK);
  });
  // The same size box that serves the schedule screens' date font writes the second font setting
  // here; the first is compared byte for byte with its earlier copy.
  EXPECT_EQ(Prefs().scheduleFonts[1].points, 16);
  EXPECT_EQ(std::memcmp(&Prefs().scheduleFonts[0], &scheduleFont, sizeof scheduleFont), 0);
  EXPECT_EQ(Prefs().homeWords[0], timeFormat);
  EXPECT_EQ(Prefs().bytes550[0], 3);  // the schedule screens take the order too
  EXPECT_EQ(Prefs().bytes550[1], 3);
}

// Puts values into the preferences that the dialog has no line for and presses OK without
// correcting them. What is saved is what the boxes showed, not what was stored before.
TEST_F(OptionsTest, StoredValuesTheBoxesCannotShowAreSavedAsTheyShow) {
  Prefs().calendarColours[0].colour = RGB(1, 2, 3);  // no basic colour
  const uint8_t twoStyles[4] = {0, 1, 1, 0};
  std::memcpy(Prefs().calendarColours[1].flags, twoStyles, sizeof twoStyles);
  std::strcpy(Prefs().scheduleFonts[0].faceName, "No Such Face");
  Run(kScheduleOptionsCommand, [&](HWND dialog) {
    SelectTab(dialog, 2);
    HWND colours = PageWith(dialog, IDC_TODAY_COLOR);
    EXPECT_EQ(Selected(colours, IDC_TODAY_COLOR), -1);
    EXPECT_EQ(Selected(colours, IDC_HOLIDAY_STYLE), 2);
    SelectTab(dialog, 3);
    HWND fonts = PageWith(dialog, IDC_DATE_FACE);
    EXPECT_EQ(Selected(fonts, IDC_DATE_FACE), -1);
    // A size below one point goes back to the size shown before.
    const std::string shown = ControlText(fonts, IDC_CONTENT_SIZE);
    // Typing alone does not check the size. The check comes when the box loses the focus, so that
    // notification is sent by hand; the 0.5 is then replaced by the earlier size.
    TypeInto(fonts, IDC_CONTENT_SIZE, "0.5");
    ::SendMessageA(fonts, WM_COMMAND, MAKEWPARAM(IDC_CONTENT_SIZE, CBN_KILLFOCUS), 0);
    EXPECT_EQ(ControlText(fonts, IDC_CONTENT_SIZE), shown);
    ClickControl(dialog, IDOK);
  });
  // Boxes without a selection are saved as no choice: the colour becomes kNoColour and the face
  // name an empty string.
  EXPECT_EQ(DWORD{Prefs().calendarColours[0].colour}, DWORD(kNoColour));
  EXPECT_EQ(std::vector<uint8_t>(Prefs().calendarColours[1].flags, Prefs().calendarColours[1].flags + 4),
            (std::vector<uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(Prefs().scheduleFonts[0].faceName[0], '\0');
}

}  // namespace
