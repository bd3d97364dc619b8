// The templates of the display options dialog and its pages. Every page is a child dialog of
// the same size, placed over the tab control's page area.
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/up_down.h"
#include "schedule/options/options_ids.h"
#include "platform/ui/dialog_item_styles.h"
#include "util/dialogs/base_dialog.h"

namespace {

// Dialog units are derived from the dialog's font. Changing this face, or the 9 given with it in
// each template, therefore rescales every position and size below, and it has to be changed alike
// in the dialog and its pages to keep them fitting.
constexpr char kFont[] = "ＭＳ Ｐゴシック";
// WS_VISIBLE is left out on purpose of the page switch: a page stays hidden after creation until
// ShowTab shows it. DS_CONTROL lets the Tab key and the accelerator letters work across the dialog
// and the page inside it.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
// WS_GROUP opens a radio group that runs to the next control with WS_GROUP, in template order.
// Automatic radio buttons clear the others of their group, so two choices on one page stay
// independent only if each starts with this style.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
// WS_GROUP here also closes a radio group listed before it, as the weekday list does for the
// six-day cycle buttons. The height a template gives a drop-down list includes the opened part:
// the 120 of the weekday list is not the height of the closed box.
constexpr DWORD kGroupDropList = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
// Owner-drawn items are painted by code that answers the draw message, not by the control.
// CBS_HASSTRINGS makes the control still keep each item's text, so it can be read back.
constexpr DWORD kColourList =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
// CBS_DROPDOWN has an edit field, so the text may be something typed that is not in the list, and
// the selection index may then be -1. The face lists admit listed entries only.
constexpr DWORD kSizeBox = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
// With CBS_SORT an added face goes to its alphabetical place, so its index does not tell the order
// in which it was added.
constexpr DWORD kFaceList = CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
// In dialog units, as is the tab control's 300 by 190. The difference of 50 and 18 leaves room for
// the tab row and the borders; a higher page would soon outgrow the area it is centred on.
constexpr short kPageWidth = 250;
constexpr short kPageHeight = 172;

// The buttons end at 256 + 50 = 306, level with the right edge of the tab control at 6 + 300. The
// help button's letter H is used by no page, which matters because the letters of the shown page
// and of the dialog work together.
const DialogTemplate kOptionsDialog = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0, 0, 312, 222, "表示ｵﾌﾟｼｮﾝの設定",
    {
        {int(IDC_OPTIONS_TABS), WC_TABCONTROLA, "", WS_TABSTOP, 6, 6, 300, 190},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 146, 202, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 201, 202, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 256, 202, 50, 14},
    },
    kFont, 9};

// The order of entries carries meaning. UDS_AUTOBUDDY ties the spin control to the control just
// before it, so the month-day edit must stay directly ahead of it; UDS_SETBUDDYINT then writes the
// position into that edit, and UDS_ALIGNRIGHT places the arrows at its right edge whatever
// position is given here. ES_NUMBER keeps out typed letters but not the range: 0 or 45 can be
// typed, which is why OK still checks MonthDay.
const DialogTemplate kFormatPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {int(IDC_TIME_GROUP), "Button", "時間の表示形式", BS_GROUPBOX, 4, 2, 118, 40},
        {int(IDC_TIME_SPAN), "Button", "開始時間～終了時間(&T)", kFirstRadio, 10, 14, 108, 10},
        {int(IDC_TIME_START), "Button", "開始時間(&U)", kRadio, 10, 27, 108, 10},
        {int(IDC_PERIOD_GROUP), "Button", "期間の表示形式", BS_GROUPBOX, 128, 2, 118, 40},
        {int(IDC_PERIOD_SPAN), "Button", "開始日～終了日(&D)", kFirstRadio, 134, 14, 108, 10},
        {int(IDC_PERIOD_END), "Button", "終了日(&E)", kRadio, 134, 27, 108, 10},
        {int(IDC_DATE_GROUP), "Button", "日付の形式", BS_GROUPBOX, 4, 46, 118, 54},
        {int(IDC_YEAR_FOUR), "Button", "西暦4桁(&4)", kFirstRadio, 10, 58, 108, 10},
        {int(IDC_YEAR_TWO), "Button", "西暦2桁(&2)", kRadio, 10, 71, 108, 10},
        {int(IDC_YEAR_ERA), "Button", "和暦(&F)", kRadio, 10, 84, 108, 10},
        {int(IDC_ROKUYO_GROUP), "Button", "六曜の表示", BS_GROUPBOX, 128, 46, 118, 54},
        {int(IDC_ROKUYO_SHOWN), "Button", "あり(&A)", kFirstRadio, 134, 58, 108, 10},
        {int(IDC_ROKUYO_HIDDEN), "Button", "なし(&N)", kRadio, 134, 71, 108, 10},
        {int(IDC_WEEKDAY_GROUP), "Button", "週・月の開始曜日(&W)", BS_GROUPBOX, 4, 104, 118, 34},
        {int(IDC_FIRST_WEEKDAY), "ComboBox", "", kGroupDropList, 10, 118, 70, 120},
        {int(IDC_MONTH_DAY_GROUP), "Button", "月の開始日(&Y)", BS_GROUPBOX, 128, 104, 118, 34},
        {int(IDC_MONTH_DAY), "Edit", "", ES_NUMBER | ES_RIGHT | WS_BORDER | WS_TABSTOP | WS_GROUP, 134, 118, 30, 12},
        {int(IDC_MONTH_DAY_SPIN), UPDOWN_CLASSA, "",
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 164, 118, 10, 12},
        {kStatic, "Static", "日", SS_LEFT, 178, 120, 20, 8},
    },
    kFont, 9};

