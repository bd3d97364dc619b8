// The templates of the repeat dialog and its pages, and of the repeating-entry list with its
// tick marks. Every page starts with its interval and
// ends with the handling of holidays; the dialog moves each page beside its kind options.
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/up_down.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/resource_bitmaps.h"
#include "platform/ui/tick_box_art.h"
#include "schedule/repeat/repeat_dlg.h"
#include "schedule/repeat/repeat_list_dlg.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

// Each template names this face at 9 points. Dialog units scale with the font, so another face or
// size changes the pixel size of the pages and their controls.
constexpr char kFont[] = "ＭＳ Ｐゴシック";
// DS_CONTROL lets Tab and the mnemonics pass between a page and the dialog around it; DS_SETFONT
// makes the template's font count.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
// Without LBS_HASSTRINGS an owner-drawn list keeps one value per item and no text.
// LBS_NOINTEGRALHEIGHT holds the list to the template's height instead of cutting it to whole
// rows.
constexpr DWORD kDayList =
    LBS_MULTICOLUMN | LBS_MULTIPLESEL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_TABSTOP;
// In dialog units. The frame is 148 high, and the last holiday row ends at 134 + 10 = 144, just
// inside it.
constexpr short kPageWidth = 176;
constexpr short kPageHeight = 150;

// The frame, the interval row and the four holiday options of every page.
std::vector<DialogItemTemplate> PageItems(const char* unit, std::vector<DialogItemTemplate> own) {
  // The edit must come straight before the spin control: UDS_AUTOBUDDY takes the previous control
  // as its buddy, and UDS_SETBUDDYINT writes the position into it. UDS_NOTHOUSANDS keeps
  // separators out of the number.
  std::vector<DialogItemTemplate> items = {
      {int(IDC_REPEAT_PAGE_FRAME), "Button", "", BS_GROUPBOX, 4, 0, kPageWidth - 8, kPageHeight - 2},
      {int(IDC_REPEAT_INTERVAL), "Edit", "", ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 12, 10,
       24, 12},
      {int(IDC_REPEAT_INTERVAL_SPIN), UPDOWN_CLASSA, "",
       UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 36, 10, 10, 12},
      {int(IDC_REPEAT_UNIT), "Static", unit, SS_LEFT, 42, 12, 40, 8},
  };
  items.insert(items.end(), own.begin(), own.end());
  // The ids are scattered, so it is the item order that makes the four exclude each other:
  // WS_GROUP on the first opens the group and the rest must follow without another one. The rows
  // begin at 98, so a kind's own controls must end above that; the yearly list comes closest, at
  // 56 + 40 = 96.
  const std::vector<DialogItemTemplate> holidays = {
      {int(IDC_HOLIDAYS_LEFT_OUT), "Button", "休日を含まない(&0)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 12, 98,
       150, 10},
      {int(IDC_HOLIDAYS_KEPT), "Button", "休日を含む(&D)", BS_AUTORADIOBUTTON, 12, 110, 150, 10},
      {int(IDC_HOLIDAYS_TO_NEXT), "Button", "休日は翌営業日へ振替(&8)", BS_AUTORADIOBUTTON, 12, 122, 150, 10},
      {int(IDC_HOLIDAYS_TO_PREVIOUS), "Button", "休日は前営業日へ振替(&9)", BS_AUTORADIOBUTTON, 12, 134, 150, 10},
  };
  items.insert(items.end(), holidays.begin(), holidays.end());
  return items;
}

