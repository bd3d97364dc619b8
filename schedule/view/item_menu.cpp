// The item list, detail and background menus.
#include "schedule/view/item_menu.h"

#include <ctime>
#include <vector>

#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "schedule/view/item_texts.h"
#include "schedule/view/menu_text_drawing.h"
#include "schedule/view/todo_commands.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "util/records/entry_records.h"

namespace {

// The screen width a detail item leaves free.
constexpr int kDetailMargin = 60;

// The position is part of the command: entry i is sent as ID_LIST_ORDER_FIRST + i, so reordering
// these texts changes what the commands mean to their receiver.
const char* const kListOrders[6] = {"開始日･分類順", "開始日･要件順", "分類･開始日順",
                                    "分類･要件順",   "要件･分類順",   "要件･開始日順"};

// The items that depend on the screen shown: the month view's half months, the year planner's
// list orders, the to-do table's months; with `alarm`, the alarm item before them.
void AppendScreenCommands(CMenu* menu, bool alarm, const char* todoAlarmText) {
  // Screens other than the schedule and to-do ones add nothing.
  int function = view_prefs::ActiveFunction();
  if (function == view_prefs::kScheduleScreens) {
    if (alarm) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, ID_ENTRY_ALARM, "アラームの設定...");
    }
    if (view_prefs::ScheduleView() == view_prefs::kMonthView) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, ID_HALF_MONTH_BACK, "半月前");
      menu->AppendMenu(MF_STRING, ID_HALF_MONTH_FORWARD, "半月後");
    } else if (view_prefs::ScheduleView() == view_prefs::kYearPlanner) {
      menu->AppendMenu(MF_SEPARATOR);
      HMENU orders = CreatePopupMenu();
      for (UINT i = 0; i < 6; ++i) AppendMenuA(orders, MF_STRING, ID_LIST_ORDER_FIRST + i, kListOrders[i]);
      // Attached as a popup, the submenu belongs to `menu` and is destroyed with it, so it is not
      // destroyed here.
      menu->AppendMenu(MF_POPUP, UINT_PTR(orders), "表示順");
    }
  } else if (function == view_prefs::kToDoScreen) {
    if (alarm) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, ID_TODO_ALARM, todoAlarmText);
    }
    if (view_prefs::ToDoForm() == 1) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, ID_TABLE_PREVIOUS_MONTH, "前月へ");
      menu->AppendMenu(MF_STRING, ID_TABLE_CURRENT_MONTH, "当月へ");
      menu->AppendMenu(MF_STRING, ID_TABLE_NEXT_MONTH, "翌月へ");
    }
  }
}

void AppendClipboardAndJump(CMenu* menu) {
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, ID_EDIT_COPY_RECORD, "ｺﾋﾟｰ");
  menu->AppendMenu(MF_STRING, ID_EDIT_PASTE_RECORD, "貼り付け");
  menu->AppendMenu(MF_STRING, ID_EDIT_DELETE_RECORD, "削除");
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, ID_VIEW_JUMP, "ｼﾞｬﾝﾌﾟ...");
  menu->AppendMenu(MF_SEPARATOR);
}

UINT Track(CMenu* menu, HWND owner) {
  POINT at{0, 0};
  GetCursorPos(&at);
  // With TPM_RETURNCMD the chosen id comes back as the result and no WM_COMMAND is sent, so the
  // callers dispatch it themselves; 0 means that the menu was closed without a choice.
  return UINT(::TrackPopupMenu(*menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr));
}

// One line of the item list menu: the list it names, the line, and the record kind.
struct ItemChoice {
  CListBox* list;
  int line;
  int kind;
};

CString LineText(CListBox* list, int line) {
  CString text;
  list->GetText(line, text);
  return text;
}

}  // namespace

void CItemMenu::MeasureItem(LPMEASUREITEMSTRUCT item) {
  // The item data is the address of the CString that BuildItemDetailMenu gave the item; items
  // without one are left alone.
  if (item->itemData == 0) return;
  MeasureMenuText(item, *reinterpret_cast<const CString*>(item->itemData), false, kDetailMargin);
}

void CItemMenu::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemData == 0) return;
  DrawMenuText(item, *reinterpret_cast<const CString*>(item->itemData), false);
}