// The first check box of each block has WS_GROUP to end the radio pair before it; otherwise the
// arrow keys would treat the boxes as part of that pair. The Tab key follows the order of this
// list, not the ids: the to-do category comes before the priority although its id is higher.
const DialogTemplate kItemPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {int(IDC_SCHEDULE_GROUP), "Button", "ｽｹｼﾞｭｰﾙ", BS_GROUPBOX, 4, 2, 118, 74},
        {int(IDC_SCHEDULE_TIME), "Button", "時間(&T)", kCheck | WS_GROUP, 10, 14, 100, 10},
        {int(IDC_SCHEDULE_CATEGORY), "Button", "分類(&U)", kCheck, 10, 26, 100, 10},
        {int(IDC_SCHEDULE_SUBJECT), "Button", "要件(&V)", kCheck, 10, 38, 100, 10},
        {int(IDC_SCHEDULE_ONE_LINE), "Button", "1行表示(&W)", kFirstRadio, 10, 50, 100, 10},
        {int(IDC_SCHEDULE_TWO_LINES), "Button", "2行表示(&X)", kRadio, 10, 62, 100, 10},
        {int(IDC_PERIOD_ITEMS_GROUP), "Button", "期間ｽｹｼﾞｭｰﾙ", BS_GROUPBOX, 128, 2, 118, 74},
        {int(IDC_PERIOD_PERIOD), "Button", "期間(&K)", kCheck | WS_GROUP, 134, 14, 100, 10},
        {int(IDC_PERIOD_CATEGORY), "Button", "分類(&L)", kCheck, 134, 26, 100, 10},
        {int(IDC_PERIOD_SUBJECT), "Button", "要件(&M)", kCheck, 134, 38, 100, 10},
        {int(IDC_PERIOD_ONE_LINE), "Button", "1行表示(&O)", kFirstRadio, 134, 50, 100, 10},
        {int(IDC_PERIOD_TWO_LINES), "Button", "2行表示(&P)", kRadio, 134, 62, 100, 10},
        {int(IDC_ITEM_TODO_GROUP), "Button", "To-Do", BS_GROUPBOX, 4, 80, 242, 48},
        {int(IDC_ITEM_TODO_CATEGORY), "Button", "分類(&D)", kCheck | WS_GROUP, 10, 92, 70, 10},
        {int(IDC_ITEM_TODO_PRIORITY), "Button", "優先順位(&E)", kCheck, 86, 92, 70, 10},
        {int(IDC_ITEM_TODO_DEADLINE), "Button", "期限(&F)", kCheck, 162, 92, 70, 10},
        {int(IDC_ITEM_TODO_PERSON), "Button", "担当者(&G)", kCheck, 10, 108, 70, 10},
        {int(IDC_ITEM_TODO_SUBJECT), "Button", "要件(&I)", kCheck, 86, 108, 70, 10},
        {int(IDC_OVERLAP_WARNING), "Button", "重複したｽｹｼﾞｭｰﾙに警告を表示する(&A)", kCheck | WS_GROUP, 10, 136, 200,
         10},
    },
    kFont, 9};

