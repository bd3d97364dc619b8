// The templates of the schedule and to-do print dialogs, and the pictures of the print layouts
// (from the Tango icon theme).
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/window_styles.h"
#include "schedule/print/print_dialog_ids.h"
#include "util/dialogs/base_dialog.h"
#include "util/print/paper_dialog_template.h"

// Each picture is an array defined elsewhere with its size in a variable of its own, because
// sizeof can't be applied to an array declared without bounds.
extern const unsigned char kDaySchedulePrintPng[];
extern const unsigned int kDaySchedulePrintPng_size;
extern const unsigned char kDayPlanPrintPng[];
extern const unsigned int kDayPlanPrintPng_size;
extern const unsigned char kWeekSchedulePrintPng[];
extern const unsigned int kWeekSchedulePrintPng_size;
extern const unsigned char kWeekPlanPrintPng[];
extern const unsigned int kWeekPlanPrintPng_size;
extern const unsigned char kMonthSchedulePrintPng[];
extern const unsigned int kMonthSchedulePrintPng_size;
extern const unsigned char kYearPlanPrintPng[];
extern const unsigned int kYearPlanPrintPng_size;
extern const unsigned char kCalendarPrintPng[];
extern const unsigned int kCalendarPrintPng_size;

namespace {

constexpr char kFont[] = "ＭＳ Ｐゴシック";
// DS_SETFONT makes the dialog use the face and point size given at the end of each template; all
// positions and sizes are in dialog units, which scale with that font.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The user can only pick from the list, unlike the date and month boxes below, whose CBS_DROPDOWN
// also lets text be typed.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// The printer row at the top of both print dialogs.
std::vector<DialogItemTemplate> PrinterRow() {
  // Items are created in the order listed, which is also the tab order. The id -1 marks labels and
  // frames that have no constant of their own.
  return {
      {-1, "Button", "ﾌﾟﾘﾝﾀ：", BS_GROUPBOX, 4, 2, 312, 28},
      {IDC_PRINTER_NAME, "Static", "", SS_LEFT | SS_NOPREFIX, 12, 15, 220, 8},
      {IDC_PRINTER_SETUP, "Button", "ﾌﾟﾘﾝﾀの設定(&P)...", kPush, 236, 11, 74, 14},
  };
}

// The paper area of both print dialogs from `y`: paper, paper settings, orientation, copies.
void AddPaperArea(std::vector<DialogItemTemplate>& items, short y) {
  items.push_back({-1, "Button", "用紙：", BS_GROUPBOX, 4, y, 196, 54});
  // A label's access key moves the focus to the next control that can take it, so each label has
  // to stand directly before its box. The casts are needed because y + 14 is an int, which braces
  // won't narrow to short.
  items.push_back({-1, "Static", "用紙(&Z)：", SS_LEFT, 10, short(y + 14), 38, 8});
  // The height of a combo box includes its dropped-down list, hence 120 in a frame only 54 high.
  items.push_back({IDC_PRINT_PAPER, "ComboBox", "", kDropList, 50, short(y + 12), 144, 120});
  items.push_back({-1, "Static", "方向：", SS_LEFT, 10, short(y + 33), 26, 8});
  // WS_GROUP starts the group in which automatic radio buttons switch each other off; the second
  // button lacks the style and so joins this one.
  items.push_back({IDC_UPRIGHT, "Button", "縦(&U)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 38, short(y + 32), 32,
                   10});
  items.push_back({IDC_SIDEWAYS, "Button", "横(&L)", BS_AUTORADIOBUTTON, 72, short(y + 32), 32, 10});
  AddNumberWithSpin(items, "部数(&C)：", 112, short(y + 30), IDC_COPIES, IDC_COPIES_SPIN, 150, 22);
  // Starts a new group at the last control that AddNumberWithSpin added, so that controls added
  // later don't count with the orientation buttons.
  items.back().style |= WS_GROUP;
}

void AddButtons(std::vector<DialogItemTemplate>& items, short y) {
  items.push_back({IDC_PRINT_PREVIEW, "Button", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)...", kPush, 4, y, 74, 14});
  // As the default button it answers the Enter key, and IDCANCEL answers Escape. The row ends at
  // 264 + 52 = 316, level with the frames above.
  items.push_back({IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 152, y, 52, 14});
  items.push_back({IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 208, y, 52, 14});
  items.push_back({int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 264, y, 52, 14});
}

// The buttons are 14 high and 17 apart, so the column takes 48 units from y: 64 to 112 in the
// schedule dialog, 40 to 88 in the to-do dialog.
void AddFontButtons(std::vector<DialogItemTemplate>& items, short y) {
  items.push_back({IDC_DATE_FONT, "Button", "日付のﾌｫﾝﾄ(&D)...", kPush, 212, y, 104, 14});
  items.push_back({IDC_CONTENT_FONT, "Button", "内容のﾌｫﾝﾄ(&N)...", kPush, 212, short(y + 17), 104, 14});
  items.push_back({IDC_CALENDAR_FONT, "Button", "ｶﾚﾝﾀﾞｰのﾌｫﾝﾄ(&A)...", kPush, 212, short(y + 34), 104, 14});
}

// The caller supplies blackLabel because the two dialogs word that option differently; the other
// three labels are shared.
void AddOptions(std::vector<DialogItemTemplate>& items, short y, const char* blackLabel) {
  items.push_back({-1, "Button", "ｵﾌﾟｼｮﾝ：", BS_GROUPBOX, 4, y, 312, 40});
  // The black option's long to-do label needs more than half the row; the holiday option
  // beside it is short.
  items.push_back({IDC_FILL_HOLIDAYS, "Button", "休日は日を塗りつぶす(&I)", kCheck, 10, short(y + 12), 116, 10});
  items.push_back({IDC_PRINT_IN_BLACK, "Button", blackLabel, kCheck, 130, short(y + 12), 184, 10});
  items.push_back({IDC_FILL_BANNERS, "Button", "ﾊﾞﾅｰを分類色・ｸﾞﾙｰﾌﾟ色で塗りつぶす(&B)", kCheck, 10, short(y + 26), 148,
                   10});
  items.push_back({IDC_FORM_MARKS, "Button", "閉じ穴・用紙枠を印字する(&O)", kCheck, 160, short(y + 26), 154, 10});
}

// The parts are stacked by fixed positions: the list ends at 142, the paper area runs from 146 to
// 200, the options from 204 to 244 and the buttons from 250 to 264, in a height of 270. A part
// that grows means moving all those below it.
DialogTemplate SchedulePrintDialog() {
  std::vector<DialogItemTemplate> items = PrinterRow();
  items.push_back({-1, "Static", "印刷形式(&Y)：", SS_LEFT, 6, 34, 80, 8});
  // Two rows of five layouts.
  items.push_back({IDC_PRINT_LAYOUTS, WC_LISTVIEWA, "",
                   LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 6, 44, 200, 98});
  items.push_back({IDC_PRINT_TYPE_LABEL, "Static", "ﾀｲﾌﾟ(&T)：", SS_LEFT, 212, 34, 60, 8});
  items.push_back({IDC_PRINT_TYPE, "ComboBox", "", kDropList, 212, 44, 104, 120});
  AddFontButtons(items, 64);
  AddPaperArea(items, 146);
  // Stands beside the paper area with the same top and height, so the two frames must be moved
  // together.
  items.push_back({-1, "Button", "印刷の範囲：", BS_GROUPBOX, 204, 146, 112, 54});
  items.push_back({-1, "Static", "開始日(&F)：", SS_LEFT, 210, 160, 42, 8});
  // WS_GROUP separates the range boxes from the controls before them when the arrow keys move
  // within a group.
  items.push_back({IDC_RANGE_START, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, 252, 158,
                   60, 140});
  items.push_back({-1, "Static", "終了日(&E)：", SS_LEFT, 210, 180, 42, 8});
  items.push_back({IDC_RANGE_END, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_TABSTOP, 252, 178, 60, 140});
  AddOptions(items, 204, "黒色固定で印刷する(&M)");
  AddButtons(items, 250);
  return {kDialogStyle, 0, 0, 320, 270, "印刷", items, kFont, 9};
}

// Built from the same parts as the schedule dialog, but 18 units shorter: the form frame ends at
// 124, the paper area runs from 128 to 182, the options from 186 to 226 and the buttons from 232
// to 246.
DialogTemplate ToDoPrintDialog() {
  std::vector<DialogItemTemplate> items = PrinterRow();
  items.push_back({-1, "Button", "印刷形式：", BS_GROUPBOX, 4, 34, 196, 90});
  // Starts the radio group of the two forms. The month box, which stands beside the table button,
  // begins the next group and so ends this one.
  items.push_back({IDC_TODO_LIST_FORM, "Button", "一覧(&E)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 48, 40,
                   10});
  items.push_back({IDC_TODO_TABLE_FORM, "Button", "表(&J)", BS_AUTORADIOBUTTON, 10, 66, 40, 10});
  items.push_back({IDC_TODO_MONTH, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, 56, 64, 70,
                   140});
  items.push_back({-1, "Static", "出力順(&K):", SS_LEFT, 10, 88, 44, 8});
  items.push_back({IDC_TODO_ORDER, "ComboBox", "", kDropList, 56, 86, 90, 80});
  items.push_back({IDC_TODO_PAGE_BREAK, "Button", "分類別に改ﾍﾟｰｼﾞ(&F)", kCheck, 10, 106, 180, 10});
  AddFontButtons(items, 40);
  AddPaperArea(items, 128);
  AddOptions(items, 186, "分類色・ｸﾞﾙｰﾌﾟ設定色を黒色固定で印刷する(&M)");
  AddButtons(items, 232);
  return {kDialogStyle, 0, 0, 320, 252, "印刷", items, kFont, 9};
}

// Both templates must be defined before the resource table: objects in one source file are
// initialised in order, and the table takes their addresses. They are static, so those addresses
// hold for as long as the module is loaded.
const DialogTemplate kSchedulePrintDialog = SchedulePrintDialog();
const DialogTemplate kToDoPrintDialog = ToDoPrintDialog();

// Each row gives a resource's type, number, data and size. A dialog's data is the DialogTemplate
// object itself and a picture's is its array. A new picture needs a number in print_dialog_ids.h,
// the two declarations above and a row here.
const ModuleResources kPrintDialogResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_PRINT)), &kSchedulePrintDialog, DWORD(sizeof kSchedulePrintDialog)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_TODO_PRINT)), &kToDoPrintDialog, DWORD(sizeof kToDoPrintDialog)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_DAY_SCHEDULE), kDaySchedulePrintPng, DWORD(kDaySchedulePrintPng_size)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_DAY_PLAN), kDayPlanPrintPng, DWORD(kDayPlanPrintPng_size)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_WEEK_SCHEDULE), kWeekSchedulePrintPng,
     DWORD(kWeekSchedulePrintPng_size)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_WEEK_PLAN), kWeekPlanPrintPng, DWORD(kWeekPlanPrintPng_size)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_MONTH_SCHEDULE), kMonthSchedulePrintPng,
     DWORD(kMonthSchedulePrintPng_size)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_YEAR_PLAN), kYearPlanPrintPng, DWORD(kYearPlanPrintPng_size)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_PRINT_CALENDAR), kCalendarPrintPng, DWORD(kCalendarPrintPng_size)},
});

}  // namespace
