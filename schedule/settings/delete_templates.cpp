// The templates of the two delete-by-period dialogs: the range, then what to delete.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "schedule/settings/schedule_delete_dlg.h"
#include "schedule/settings/todo_delete_dlg.h"

namespace {

constexpr char kFont[] = "ＭＳ Ｐゴシック";
constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kDateBox = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

const DialogTemplate kScheduleDelete = {
    kModal, 0, 0, 186, 104, "ｽｹｼﾞｭｰﾙ削除",
    {
        {-1, "Static", "開始日(&F):", SS_LEFT, 10, 11, 40, 8},
        {IDC_RANGE_START, "ComboBox", "", kDateBox, 52, 9, 70, 120},
        {-1, "Static", "終了日(&T):", SS_LEFT, 10, 29, 40, 8},
        {IDC_RANGE_END, "ComboBox", "", kDateBox, 52, 27, 70, 120},
        {-1, "Button", "削除の対象", BS_GROUPBOX, 7, 46, 172, 32},
        {IDC_DELETE_SCHEDULES, "Button", "ｽｹｼﾞｭｰﾙ(&S)", kCheck | WS_GROUP, 15, 60, 70, 10},
        {IDC_DELETE_PERIODS, "Button", "期間ｽｹｼﾞｭｰﾙ(&E)", kCheck, 92, 60, 80, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 15, 84, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 69, 84, 48, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 123, 84, 48, 14},
    },
    kFont, 9};

const DialogTemplate kToDoDelete = {
    kModal, 0, 0, 186, 128, "To-Do削除",
    {
        {-1, "Static", "開始日(&F):", SS_LEFT, 10, 11, 40, 8},
        {IDC_RANGE_START, "ComboBox", "", kDateBox, 52, 9, 70, 120},
        {-1, "Static", "終了日(&T):", SS_LEFT, 10, 29, 40, 8},
        {IDC_RANGE_END, "ComboBox", "", kDateBox, 52, 27, 70, 120},
        {-1, "Button", "削除の対象", BS_GROUPBOX, 7, 46, 172, 56},
        {IDC_DELETE_UNFINISHED, "Button", "未終了のTo-Do(&N)", kCheck | WS_GROUP, 15, 58, 100, 10},
        {IDC_DELETE_FINISHED, "Button", "終了済みのTo-Do(&C)", kCheck, 15, 72, 100, 10},
        {IDC_DELETE_OVERDUE, "Button", "期限切れのTo-Do(&P)", kCheck, 15, 86, 100, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 15, 108, 48, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 69, 108, 48, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 123, 108, 48, 14},
    },
    kFont, 9};

const ModuleResources kDeleteResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SCHEDULE_DELETE)), &kScheduleDelete, DWORD(sizeof kScheduleDelete)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_TODO_DELETE)), &kToDoDelete, DWORD(sizeof kToDoDelete)},
});

}  // namespace