// A static control cannot take the focus, so its letter moves on to the next control that can:
// Alt+T reaches the today colour only because that list follows its label. Keep label, colour and
// style together when moving a row. Rows are 15 units apart, with labels 2 units lower to line up
// with the text in the boxes. The controls sharing kStatic cannot be told apart by id; the
// calendar labels have ids of their own.
const DialogTemplate kColorPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {int(IDC_CALENDAR_COLOR_GROUP), "Button", "ｶﾚﾝﾀﾞｰの色", BS_GROUPBOX, 4, 2, 242, 74},
        {int(IDC_TODAY_LABEL), "Static", "当日(&T):", SS_LEFT, 10, 16, 40, 8},
        {int(IDC_TODAY_COLOR), "ComboBox", "", kColourList, 52, 14, 100, 120},
        {int(IDC_TODAY_STYLE), "ComboBox", "", kGroupDropList, 158, 14, 80, 100},
        {int(IDC_HOLIDAY_LABEL), "Static", "休日(&A):", SS_LEFT, 10, 31, 40, 8},
        {int(IDC_HOLIDAY_COLOR), "ComboBox", "", kColourList, 52, 29, 100, 120},
        {int(IDC_HOLIDAY_STYLE), "ComboBox", "", kGroupDropList, 158, 29, 80, 100},
        {int(IDC_SUNDAY_LABEL), "Static", "日曜(&S):", SS_LEFT, 10, 46, 40, 8},
        {int(IDC_SUNDAY_COLOR), "ComboBox", "", kColourList, 52, 44, 100, 120},
        {int(IDC_SUNDAY_STYLE), "ComboBox", "", kGroupDropList, 158, 44, 80, 100},
        {int(IDC_SATURDAY_LABEL), "Static", "土曜(&D):", SS_LEFT, 10, 61, 40, 8},
        {int(IDC_SATURDAY_COLOR), "ComboBox", "", kColourList, 52, 59, 100, 120},
        {int(IDC_SATURDAY_STYLE), "ComboBox", "", kGroupDropList, 158, 59, 80, 100},
        {kStatic, "Button", "To-Doの色", BS_GROUPBOX, 4, 80, 242, 44},
        {kStatic, "Static", "終了済み(&E):", SS_LEFT, 10, 94, 40, 8},
        {int(IDC_FINISHED_COLOR), "ComboBox", "", kColourList, 52, 92, 100, 120},
        {int(IDC_FINISHED_STYLE), "ComboBox", "", kGroupDropList, 158, 92, 80, 100},
        {kStatic, "Static", "期限切れ(&L):", SS_LEFT, 10, 109, 40, 8},
        {int(IDC_OVERDUE_COLOR), "ComboBox", "", kColourList, 52, 107, 100, 120},
        {int(IDC_OVERDUE_STYLE), "ComboBox", "", kGroupDropList, 158, 107, 80, 100},
        {int(IDC_PAST_GROUP), "Button", "過去のｽｹｼﾞｭｰﾙの色", BS_GROUPBOX, 4, 128, 242, 28},
        {int(IDC_PAST_GREY), "Button", "ｸﾞﾚｲ表示(&G)", kCheck | WS_GROUP, 10, 141, 70, 10},
        {int(IDC_PAST_STRUCK), "Button", "打ち消し線表示(&O)", kCheck, 84, 141, 84, 10},
        {int(IDC_PAST_ITALIC), "Button", "斜体表示(&I)", kCheck, 172, 141, 70, 10},
    },
    kFont, 9};

