/*
 * Draws the lines of the to-do list, either a record line or the heading of a group. The list box
 * text holds markers, not the words shown: a first character 3 selects this painter's lines, a
 * last R means a repeating master and a last L a link. Item data is the record's memory handle,
 * zero for a heading. DrawLine stores the item and its list for the helpers, which build the text
 * from the record and choose its colours.
 */
#include "schedule/view/todo_line_painter.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/store/pda_marks.h"
#include "platform/afx/module_state.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "schedule/records/dated_text.h"
#include "schedule/view/item_texts.h"
#include "schedule/view/record_list_pane.h"
#include "schedule/view/view_fonts.h"
#include "schedule/view/view_prefs.h"
#include "util/records/repeat_rule.h"
#include "util/vrnutl.h"

namespace {

constexpr COLORREF kRuleColour = 0xC0C0C0;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr int kMarkSize = 16;

// Indexed by the priority, 0 to 3.
const char* const kPriorityLetters[4] = {"緊", "Ａ", "Ｂ", "Ｃ"};

CString Dated(const RecordDate& date, const char* format) {
  return CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format);
}

void DrawMark(CDC* dc, int icon, int x, int y) {
  // Icons from LoadIconA are shared, so there is nothing to destroy here.
  HICON mark = LoadIconA(AfxGetStaticModuleState()->ModuleHandle(), MAKEINTRESOURCEA(icon));
  if (mark != 0) DrawIconEx(dc->m_hDC, x, y, mark, kMarkSize, kMarkSize, 0, 0, DI_NORMAL);
}

}  // namespace

time_t ToDoDueMoment(const ToDoRecord* todo) {
  // A to-do without an end date gets the last day of 2031 and so is not overdue before then, even
  // if its start has passed.
  RecordDate due = HasDate(todo->dueTo) ? todo->dueTo : RecordDate{2031, 12, 31};
  // Without an end time the day counts to its end. An end at 17:30 gives 17:30:59, so the to-do
  // becomes overdue only once that minute is over.
  int hour = HasTime(todo->endTime) ? std::min<int>(todo->endTime.hour, 23) : 23;
  int minute = HasTime(todo->endTime) ? std::min<int>(todo->endTime.minute, 59) : 59;
  return CTime(std::min<int>(due.year, 2031), std::min<int>(due.month, 12), std::min<int>(due.day, 31), hour, minute, 59)
      .GetTime();
}

void CToDoLinePainter::DrawLine(DRAWITEMSTRUCT* item, CRecordListPane* owner) {
  item_ = item;
  owner_ = owner;
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  const int width = owner->GetFontMetrics().tmMaxCharWidth;
  // The helpers change colours and fonts freely; RestoreDC below undoes this before the selection
  // and focus are drawn.
  int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->FillSolidRect(&item->rcItem, dc->GetBkColor());
  CString text;
  owner->GetText(int(item->itemID), text);
  linked_ = EndsWithChar(text, 'L');
  if (!text.IsEmpty() && text.GetAt(0) == '3') {
    if (item->itemData != 0) {
      DrawRecordLine(dc, width);
    } else {
      DrawHeading(dc);
    }
  }
  CPen rule(PS_SOLID, 1, kRuleColour);
  CPen* old = dc->SelectObject(&rule);
  // Starts at the same x as the text, leaving the two columns to its left without a rule.
  dc->MoveTo(item->rcItem.left + 2 * width + 1, item->rcItem.bottom - 1);
  dc->LineTo(item->rcItem.right, item->rcItem.bottom - 1);
  dc->SelectObject(old);
  dc->RestoreDC(saved);
  // Selection is shown by inverting the finished line, so it must follow all other drawing. A
  // selected heading is not inverted.
  if ((item->itemState & ODS_SELECTED) != 0 && item->itemData != 0) dc->InvertRect(&item->rcItem);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
}

