// The templates of the entry dialog and its pages. The pages share their upper rows (division,
// dates, secret flag) and their lower block (category, subject, the alarm, link and repeat
// buttons with their summaries); between them each page has rows of its own.
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"
#include "schedule/entry/entry_ids.h"
#include "platform/ui/dialog_item_styles.h"
#include "util/dialogs/base_dialog.h"

namespace {

// ES_NUMBER keeps letters from being typed but checks no range: a minute of 70 can stand in the
// edit until CEntryPage::ParseTimeEdits turns it down.
constexpr DWORD kTimeEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Without UDS_AUTOBUDDY the template ties the spin to no edit: one spin serves an hour and a
// minute, and CEntryPage::ServeSpin picks the one with the focus.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ARROWKEYS;
// Dialog units are measured from the font, so the pages and the dialog must share face and size
// for a page to keep fitting the tab control.
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// The tab control of 282 by 240 leaves 10 units across and 22 down for its tabs and border.
constexpr short kPageWidth = 272;
constexpr short kPageHeight = 218;

using Items = std::vector<DialogItemTemplate>;

// Division, dates and the secret flag; a page without a second date still has its box, hidden.
void AddUpperRows(Items& items, const char* dateLabel, bool secondDate) {
  // WS_GROUP on the first radio and again on the group list bounds the three radios, so that the
  // arrow keys move among them alone.
  items.insert(items.end(), {
      {kStatic, "Static", "区分:", SS_LEFT, 6, 8, 24, 8},
      {IDC_ENTRY_PERSONAL, "Button", "個人(&P)", kRadio | WS_GROUP | WS_TABSTOP, 32, 7, 40, 10},
      {IDC_ENTRY_COMPANY, "Button", "会社(&U)", kRadio, 74, 7, 40, 10},
      {IDC_ENTRY_GROUP, "Button", "ｸﾞﾙｰﾌﾟ(&G)", kRadio, 116, 7, 48, 10},
      {IDC_ENTRY_GROUPS, "ComboBox", "", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 166, 5,
       100, 80},
      {kStatic, "Static", dateLabel, SS_LEFT, 6, 25, 34, 8},
      {IDC_ENTRY_DATE1, "ComboBox", "", kDateBox, 42, 23, 66, 100},
  });
  if (secondDate) items.push_back({kStatic, "Static", "～", SS_CENTER, 109, 25, 10, 8});
  // CEntryPage holds both date boxes as members and ShowDates addresses the two, so the control
  // has to exist even where it is hidden.
  items.push_back({IDC_ENTRY_DATE2, "ComboBox", "", kDateBox, 120, 23, 66, 100, 0, !secondDate});
  items.push_back({IDC_ENTRY_SECRET, "Button", "ｼｰｸﾚｯﾄ(&S)", kCheck, 206, 24, 60, 10});
}

// The time check and the hour and minute edits of a span.
void AddTimeRow(Items& items, short y) {
  // `y` is the top of the 12-unit edits; the 10-unit check sits 1 lower and the 8-unit labels 2
  // lower, which centres them. The casts are needed because `y + 1` is an int, and a braced list
  // refuses to narrow it to short.
  items.insert(items.end(), {
      {IDC_ENTRY_TIME_CHECK, "Button", "時間指定を行う(&Q)", kCheck, 6, short(y + 1), 76, 10},
      {IDC_ENTRY_TIME_LABEL, "Static", "時間(&T):", SS_LEFT, 86, short(y + 2), 28, 8},
      {IDC_ENTRY_START_HOUR, "Edit", "", kTimeEdit, 116, y, 14, 12},
      {IDC_ENTRY_START_MINUTE, "Edit", "", kTimeEdit, 131, y, 14, 12},
      {IDC_ENTRY_START_SPIN, UPDOWN_CLASSA, "", kSpin, 145, y, 9, 12},
      {IDC_ENTRY_TIME_TILDE, "Static", "～", SS_CENTER, 156, short(y + 2), 10, 8},
      {IDC_ENTRY_END_HOUR, "Edit", "", kTimeEdit, 168, y, 14, 12},
      {IDC_ENTRY_END_MINUTE, "Edit", "", kTimeEdit, 183, y, 14, 12},
      {IDC_ENTRY_END_SPIN, UPDOWN_CLASSA, "", kSpin, 197, y, 9, 12},
  });
}

// Category, subject and the three buttons with their summaries, from row `y` down.
void AddLowerBlock(Items& items, short y) {
  // The block is 110 units tall (last button at y + 96, 14 high), so on a 218-unit page `y` can be
  // 108 at most. CBS_HASSTRINGS keeps the texts in the owner-drawn category list, and
  // ES_WANTRETURN lets Enter start a new line in the subject instead of pressing OK.
  items.insert(items.end(), {
      {kStatic, "Static", "分類(&C):", SS_LEFT, 6, short(y + 2), 34, 8},
      {IDC_ENTRY_CATEGORY, "ComboBox", "",
       CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 42, y, 124, 120},
      {kStatic, "Static", "要件(&M):", SS_LEFT, 6, short(y + 20), 34, 8},
      {IDC_ENTRY_SUBJECT, "Edit", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
       42, short(y + 18), 224, 40},
      {IDC_ENTRY_ALARM, "Button", "ｱﾗｰﾑの設定(&A)...", kPush, 6, short(y + 64), 86, 14},
      {IDC_ENTRY_ALARM_TEXT, "Static", "", SS_LEFT, 98, short(y + 67), 168, 8},
      {IDC_ENTRY_LINK, "Button", "ﾘﾝｸの設定(&L)...", kPush, 6, short(y + 80), 86, 14},
      {IDC_ENTRY_LINK_TEXT, "Static", "", SS_LEFT, 98, short(y + 83), 168, 8},
      {IDC_ENTRY_REPEAT, "Button", "繰り返しの設定(&R)...", kPush, 6, short(y + 96), 86, 14},
      {IDC_ENTRY_REPEAT_TEXT, "Static", "", SS_LEFT, 98, short(y + 99), 168, 8},
  });
}

DialogTemplate Page(Items items) {
  return DialogTemplate{kPage, 0, 0, kPageWidth, kPageHeight, "", std::move(items), kFont, 9, WS_EX_CONTROLPARENT};
}

DialogTemplate SchedulePage() {
  Items items;
  AddUpperRows(items, "日付(&D):", false);
  AddTimeRow(items, 40);
  // LBS_EXTENDEDSEL lets a run of items be selected by dragging, LBS_NOTIFY reports the change to
  // the page, and LBS_NOINTEGRALHEIGHT holds the bar at 24 units, clear of the block at 88.
  items.push_back({IDC_ENTRY_HOUR_BAR, "ListBox", "",
                   LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                       WS_HSCROLL | WS_BORDER | WS_TABSTOP,
                   6, 56, 260, 24});
  AddLowerBlock(items, 88);
  return Page(std::move(items));
}

DialogTemplate PeriodPage() {
  Items items;
  AddUpperRows(items, "期間(&D):", true);
  AddLowerBlock(items, 44);
  return Page(std::move(items));
}

DialogTemplate ToDoPage() {
  Items items;
  AddUpperRows(items, "期限(&D):", true);
  // The priority radios form a group of their own, ended by WS_GROUP on the person box. That box
  // is CBS_DROPDOWN, so a name missing from its list can be typed.
  items.insert(items.end(), {
      {kStatic, "Static", "優先度:", SS_LEFT, 6, 42, 30, 8},
      {IDC_TODO_URGENT, "Button", "緊急(&0)", kRadio | WS_GROUP | WS_TABSTOP, 38, 41, 38, 10},
      {IDC_TODO_PRIORITY_A, "Button", "A(&1)", kRadio, 78, 41, 28, 10},
      {IDC_TODO_PRIORITY_B, "Button", "B(&2)", kRadio, 108, 41, 28, 10},
      {IDC_TODO_PRIORITY_C, "Button", "C(&3)", kRadio, 138, 41, 28, 10},
      {kStatic, "Static", "担当者(&I):", SS_LEFT, 168, 42, 38, 8},
      {IDC_TODO_PERSON, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 206, 40, 60,
       100},
  });
  AddTimeRow(items, 57);
  items.insert(items.end(), {
      {IDC_TODO_FINISHED, "Button", "終了(&X)", kCheck, 6, 75, 40, 10},
      {IDC_TODO_FINISH_LABEL, "Static", "終了日(&Y):", SS_LEFT, 50, 76, 40, 8},
      {IDC_TODO_FINISH_DATE, "ComboBox", "", kDateBox, 92, 74, 66, 100},
      {IDC_TODO_HIDE_FINISHED, "Button", "終了時表示しない(&E)", kCheck, 164, 75, 102, 10},
      {IDC_TODO_HIDE_OVERDUE, "Button", "期限切れ表示しない(&N)", kCheck, 164, 89, 102, 10},
  });
  // The tightest page: the block ends at 104 + 110 = 214 of 218 units, so another row above it
  // needs a taller page.
  AddLowerBlock(items, 104);
  return Page(std::move(items));
}

// The add button starts disabled and stays so until code enables it. Its access key and the help
// button's, W and H, must stay unused on the pages.
const DialogTemplate kEntryDialog = {
    kModal, 0, 0, 290, 268, "ｽｹｼﾞｭｰﾙ登録",
    {
        {IDC_ENTRY_TABS, WC_TABCONTROLA, "", WS_TABSTOP, 4, 4, 282, 240},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 68, 250, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 122, 250, 50, 14},
        {IDC_ENTRY_ADD, "Button", "追加(&W)", kPush | WS_DISABLED, 176, 250, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 230, 250, 50, 14},
    },
    kFont, 9, WS_EX_CONTROLPARENT};

// Objects of one file are initialised in the order they are defined, so the page templates have to
// stay above `kEntryResources`, which is handed their addresses.
const DialogTemplate kSchedulePage = SchedulePage();
const DialogTemplate kPeriodPage = PeriodPage();
const DialogTemplate kToDoPage = ToDoPage();

const ModuleResources kEntryResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_ENTRY)), &kEntryDialog, DWORD(sizeof kEntryDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_PAGE)), &kSchedulePage, DWORD(sizeof kSchedulePage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_PERIOD_PAGE)), &kPeriodPage, DWORD(sizeof kPeriodPage)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_TODO_PAGE)), &kToDoPage, DWORD(sizeof kToDoPage)},
});

}  // namespace