// As on the colour page, each label must directly precede its face list for its letter to work.
// The calendar row has a face but no size box. Rows are 22 units apart: 16, 38 and 60.
const DialogTemplate kFontPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {int(IDC_DATE_FONT_LABEL), "Static", "日付・曜日(&D):", SS_LEFT, 10, 18, 58, 8},
        {int(IDC_DATE_FACE), "ComboBox", "", kFaceList, 70, 16, 120, 120},
        {int(IDC_DATE_SIZE), "ComboBox", "", kSizeBox, 196, 16, 40, 100},
        {kStatic, "Static", "内容(&C):", SS_LEFT, 10, 40, 58, 8},
        {int(IDC_CONTENT_FACE), "ComboBox", "", kFaceList, 70, 38, 120, 120},
        {int(IDC_CONTENT_SIZE), "ComboBox", "", kSizeBox, 196, 38, 40, 100},
        {kStatic, "Static", "ｶﾚﾝﾀﾞｰ(&R):", SS_LEFT, 10, 62, 58, 8},
        {int(IDC_CALENDAR_FACE), "ComboBox", "", kFaceList, 70, 60, 120, 120},
    },
    kFont, 9};

// Only the first button has WS_GROUP, so all four exclude one another. Their ids are offsets from
// the first, which ties each label to its index: the deadline order is index 2.
const DialogTemplate kToDoOrderPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {kStatic, "Button", "To-Doの表示順", BS_GROUPBOX, 4, 2, 242, 70},
        {int(IDC_TODO_ORDER_FIRST), "Button", "分類別＞優先順位順(&K)", kFirstRadio, 12, 16, 200, 10},
        {int(IDC_TODO_ORDER_FIRST + 1), "Button", "優先順位順（終了ﾃﾞｰﾀは後）(&L)", kRadio, 12, 30, 200, 10},
        {int(IDC_TODO_ORDER_FIRST + 2), "Button", "期限順(&M)", kRadio, 12, 44, 200, 10},
        {int(IDC_TODO_ORDER_FIRST + 3), "Button", "担当者別(&N)", kRadio, 12, 58, 200, 10},
    },
    kFont, 9};

// The etched frames draw a small plan of the day screen, and each list stands in the frame of its
// area. The lists are centred across: 10 + (110 - 90) / 2 = 20 on the left and 126 + (114 - 90) /
// 2 = 138 on the right. The two left frames end at 92 + 70 = 162, level with the right one at 18 +
// 144.
const DialogTemplate kDayLayoutPage = {
    kPageStyle, 0, 0, kPageWidth, kPageHeight, "",
    {
        {kStatic, "Static", "1日単位のｽｹｼﾞｭｰﾙ画面のﾚｲｱｳﾄを設定します。", SS_LEFT, 6, 4, 238, 8},
        {kStatic, "Static", "", SS_ETCHEDFRAME, 10, 18, 110, 70},
        {int(IDC_LAYOUT_UPPER_LEFT), "ComboBox", "", kGroupDropList, 20, 46, 90, 80},
        {kStatic, "Static", "", SS_ETCHEDFRAME, 10, 92, 110, 70},
        {int(IDC_LAYOUT_LOWER_LEFT), "ComboBox", "", kGroupDropList, 20, 120, 90, 80},
        {kStatic, "Static", "", SS_ETCHEDFRAME, 126, 18, 114, 144},
        {int(IDC_LAYOUT_RIGHT), "ComboBox", "", kGroupDropList, 138, 84, 90, 80},
    },
    kFont, 9};

// Binds the template numbers to the objects above. It must stay below them: objects of one source
// file are initialised in the order of their definition. The size given is that of the
// DialogTemplate object itself.
const ModuleResources kOptionsResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_OPTIONS)), &kOptionsDialog, DWORD(sizeof kOptionsDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_FORMAT_OPTIONS)), &kFormatPage, DWORD(sizeof kFormatPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_ITEM_OPTIONS)), &kItemPage, DWORD(sizeof kItemPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_COLOR_OPTIONS)), &kColorPage, DWORD(sizeof kColorPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_FONT_OPTIONS)), &kFontPage, DWORD(sizeof kFontPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_TODO_ORDER_OPTIONS)), &kToDoOrderPage, DWORD(sizeof kToDoOrderPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_DAY_LAYOUT_OPTIONS)), &kDayLayoutPage, DWORD(sizeof kDayLayoutPage)},
});

}  // namespace