void CToDoLinePainter::DrawRecordLine(CDC* dc, int width) {
  CString text;
  owner_->GetText(int(item_->itemID), text);
  LockedBlock block{HGLOBAL(item_->itemData)};
  CString head;
  if (EndsWithChar(text, 'R')) {
    const auto* master = block.As<RepeatRecord>();
    if (master == nullptr) return;
    if (view_prefs::ToDoShowsDates()) {
      // The line of a repeating to-do shows today's date, not the dates in the master.
      RecordDate today = ToRecordDate(LocalDateOf(ClockSeconds()));
      head = Dated(today, view_prefs::DueDateOnly() ? "%y年%#m月%#d日 " : "%y年%#m月%#d日～%#d日 ");
    }
    // Converts the master to an ordinary to-do so that both kinds of line share DrawToDoText.
    StoredEntry todo = util_.RepeatToToDoRecord(master, block.size());
    if (todo.empty()) return;
    // A daily to-do is due today, as its line says, not on the dates of its first day.
    if (master->repeatKind == kRepeatDailyToDo) {
      RecordDate today = ToRecordDate(LocalDateOf(ClockSeconds()));
      todo.As<ToDoRecord>()->dueFrom = today;
      todo.As<ToDoRecord>()->dueTo = today;
    }
    DrawToDoText(dc, head, todo.As<ToDoRecord>(), width);
    return;
  }
  const auto* todo = block.As<ToDoRecord>();
  if (todo == nullptr) return;
  if (char mark = GetPDAMark(todo->pdaOrigin)) head = CString("[") + mark + "]";
  if (todo->trailer.screenState[1] != 0) SetMarkData(&head);
  if (view_prefs::ToDoShowsDates()) {
    const bool dueOnly = view_prefs::DueDateOnly();
    if (!dueOnly) head += Dated(todo->dueFrom, "%y年%#m月%#d日～");
    if (HasDate(todo->dueTo)) {
      // After a start date the end shows only what differs: from 10 May, an end on 20 May adds
      // just the day, one on 2 June adds month and day, and one in another year adds the full
      // date. Alone, the end is always written in full.
      if (dueOnly || todo->dueTo.year != todo->dueFrom.year) {
        head += Dated(todo->dueTo, "%y年%#m月%#d日 ");
      } else if (todo->dueTo.month == todo->dueFrom.month) {
        head += Dated(todo->dueTo, "%#d日 ");
      } else {
        head += Dated(todo->dueTo, "%#m月%#d日 ");
      }
    }
  }
  DrawToDoText(dc, head, todo, width);
}