void AppendEntryCommands(CMenu* menu) {
  AppendClipboardAndJump(menu);
  menu->AppendMenu(MF_STRING, ID_MENU_CHANGE_ENTRY, "変更...");
  menu->AppendMenu(MF_STRING, ID_ENTRY_NEW, "新規入力...");
  AppendScreenCommands(menu, true, "アラームの設定...");
}

void AppendToDoCommands(CMenu* menu, int kind, const void* record, SIZE_T length) {
  // A repeat master keeps its finished flag and its start date in places of its own.
  bool finished = false;
  RecordDate start = kNoRecordDate;
  // The size tests come before the casts. A null record with length 0 passes neither, and the menu
  // then treats the item as unfinished and without a start date.
  if (kind == kRepeatToDoItem && length >= sizeof(RepeatRecord)) {
    const auto* master = static_cast<const RepeatRecord*>(record);
    finished = master->zero62 != 0;
    start = master->firstDate;
  } else if (length >= sizeof(ToDoRecord)) {
    const auto* todo = static_cast<const ToDoRecord*>(record);
    finished = todo->finished != 0;
    start = todo->dueFrom;
  }
  menu->AppendMenu(MF_SEPARATOR);
  if (finished) {
    menu->AppendMenu(MF_STRING, ID_TODO_REOPEN, "終了解除");
  } else {
    menu->AppendMenu(MF_STRING, ID_TODO_FINISH, "終了ﾁｪｯｸ");
  }
  RecordDate today = ToRecordDate(LocalDateOf(ClockSeconds()));
  UINT state = MF_ENABLED;
  // The start date is tested first: an item that starts tomorrow is grayed whether finished or
  // not. One that has started, or has no start date, can be postponed unless it is finished.
  if (HasDate(start) && CompareRecordDates(today, start) < 0) {
    state = MF_GRAYED;
  } else if (finished) {
    state = MF_DISABLED;
  }
  menu->AppendMenu(MF_STRING | state, ID_TODO_POSTPONE, "翌日に延期");
  // The host is told the same decision as the menu item shows; both the grayed and the disabled
  // state count as 0.
  GetViewHost().SetPostponeAllowed(state == MF_ENABLED ? 1 : 0);
  AppendClipboardAndJump(menu);
  menu->AppendMenu(MF_STRING, ID_MENU_CHANGE_TODO, "変更...");
  menu->AppendMenu(MF_STRING, ID_TODO_NEW, "新規入力...");
  AppendScreenCommands(menu, true, "アラームの設定...ToDo");
}

void BuildViewMenu(int kind, CWnd* source) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, ID_EDIT_PASTE_RECORD, "貼り付け");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, ID_VIEW_JUMP, "ｼﾞｬﾝﾌﾟ...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kind == kToDoItem ? ID_TODO_NEW : ID_ENTRY_NEW, "新規入力...");
  AppendScreenCommands(&menu, false, nullptr);
  HWND frame = ViewFrameWindow();
  UINT chosen = Track(&menu, frame);
  // The source window travels in lParam, so the receiver can tell where the menu was opened;
  // without a source it is 0.
  if (chosen != 0) SendMessageA(frame, WM_COMMAND, chosen, LPARAM(source != nullptr ? source->m_hWnd : 0));
}

void BuildItemDetailMenu(int kind, HGLOBAL record, CWnd* source) {
  CString text;
  {
    // The lock lasts only for this block: the text is a copy, and the record is unlocked again
    // before a menu is shown.
    LockedBlock block(record);
    if (block.data() != nullptr) text = DetailText(kind, block.data(), block.size());
  }
  // A null or unreadable block, or a record without detail text, gets the background menu instead.
  if (text.IsEmpty()) {
    BuildViewMenu(kind, source);
    return;
  }
  CItemMenu menu;
  menu.CreatePopupMenu();
  // For an owner-drawn item this argument is kept as item data and not read as a string. It points
  // at the local `text`, which therefore has to live, unchanged, until the menu has been tracked;
  // being declared before `menu`, it is also destroyed after it.
  menu.AppendMenu(MF_OWNERDRAW, ID_MENU_DETAIL, reinterpret_cast<LPCSTR>(&text));
  if (kind == kScheduleItem || kind == kPeriodItem) {
    AppendEntryCommands(&menu);
  } else {
    // Locked again just to read the flag and the start date; the lock ends with this branch,
    // before a command can work on the record.
    LockedBlock block(record);
    AppendToDoCommands(&menu, kind, block.data(), block.size());
  }
  HWND frame = ViewFrameWindow();
  UINT chosen = Track(&menu, frame);
  // Choosing the detail text itself does the same as the change command.
  if (chosen == ID_MENU_DETAIL || chosen == ID_MENU_CHANGE_ENTRY || chosen == ID_MENU_CHANGE_TODO) {
    GetViewHost().RunEntryDialog(kind, record);
  } else if (chosen >= ID_TODO_FINISH && chosen <= ID_TODO_POSTPONE) {
    // The test is a range, so the ids from ID_TODO_FINISH to ID_TODO_POSTPONE must stay reserved
    // for commands that RunToDoCommand takes; they need the record, which a plain WM_COMMAND would
    // not carry.
    RunToDoCommand(chosen, kind, record);
  } else if (chosen != 0) {
    SendMessageA(frame, WM_COMMAND, chosen, 0);
  }
}