// The seven weekday boxes in one row from `y`, Monday first.
std::vector<DialogItemTemplate> WeekdayBoxes(short y) {
  // Four boxes stand at `y` and three 12 units lower, so the block takes 22 units. `y + 12` is
  // computed as int, hence the cast back to short inside the braces. Sunday's id lies apart from
  // the range that starts at Monday.
  return {
      {int(IDC_MONDAY), "Button", "月曜(&I)", kCheck | WS_GROUP, 12, y, 39, 10},
      {int(IDC_MONDAY + 1), "Button", "火曜(&J)", kCheck, 52, y, 39, 10},
      {int(IDC_MONDAY + 2), "Button", "水曜(&K)", kCheck, 92, y, 39, 10},
      {int(IDC_MONDAY + 3), "Button", "木曜(&L)", kCheck, 132, y, 39, 10},
      {int(IDC_MONDAY + 4), "Button", "金曜(&M)", kCheck, 12, short(y + 12), 39, 10},
      {int(IDC_MONDAY + 5), "Button", "土曜(&N)", kCheck, 52, short(y + 12), 39, 10},
      {int(IDC_SUNDAY), "Button", "日曜(&O)", kCheck, 92, short(y + 12), 39, 10},
  };
}

std::vector<DialogItemTemplate> Join(std::vector<DialogItemTemplate> a, const std::vector<DialogItemTemplate>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

DialogTemplate Page(const char* unit, std::vector<DialogItemTemplate> own) {
  return {kPageStyle, 0, 20, kPageWidth, kPageHeight, "", PageItems(unit, std::move(own)), kFont, 9};
}

const DialogTemplate kDailyPage = Page("日毎", {});
const DialogTemplate kWeeklyPage = Page("週毎", WeekdayBoxes(34));
// The weeks stand at 28 and 40, the weekdays at 58 and 70, ending at 80. Both blocks start with
// WS_GROUP, so the arrow keys stay within one of them.
const DialogTemplate kNthWeekPage =
    Page("ヶ月毎", Join({{int(IDC_FIRST_WEEK), "Button", "第1(&1)", kCheck | WS_GROUP, 12, 28, 34, 10},
                         {int(IDC_FIRST_WEEK + 1), "Button", "第2(&2)", kCheck, 48, 28, 34, 10},
                         {int(IDC_FIRST_WEEK + 2), "Button", "第3(&3)", kCheck, 84, 28, 34, 10},
                         {int(IDC_FIRST_WEEK + 3), "Button", "第4(&4)", kCheck, 120, 28, 34, 10},
                         {int(IDC_LAST_WEEK), "Button", "最終(&E)", kCheck, 12, 40, 40, 10}},
                        WeekdayBoxes(58)));
const DialogTemplate kMonthlyPage = Page("ヶ月毎", {{int(IDC_REPEAT_DAYS), "ListBox", "", kDayList, 12, 26, 112, 66},
                                                    {int(IDC_MONTH_END), "Button", "月末日(&E)", kCheck, 128, 28, 46, 10}});
// The tab control and the list are siblings, so one list serves all twelve months and has to be
// refilled when the tab changes. It shares its id with the monthly list, which is no clash because
// each page is a dialog of its own.
const DialogTemplate kYearlyPage =
    Page("年毎", {{int(IDC_REPEAT_MONTHS), WC_TABCONTROLA, "", TCS_MULTILINE | WS_TABSTOP, 10, 24, 158, 30},
                  {int(IDC_REPEAT_DAYS), "ListBox", "", kDayList, 12, 56, 112, 40}});

// The left column ends at 119, leaving 181 units for a page 176 wide; a page from y 20 ends at
// 170, above the buttons at 174. A kind's button id is IDC_REPEAT_KIND plus the kind's value, so
// the rows may change order freely. WS_GROUP on OK closes the radio group, and a label stands
// right before its combo box so that its mnemonic leads there.
const DialogTemplate kRepeatDialog = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 300, 194, "繰り返しの設定",
    {
        {int(IDC_REPEAT_ON), "Button", "繰り返しを行う(&R)", kCheck, 7, 7, 110, 10},
        {int(IDC_REPEAT_RANGE_FRAME), "Button", "", BS_GROUPBOX, 7, 20, 112, 46},
        {int(IDC_REPEAT_START_LABEL), "Static", "開始(&F)：", SS_LEFT, 13, 32, 36, 8},
        {int(IDC_REPEAT_START), "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 50, 30, 64, 120},
        {int(IDC_REPEAT_END_LABEL), "Static", "終了(&T)：", SS_LEFT, 13, 50, 36, 8},
        {int(IDC_REPEAT_END), "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 50, 48, 64, 120},
        {int(IDC_REPEAT_KINDS_FRAME), "Button", "", BS_GROUPBOX, 7, 70, 112, 100},
        {int(IDC_REPEAT_KIND + kRepeatDaily), "Button", "日単位(&V)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 15, 80,
         96, 10},
        {int(IDC_REPEAT_KIND + kRepeatWeekly), "Button", "週単位(&W)", BS_AUTORADIOBUTTON, 15, 94, 96, 10},
        {int(IDC_REPEAT_KIND + kRepeatNthWeekday), "Button", "特定の週単位(&X)", BS_AUTORADIOBUTTON, 15, 108, 96, 10},
        {int(IDC_REPEAT_KIND + kRepeatMonthly), "Button", "月単位(&Y)", BS_AUTORADIOBUTTON, 15, 122, 96, 10},
        {int(IDC_REPEAT_KIND + kRepeatYearly), "Button", "年単位(&Z)", BS_AUTORADIOBUTTON, 15, 136, 96, 10},
        {int(IDC_REPEAT_KIND + kRepeatDailyToDo), "Button", "毎日のTo-DO(&Q)", BS_AUTORADIOBUTTON, 15, 150, 96, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 133, 174, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 188, 174, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 243, 174, 50, 14},
    },
    kFont, 9};

// The frame can be resized, so these positions hold for the opening size only. LVS_OWNERDRAWFIXED
// works in report view, so it needs LVS_REPORT beside it; LVS_SHOWSELALWAYS keeps the selection
// visible while a button has the focus.
const DialogTemplate kRepeatList = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT,
    0, 0, 320, 186, "繰り返しｽｹｼﾞｭｰﾙ一覧",
    {
        {int(IDC_REPEAT_LIST), WC_LISTVIEWA, "",
         LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 306, 138},
        {int(IDC_REPEAT_LIST_COUNT), "Static", "", SS_LEFT, 7, 150, 306, 8},
        {int(IDC_REPEAT_LIST_EDIT), "Button", "修正(&E)...", BS_PUSHBUTTON | WS_TABSTOP, 7, 165, 63, 14},
        {int(IDC_REPEAT_LIST_DELETE), "Button", "削除(&D)", BS_PUSHBUTTON | WS_TABSTOP, 87, 165, 63, 14},
        {int(IDC_REPEAT_LIST_CLOSE), "Button", "終了(&X)", BS_PUSHBUTTON | WS_TABSTOP, 168, 165, 63, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 249, 165, 63, 14},
    },
    kFont, 9};

// Defined last because objects of one source file are constructed in the order of their
// definitions, so the templates are built by then. Each size is that of the DialogTemplate object,
// the same however many controls a dialog has.
const ModuleResources kRepeatResources({
    DrawnBitmap(MAKEINTRESOURCEA(int(IDB_REPEAT_TICKS)), kTickBoxArt),
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT_LIST)), &kRepeatList, DWORD(sizeof kRepeatList)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT)), &kRepeatDialog, DWORD(sizeof kRepeatDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT_DAILY)), &kDailyPage, DWORD(sizeof kDailyPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT_WEEKLY)), &kWeeklyPage, DWORD(sizeof kWeeklyPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT_NTH_WEEKDAY)), &kNthWeekPage, DWORD(sizeof kNthWeekPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT_MONTHLY)), &kMonthlyPage, DWORD(sizeof kMonthlyPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_REPEAT_YEARLY)), &kYearlyPage, DWORD(sizeof kYearlyPage)},
});

}  // namespace