void CToDoLinePainter::DrawToDoText(CDC* dc, CString text, const ToDoRecord* todo, int width) {
  const int order = view_prefs::ToDoOrder();
  // Later colours override earlier ones: category, then group, then the finished or overdue style.
  // A negative index means the category was not found and leaves the colour as it was.
  int category = util_.FindCategoryIndex(kToDoKind, todo->group, 1);
  if (category >= 0) {
    COLORREF colour = 0;
    if (util_.GetCategoryColorAt(kToDoKind, category, &colour)) dc->SetTextColor(colour);
    // Left out when the list is ordered by category, since the heading above already names it; the
    // person is treated the same way below.
    if (view_prefs::ToDoShowsCategory() && order != view_prefs::kByCategory)
      text += "[" + util_.GetCategoryNameAt(kToDoKind, category) + "]";
  }
  if (todo->division > 2) {
    COLORREF colour = 0;
    if (util_.GetGroupColor(todo->division, &colour)) dc->SetTextColor(colour);
  }
  // The length is bounded by the field, so a name that fills it without a closing zero is still
  // read correctly.
  if (view_prefs::ToDoShowsPerson() && order != view_prefs::kByPerson && todo->person[0] != '\0')
    text += "[" + CString(todo->person, int(strnlen(todo->person, sizeof todo->person))) + "]";
  if (view_prefs::ToDoShowsSubject()) text += CutToBytes(CString(todo->subject), kItemLineBytes);
  text = FirstLineOf(text);

  const ColourSetting* style = nullptr;
  // Finished is tested first, so a finished to-do past its due moment does not look overdue.
  if (todo->finished != 0) {
    style = view_prefs::FinishedStyle();
  } else if (ToDoDueMoment(todo) < ClockSeconds()) {
    style = view_prefs::OverdueStyle();
  }
  if (style != nullptr) dc->SetTextColor(style->colour);
  CFont font;
  font.Attach(CreateViewFont(ViewFont::kList, style));
  CFont* oldFont = dc->SelectObject(&font);
  // DrawLine inverts a selected line afterwards: black on a white background ends up as white on
  // black.
  if ((item_->itemState & ODS_SELECTED) != 0) dc->SetTextColor(kBlack);
  // Text in the background's own colour would be invisible, so it switches to black on white and
  // to white on anything else.
  if (dc->GetTextColor() == dc->GetBkColor()) dc->SetTextColor(dc->GetBkColor() == kWhite ? kBlack : kWhite);

  const RECT& line = item_->rcItem;
  // Two character columns are kept free on the left, the second for the priority box: with width
  // 16 and left 0 the box spans 16 to 32 and the text starts at 33.
  RECT textRect{line.left + 2 * width + 1, line.top, line.right, line.bottom};
  dc->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

  // The range test protects the index into kPriorityLetters; other values get no box.
  if (view_prefs::ToDoShowsPriority() && todo->priority >= 0 && todo->priority <= 3) {
    // The box is filled with the text's final colour and the letter drawn in white, so the colour
    // is saved and put back.
    COLORREF ink = dc->GetTextColor();
    dc->FillSolidRect(line.left + width, line.top + 1, width, line.bottom - line.top - 2, ink);
    CFont plain;
    plain.Attach(CreateViewFont(ViewFont::kList));
    dc->SelectObject(&plain);
    dc->SetTextColor(kWhite);
    RECT box{line.left + width, line.top, line.left + 2 * width, line.bottom};
    dc->DrawText(kPriorityLetters[todo->priority], -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    dc->SetTextColor(ink);
  }
  dc->SelectObject(oldFont);

  if (linked_) DrawMark(dc, kLinkMarkIcon, line.right - kMarkSize, line.bottom - 14);
  // The alarm mark moves left to make room for a link mark: with the right edge at 300 the link
  // sits at 284 and the alarm at 268, or at 284 without a link.
  if (todo->alarmOn != 0) DrawMark(dc, kAlarmMarkIcon, line.right - (linked_ ? 2 : 1) * kMarkSize, line.bottom - 14);
}

void CToDoLinePainter::DrawHeading(CDC* dc) {
  CFont font;
  font.Attach(CreateViewFont(ViewFont::kList));
  CFont* oldFont = dc->SelectObject(&font);
  // A heading has no record of its own; its category or person is taken from the line after it.
  int next = int(item_->itemID) + 1;
  DWORD_PTR data = next < owner_->GetCount() ? owner_->GetItemData(next) : 0;
  // Nothing is written when the heading is the last line or is followed by another heading, whose
  // data is zero.
  if (data != 0 && data != DWORD_PTR(LB_ERR)) {
    CString text;
    owner_->GetText(next, text);
    LockedBlock block{HGLOBAL(data)};
    DWORD category = 0;
    CString person;
    bool found = false;
    // The marker must be checked before the block is read, because masters and to-dos have
    // different record types.
    if (EndsWithChar(text, 'R')) {
      if (const auto* master = block.As<RepeatRecord>()) {
        category = master->group;
        person = CString(master->person, int(strnlen(master->person, sizeof master->person)));
        found = true;
      }
    } else if (const auto* todo = block.As<ToDoRecord>()) {
      category = todo->group;
      person = CString(todo->person, int(strnlen(todo->person, sizeof todo->person)));
      found = true;
    }
    RECT rect = item_->rcItem;
    const int order = view_prefs::ToDoOrder();
    // Other orders leave the heading blank.
    if (found && order == view_prefs::kByCategory) {
      COLORREF colour = 0;
      if (util_.GetCategoryColor(kToDoKind, category, &colour)) dc->SetTextColor(colour);
      CRecordUtil::EnsureTextContrast(dc->m_hDC);
      dc->DrawText(util_.GetCategoryName(kToDoKind, category), &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    } else if (found && order == view_prefs::kByPerson) {
      dc->DrawText(person, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
  }
  dc->SelectObject(oldFont);
}