// Works in two steps: a first menu names the items of both lists, and the chosen one then opens
// its detail menu. `timed` may be null; its items come first.
void BuildItemTimeMenu(CListBox* list, CListBox* timed) {
  // Every line gets an id of its own, its position in the choices: no limit on the lines.
  std::vector<ItemChoice> choices;
  CMenu menu;
  menu.CreatePopupMenu();
  if (timed != nullptr) {
    DWORD_PTR previous = 0;
    for (int i = 0; i < timed->GetCount(); ++i) {
      DWORD_PTR data = timed->GetItemData(i);
      // Neighbouring lines with the same handle are one item: handles A, A, B give two choices.
      // Only the handle before is compared, so A, B, A gives three.
      if (data == 0 || data == DWORD_PTR(LB_ERR) || data == previous) continue;
      previous = data;
      LockedBlock block{HGLOBAL(data)};
      const auto* schedule = block.As<ScheduleRecord>();
      if (schedule == nullptr) continue;
      choices.push_back({timed, i, kScheduleItem});
      // The id is the size after the push, so the first item gets 1 and 0 stays free for a menu
      // closed without a choice.
      menu.AppendMenu(MF_STRING, choices.size(), ScheduleItemLine(schedule, true));
    }
  }
  for (int i = 0; i < list->GetCount(); ++i) {
    DWORD_PTR data = list->GetItemData(i);
    if (data == 0 || data == DWORD_PTR(LB_ERR)) continue;
    CString text = LineText(list, i);
    if (text.IsEmpty()) continue;
    LockedBlock block{HGLOBAL(data)};
    CString line;
    int kind = 0;
    // The line's text tells the kind: a leading 1 is a schedule, a leading 3 a to-do item, and a 3
    // with R at the end a repeat master. The block must also yield that record type; otherwise
    // `kind` stays 0 and the line is left out.
    if (text.GetAt(0) == '1' && block.As<ScheduleRecord>() != nullptr) {
      kind = kScheduleItem;
      line = ScheduleItemLine(block.As<ScheduleRecord>(), false);
    } else if (text.GetAt(0) == '3' && EndsWithChar(text, 'R') && block.As<RepeatRecord>() != nullptr) {
      kind = kRepeatToDoItem;
      line = RepeatToDoItemLine(block.As<RepeatRecord>());
    } else if (text.GetAt(0) == '3' && !EndsWithChar(text, 'R') && block.As<ToDoRecord>() != nullptr) {
      kind = kToDoItem;
      line = ToDoItemLine(block.As<ToDoRecord>());
    }
    if (kind == 0) continue;
    choices.push_back({list, i, kind});
    menu.AppendMenu(MF_STRING, choices.size(), line);
  }
  // With nothing to choose from, the background menu for schedules takes the place of an empty
  // one.
  if (choices.empty()) {
    menu.DestroyMenu();
    BuildViewMenu(kScheduleItem, list);
    return;
  }
  UINT chosen = Track(&menu, list->m_hWnd);
  menu.DestroyMenu();
  if (chosen == 0 || chosen > choices.size()) return;
  // Ids start at 1 and positions at 0, so id 3 is choices[2]. The handle is read again from the
  // list by line number, so the lines must not have moved since the menu was built.
  const ItemChoice& choice = choices[chosen - 1];
  BuildItemDetailMenu(choice.kind, HGLOBAL(choice.list->GetItemData(choice.line)), choice.list);
}
