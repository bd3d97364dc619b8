// The templates of the holiday settings dialog and of its year and rule pages, which sit in
// the dialog's tab.
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/up_down.h"
#include "schedule/settings/holiday_ids.h"
#include "util/dialogs/base_dialog.h"

namespace {

constexpr char kFont[] = "ＭＳ Ｐゴシック";
// WS_CHILD with DS_CONTROL lets Tab and the arrow keys of the dialog reach the controls inside a
// page. WS_VISIBLE is left out, so a page stays hidden until code shows it.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Without WS_TABSTOP or WS_GROUP: the first button of a radio group adds both. Tab then enters the
// group once, the arrow keys move inside it, and the next control with WS_GROUP ends it.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
// ES_NUMBER holds typing to digits but sets no range; a typed 99 for a month gets as far as the
// code that reads the field.
constexpr DWORD kNumber = ES_RIGHT | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY takes the control created just before the spin as its buddy, so a spin must
// directly follow its edit field in the item list. An item put between them would get the numbers
// instead. UDS_NOTHOUSANDS keeps a year at 2024 rather than 2,024.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// LBS_MULTIPLESEL makes a click toggle one day and leave the others alone. LBS_NOTIFY is absent,
// so the lists don't report a changed selection to the page, which has to read it when it needs
// it.
constexpr DWORD kMonthList = LBS_MULTICOLUMN | LBS_MULTIPLESEL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | WS_BORDER;
constexpr short kPageWidth = 366;
constexpr short kPageHeight = 228;

// Built in code because the weekday boxes and the months repeat at a fixed pitch. The order of the
// items is also the tab order.
std::vector<DialogItemTemplate> YearPageItems() {
  std::vector<DialogItemTemplate> items = {
      {IDC_YEAR_BACK, "Button", "＜", kPush, 8, 4, 16, 14},
      {IDC_YEAR_CAPTION, "Static", "", SS_CENTER, 26, 3, 42, 16},
      {IDC_YEAR_FORWARD, "Button", "＞", kPush, 70, 4, 16, 14},
  };
  const char* const weekdays[] = {"日曜(&S)", "月曜(&M)", "火曜(&T)", "水曜(&W)", "木曜(&H)", "金曜(&F)", "土曜(&A)"};
  // The boxes stand 39 units apart: Saturday, w = 6, starts at 92 + 6 * 39 = 326 and ends at 365,
  // one unit inside the page width of 366. A wider box or pitch would run off the page.
  for (int w = 0; w < 7; ++w)
    items.push_back({IDC_SUNDAY_OFF + w, "Button", weekdays[w], kCheck, short(92 + w * 39), 6, 39, 10});
  items.push_back({IDC_SUBSTITUTE, "Button", "振替休日(&U)", kCheck, 8, 21, 80, 10});
  static const char* const months[] = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
  // Four columns of three rows. July, m = 6, gets x = 8 + 2 * 87 = 182 and y = 36 + 64 = 100, with
  // its list at 109. The last row's lists end at 164 + 9 + 52 = 225, inside the page height of
  // 228.
  for (int m = 0; m < 12; ++m) {
    const short x = short(8 + (m % 4) * 87);
    const short y = short(36 + (m / 4) * 64);
    items.push_back({-1, "Static", months[m], SS_LEFT, x, y, 40, 8});
    items.push_back({IDC_JANUARY + m, "ListBox", "", kMonthList | WS_TABSTOP, x, short(y + 9), 84, 52});
  }
  return items;
}

const DialogTemplate kYearPage = {kPageStyle, 0, 0, kPageWidth, kPageHeight, "", YearPageItems(), kFont, 9};

// LBS_SORT orders the lines by their text, which LBS_HASSTRINGS keeps although the lines are
// owner-drawn, so a line's number says nothing about the index of its rule. WS_GROUP on the group
// combo, the year field and the voice combo closes the three radio groups before them; without it
// a group would run on into the controls that follow.
const DialogTemplate kRulePage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {IDC_RULE_LIST, "ListBox", "",
         LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_USETABSTOPS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
             WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         8, 4, 160, 172},
        {IDC_RULE_COMMON, "Button", "共通(&O)", kRadio | WS_GROUP | WS_TABSTOP, 176, 4, 42, 10},
        {IDC_RULE_PERSONAL, "Button", "個人(&P)", kRadio, 220, 4, 42, 10},
        {IDC_RULE_COMPANY, "Button", "会社(&U)", kRadio, 264, 4, 42, 10},
        {IDC_RULE_GROUP, "Button", "ｸﾞﾙｰﾌﾟ(&G)", kRadio, 176, 18, 50, 10},
        {IDC_RULE_GROUPS, "ComboBox", "", kDropList | WS_GROUP, 230, 16, 118, 100},
        {-1, "Static", "名称(&N):", SS_LEFT, 176, 34, 36, 8},
        {IDC_RULE_NAME, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 214, 32, 134, 12},
        {IDC_RULE_HOLIDAY, "Button", "休日とする(&L)", kCheck, 176, 50, 80, 10},
        {1038, "Button", "振替休日の対象とする(&F)", kCheck, 176, 62, 120, 10},
        {IDC_RULE_BY_DATE, "Button", "日付指定(&V)", kRadio | WS_GROUP | WS_TABSTOP, 176, 78, 100, 10},
        {IDC_RULE_BY_WEEKDAY, "Button", "曜日指定(&W)", kRadio, 176, 90, 100, 10},
        {IDC_RULE_DATE_THEN_WEEKDAY, "Button", "日付・曜日(対象年以降)指定(&X)", kRadio, 176, 102, 172, 10},
        {IDC_RULE_YEAR_LABEL, "Static", "対象年:", SS_LEFT, 176, 118, 28, 8},
        {IDC_RULE_YEAR, "Edit", "", kNumber | WS_GROUP, 204, 116, 30, 12},
        {IDC_RULE_YEAR_SPIN, UPDOWN_CLASSA, "", kSpin, 234, 116, 10, 12},
        {IDC_RULE_MONTH_LABEL, "Static", "月:", SS_LEFT, 248, 118, 12, 8},
        {IDC_RULE_MONTH, "Edit", "", kNumber, 260, 116, 22, 12},
        {IDC_RULE_MONTH_SPIN, UPDOWN_CLASSA, "", kSpin, 282, 116, 10, 12},
        {IDC_RULE_DAY_LABEL, "Static", "日:", SS_LEFT, 296, 118, 12, 8},
        {IDC_RULE_DAY, "Edit", "", kNumber, 308, 116, 22, 12},
        {IDC_RULE_DAY_SPIN, UPDOWN_CLASSA, "", kSpin, 330, 116, 10, 12},
        {IDC_RULE_WEEK_LABEL, "Static", "第", SS_LEFT, 176, 134, 10, 8},
        {IDC_RULE_WEEK, "ComboBox", "", kDropList, 188, 132, 30, 100},
        {IDC_RULE_WEEKDAY, "ComboBox", "", kDropList, 222, 132, 44, 100},
        {IDC_RULE_AUTO_LABEL, "Static", "日付の自動計算", SS_LEFT, 176, 150, 60, 8},
        {IDC_RULE_NO_EQUINOX, "Button", "なし(&0)", kRadio | WS_GROUP | WS_TABSTOP, 236, 149, 37, 10},
        {IDC_RULE_VERNAL, "Button", "春分(&1)", kRadio, 275, 149, 37, 10},
        {IDC_RULE_AUTUMNAL, "Button", "秋分(&2)", kRadio, 314, 149, 37, 10},
        {-1, "Static", "音声:", SS_LEFT, 176, 166, 26, 8},
        {IDC_RULE_VOICE, "ComboBox", "", kDropList | CBS_SORT | WS_GROUP, 204, 164, 102, 100},
        {IDC_RULE_TEST, "Button", "ﾃｽﾄ", kPush, 310, 163, 38, 14},
        {IDC_RULE_ALARM, "Button", "ｱﾗｰﾑの設定(&R)...", kPush, 176, 184, 86, 14},
        {IDC_RULE_ADD, "Button", "追加(&A)", kPush, 8, 184, 48, 14},
        {IDC_RULE_CHANGE, "Button", "変更(&E)", kPush, 62, 184, 48, 14},
        {IDC_RULE_DELETE, "Button", "削除(&D)", kPush, 116, 184, 48, 14},
    },
    kFont, 9};

// The pages are not items here: they are child dialogs with templates of their own. The tab
// control ends at 7 + 242 = 249, just above the buttons at 254.
const DialogTemplate kHolidayDialog = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 378, 274, "休日・祝日・記念日設定",
    {
        {IDC_HOLIDAY_TABS, WC_TABCONTROLA, "", WS_TABSTOP, 7, 7, 364, 242},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 205, 254, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 263, 254, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 321, 254, 50, 14},
    },
    kFont, 9};

// Holds pointers to the three templates, so they need static storage. It must also stay below
// them: objects of one source file are constructed in the order of their definitions.
const ModuleResources kHolidayResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_HOLIDAY)), &kHolidayDialog, DWORD(sizeof kHolidayDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_HOLIDAY_YEAR_PAGE)), &kYearPage, DWORD(sizeof kYearPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_HOLIDAY_RULE_PAGE)), &kRulePage, DWORD(sizeof kRulePage)},
});

}  // namespace
