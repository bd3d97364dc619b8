/*
 * Shows a month's to-dos as bars, one row per record, under a band of weekday names and day
 * numbers. The view computes one geometry from its size, month and fonts, and hands it to a child
 * grid, which uses it for drawing, hit testing and dragging. Reload queries the database, gives
 * the records to the grid's rows and pads the rest with fillers; painting the view puts the grid
 * in place. Dragging a bar ends in Drop, which changes a copy, writes it and broadcasts the change
 * so that views reload. A row's sort text also tells whether its record is a to-do or a repeating
 * master.
 */
#include "schedule/todo/todo_table_view.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_write.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/record_util.h"
#include "schedule/todo/todo_find_keys.h"
#include "schedule/view/bar_text_colour.h"
#include "schedule/view/group_access.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/live_links.h"
#include "schedule/view/todo_line_painter.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"
#include "util/alarm/alarm_setting.h"
#include "util/holiday/holiday_data.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"
#include "util/vrnutl.h"

namespace {

// Selects the low 24 bits of a key's second word. Where they are not zero in a to-do's repeatKey,
// the code treats the to-do as an occurrence of a repeating master.
constexpr uint32_t kSerialMask = 0x00FFFFFF;
constexpr int kListCategoryMode = 1;
// Commands that make the table query its rows again. Among them are the panel's kind buttons
// (32896 to 32898), its table button (33015) and 32899, which the panel sends after a category
// change.
constexpr UINT kReloadCommands[] = {32789, 32790, 32791, 32792, 32942, 32896, 32897, 32898, 32795,
                                    32796, 32948, 32797, 32899, 32900, 32965, 33015};
constexpr const char* kWeekdays[7] = {"月", "火", "水", "木", "金", "土", "日"};
constexpr DWORD kPersonalShown = 0x01;
constexpr DWORD kCompanyShown = 0x10;

const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

// Goes through the local calendar date, so differences between two results count calendar days
// whatever the time of day.
int32_t DayOf(time_t moment) { return DayNumberOf(LocalDateOf(moment)); }

// A font of a face of the preferences, shrunk from `points` by half points until its widest
// character is at most `width` and it is at most `height` high.
HFONT FittedFont(HDC dc, const FontSetting& face, double points, bool bold, int width, int height) {
  // Tries sizes from large to small; 16 points first means 21 pixels. Rejected fonts are deleted
  // on the way, and if none down to 4.5 points fits, for example because the width is 0, the stock
  // font is returned. Callers delete the result either way, which does no harm to a stock object.
  for (; points > 4; points -= 0.5) {
    LOGFONTA font{};
    font.lfHeight = -int(points * 96 / 72);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::memcpy(font.lfFaceName, face.faceName, sizeof font.lfFaceName - 1);
    HFONT made = CreateFontIndirectA(&font);
    HGDIOBJ previous = SelectObject(dc, made);
    TEXTMETRICA metric{};
    GetTextMetricsA(dc, &metric);
    SelectObject(dc, previous);
    if (metric.tmMaxCharWidth <= width && metric.tmHeight <= height) return made;
    DeleteObject(made);
  }
  return HFONT(GetStockObject(DEFAULT_GUI_FONT));
}

// The to-do a line's bar stands for: the to-do itself, or a daily master made into one for
// the month. Empty for a filler.
StoredEntry LineToDo(HGLOBAL record, bool repeating, const TableGeometry& g) {
  // Row data of 0 marks a filler, and the empty entry returned here is what BarDays and the drag
  // code recognise it by.
  if (record == 0) return {};
  LockedBlock block(record);
  if (!repeating) return StoredEntry::FromBytes(kTodoType, block.data(), block.size());
  const auto* master = block.As<RepeatRecord>();
  if (master == nullptr) return {};
  // Midnight of the month's last day, so a 30 day month adds 29 days to its start.
  time_t last = g.monthStart + time_t(g.days - 1) * 86400;
  HGLOBAL made = CRecordUtil().RepeatToToDoRecordInRange(master, block.size(), g.monthStart, last);
  if (made == 0) return {};
  StoredEntry todo;
  {
    // The inner scope releases the lock before the converted block is freed. The entry keeps its
    // own copy, and the caller's record is left alone.
    LockedBlock converted(made);
    todo = StoredEntry::FromBytes(kTodoType, converted.data(), converted.size());
  }
  GlobalFree(made);
  return todo;
}

// The days of a to-do's bar in the month: from its start to its end, a finished one to its
// finish day, an unfinished one at least to today. False when it starts outside the month.
bool BarOf(const ToDoRecord* todo, const TableGeometry& g, int* first, int* last) {
  int32_t monthDay = DayOf(g.monthStart);
  int32_t start = DayNumberOf(todo->dueFrom);
  // Without a due-to date the bar runs to the end of the month.
  int32_t end = HasDate(todo->dueTo) ? DayNumberOf(todo->dueTo) : monthDay + g.days - 1;
  if (todo->finished != 0) {
    end = DayNumberOf(todo->stateDate);
    // A to-do finished before its planned start gets a bar on the finish day alone, rather than
    // one of negative length.
    if (start > end) start = end;
  } else if (end < DayOf(g.today)) {
    // An unfinished to-do that is late grows up to today: due from the 5th to the 10th with today
    // the 14th, it covers day indices 4 to 13.
    end = DayOf(g.today);
  }
  *last = std::min<int32_t>(end - monthDay, g.days - 1);
  *first = start - monthDay;
  // A to-do that began in an earlier month and reaches into this one is cut at the first day:
  // indices -3 to 4 become 0 to 4. One that ended earlier keeps its negative start and is turned
  // down below.
  if (*first < 0 && *last >= 0) *first = 0;
  return *first >= 0 && *first < g.days && *last >= *first;
}

// The final "R" that Reload appends is what separates the two record types. A row's memory must be
// read as the type this returns, so the suffix and this test belong together.
bool IsRepeatingLine(const CListBox& list, int line) {
  CString text;
  list.GetText(line, text);
  return text.GetLength() > 0 && text.GetAt(text.GetLength() - 1) == 'R';
}

}  // namespace

// The row list.

BEGIN_MESSAGE_MAP(CToDoTableGrid, CRecordListPane)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CToDoTableGrid::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(m_geometry.rowHeight); }

int CToDoTableGrid::DayAt(int x) const {
  const TableGeometry& g = m_geometry;
  if (g.columnWidth <= 0) return -1;
  int left = g.firstColumn * g.columnWidth;
  // Tested before dividing, since integer division rounds towards zero and a point just left of
  // the first day would otherwise count as day 0. With 20 pixel columns and first column 2, x 65
  // gives (65 - 40) / 20 = day 1, the 2nd of the month.
  if (x < left) return -1;
  int day = (x - left) / g.columnWidth;
  return day < g.days ? day : -1;
}

bool CToDoTableGrid::BarDays(int line, int* first, int* last) const {
  if (line < 0 || line >= GetCount()) return false;
  // Builds a fresh copy of the to-do at each call, so a change made to a row's record shows in the
  // next hit test or paint without a cache to clear.
  StoredEntry todo = LineToDo(HGLOBAL(GetItemData(line)), IsRepeatingLine(*this, line), m_geometry);
  return !todo.empty() && BarOf(todo.As<ToDoRecord>(), m_geometry, first, last);
}

RECT CToDoTableGrid::BarRect(int line) const {
  int first = 0, last = 0;
  RECT row{};
  // Fillers and rows without a bar in the month give an empty rectangle, which callers check
  // before using it.
  if (!BarDays(line, &first, &last) || GetItemRect(line, &row) == LB_ERR) return RECT{};
  const TableGeometry& g = m_geometry;
  int offset = g.firstColumn * g.columnWidth - 1;
  // The right edge stops short of the grid line. With 20 pixel columns, first column 2 and days 4
  // to 9, the bar covers x 120 up to but not including 239, where the line is drawn.
  return {offset + g.columnWidth * first + 1, row.top, offset + g.columnWidth * (last + 1), row.bottom};
}

void CToDoTableGrid::DrawItem(LPDRAWITEMSTRUCT item) {
  // An item id of -1 comes from an empty list, and pure focus changes need no drawing because rows
  // show no focus mark.
  if (item->itemID == UINT(-1) || (item->itemAction & ODA_FOCUS) == ODA_FOCUS) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  RECT row = item->rcItem;
  dc->FillSolidRect(&row, GetSysColor(COLOR_WINDOW));
  const TableGeometry& g = m_geometry;
  CPen grid(PS_SOLID, 1, RGB(192, 192, 192));
  CPen* previous = dc->SelectObject(&grid);
  for (int k = 0; k <= kTableDayColumns && g.columnWidth > 0; ++k) {
    dc->MoveTo(k * g.columnWidth - 1, row.top);
    dc->LineTo(k * g.columnWidth - 1, row.bottom);
  }
  RECT bar = BarRect(int(item->itemID));
  if (!IsRectEmpty(&bar)) {
    StoredEntry todo = LineToDo(HGLOBAL(item->itemData), IsRepeatingLine(*this, int(item->itemID)), g);
    const ToDoRecord* shown = todo.As<ToDoRecord>();
    const DataPrefs* prefs = Prefs();
    COLORREF colour = RGB(192, 192, 192);
    CRecordUtil util;
    const ColourSetting* style = nullptr;
    bool repeating = IsRepeatingLine(*this, int(item->itemID));
    // Finished comes before late, so a to-do finished after its due time is drawn as finished. A
    // repeating row is not tested for lateness.
    if (prefs != nullptr && shown->finished != 0) {
      style = &prefs->calendarColours[4];
    } else if (prefs != nullptr && !repeating && ToDoDueMoment(shown) < ClockSeconds()) {
      style = &prefs->calendarColours[5];
    } else {
      // Both calls take the same variable, beginning with grey, so a group colour set by the
      // second replaces the category's.
      util.GetCategoryColor(kToDoKind, shown->group, &colour);
      util.GetGroupColor(shown->division, &colour);
    }
    if (style != nullptr) colour = style->colour;
    dc->FillSolidRect(&bar, colour);
    dc->SetTextColor(BarTextColour(colour));
    CRecordUtil::EnsureTextContrast(dc->m_hDC);
    if (prefs == nullptr || prefs->listSwitches[10] != 0) {
      LOGFONTA face{};
      // A missing or zero size falls back to 9 points, which is 12 pixels high.
      int points = prefs != nullptr && prefs->scheduleFonts[3].points > 0 ? prefs->scheduleFonts[3].points : 9;
      face.lfHeight = -(points * 96 / 72);
      face.lfCharSet = SHIFTJIS_CHARSET;
      if (style != nullptr) {
        face.lfWeight = style->flags[0] != 0 ? FW_BOLD : FW_NORMAL;
        face.lfItalic = style->flags[1];
        face.lfUnderline = style->flags[2];
        face.lfStrikeOut = style->flags[3];
      }
      if (prefs != nullptr) std::memcpy(face.lfFaceName, prefs->scheduleFonts[3].faceName, sizeof face.lfFaceName - 1);
      CFont font;
      font.CreateFontIndirect(&face);
      CFont* oldFont = dc->SelectObject(&font);
      CString subject;
      // The mark goes in before the subject is appended, so it stands at the front of the text.
      if (!repeating && shown->trailer.screenState[1] != 0) SetMarkData(&subject);
      // The subject is the tail of a record of varying length, so reading is limited to the bytes
      // really stored after its offset, and to 256. The loop below stops at a line break, which
      // leaves the first line.
      size_t room = std::min<size_t>(todo.size() - offsetof(ToDoRecord, subject), 256);
      size_t end = 0;
      while (end < room && shown->subject[end] != '\0' && shown->subject[end] != '\r' && shown->subject[end] != '\n') ++end;
      subject += CString(shown->subject, int(end));
      RECT text = bar;
      text.left += 2;
      dc->SetBkMode(TRANSPARENT);
      dc->DrawText(subject, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      // The old font is put back before the local font object goes out of scope and deletes its
      // handle.
      dc->SelectObject(oldFont);
    }
    // Selection inverts the bar alone and comes after the text so that both are inverted together.
    if ((item->itemState & ODS_SELECTED) != 0) dc->InvertRect(&bar);
  }
  dc->MoveTo(row.left, row.bottom - 1);
  dc->LineTo(row.right, row.bottom - 1);
  dc->SelectObject(previous);
}

// Decides what a press at this point would drag. For a bar from x 120 to 239, x 120 takes the
// start, x 238 the end and the pixels between them the whole bar; 0 means no drag.
int CToDoTableGrid::ModeAt(int line, CPoint point) const {
  RECT bar = BarRect(line);
  if (IsRectEmpty(&bar) || point.y < bar.top || point.y >= bar.bottom) return 0;
  StoredEntry todo = LineToDo(HGLOBAL(GetItemData(line)), IsRepeatingLine(*this, line), m_geometry);
  const ToDoRecord* shown = todo.As<ToDoRecord>();
  int32_t monthDay = DayOf(m_geometry.monthStart);
  auto inMonth = [&](const RecordDate& date) {
    int32_t day = DayNumberOf(date) - monthDay;
    // An edge can be grabbed only if its own date lies in the month. Where a bar was cut at the
    // month's border, the pixel there moves the whole bar instead.
    return HasDate(date) && day >= 0 && day < m_geometry.days;
  };
  if (point.x == bar.left && inMonth(shown->dueFrom)) return kMoveStart;
  if (point.x == bar.right - 1 && inMonth(shown->dueTo)) return kMoveEnd;
  if (point.x >= bar.left && point.x < bar.right) return kMoveBar;
  return 0;
}

BOOL CToDoTableGrid::OnSetCursor(CWnd*, UINT, UINT) {
  // While the mouse is captured the mode fixed at the press counts, so the cursor does not change
  // as the pointer leaves the bar's edge. Edge modes have to be numbered from kMoveStart up for
  // this comparison to hold.
  bool sizing = (::GetCapture() == m_hWnd ? m_dragMode : m_hoverMode) >= kMoveStart;
  ::SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(sizing ? IDC_SIZEWE : IDC_ARROW)));
  return TRUE;
}

void CToDoTableGrid::DrawOutline() {
  CClientDC dc(this);
  // DrawFocusRect inverts pixels, so a second call with the same rectangle erases the first. The
  // outline must therefore be erased before m_outline changes.
  dc.DrawFocusRect(&m_outline);
}

void CToDoTableGrid::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0) return;
  SetFocus();
  // Capture is taken before the row is known. On a filler or empty space m_dragLine stays -1, so
  // moves do nothing and the button's release just gives the capture back.
  SetCapture();
  int line = LineAt(point);
  m_dragLine = -1;
  m_dragMode = 0;
  if (line < 0 || GetItemData(line) == 0) return;
  // The base class handler is not called, so the selection is made by hand; index -1 clears the
  // whole multiple selection first.
  SetSel(-1, FALSE);
  SetSel(line, TRUE);
  // Alt and click toggles the mark instead of starting a drag. It is changed in the row's own
  // memory and written to the database, so the repaint shows it without a reload.
  if ((GetKeyState(VK_MENU) & 0x8000) != 0) {
    if (IsRepeatingLine(*this, line)) {
      MessageBoxA(m_hWnd, "繰り返しﾃﾞｰﾀをﾏｰｸすることはできません。", "警告", MB_OK | MB_ICONEXCLAMATION);
    } else {
      LockedBlock block(HGLOBAL(GetItemData(line)));
      if (auto* todo = block.As<ToDoRecord>()) {
        todo->trailer.screenState[1] = todo->trailer.screenState[1] != 0 ? 0 : 1;
        RewriteDBRecord(kTodoType, todo, DWORD(block.size()));
      }
    }
    ReleaseCapture();
    Invalidate();
    return;
  }
  m_dragMode = ModeAt(line, point);
  if (m_dragMode == 0) return;
  m_dragLine = line;
  // Remembered so that a release on the same day counts as a click and changes nothing.
  m_startDay = m_currentDay = DayAt(point.x);
  m_outline = BarRect(line);
  DrawOutline();
  m_outlineDrawn = true;
}

void CToDoTableGrid::OnMouseMove(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) {
    int line = LineAt(point);
    m_hoverMode = line < 0 ? 0 : ModeAt(line, point);
    return;
  }
  if (m_dragLine < 0) return;
  int line = LineAt(point);
  int day = DayAt(point.x);
  if (line < 0 || day < 0) {
    // Outside the days the outline and the current day stay as they were, and the frame is told
    // about the pointer so that a whole bar can be dragged to the trash.
    if (m_dragMode == kMoveBar) SendMessageA(ViewFrameWindow(), WM_MAIN_TRASHHITTEST, 1, 0);
    return;
  }
  m_currentDay = day;
  RECT bar = BarRect(m_dragLine);
  const TableGeometry& g = m_geometry;
  int offset = g.firstColumn * g.columnWidth - 1;
  if (m_outlineDrawn) DrawOutline();
  m_outline = bar;
  if (m_dragMode == kMoveBar) {
    int length = bar.right - bar.left;
    // The moved bar begins at the day under the pointer, wherever it was grabbed, just as Drop
    // later moves the start to that day.
    m_outline.left = offset + g.columnWidth * day + 1;
    m_outline.right = m_outline.left + length;
  } else if (m_dragMode == kMoveStart) {
    // An edge cannot be pulled past the other one: the outline keeps about one column. A bar
    // ending at 239 with 20 pixel columns holds its left edge at 219 or less.
    m_outline.left = std::min<int>(offset + g.columnWidth * day + 1, bar.right - g.columnWidth);
  } else {
    m_outline.right = std::max<int>(offset + g.columnWidth * (day + 1), bar.left + g.columnWidth);
  }
  DrawOutline();
  m_outlineDrawn = true;
}

void CToDoTableGrid::OnLButtonUp(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ReleaseCapture();
  if (m_outlineDrawn) DrawOutline();
  m_outlineDrawn = false;
  int line = m_dragLine;
  // Cleared before the messages below, which may lead to the rows being rebuilt.
  m_dragLine = -1;
  if (line < 0 || (flags & MK_SHIFT) != 0) return;
  // Asked before the test of the client area, because a drop on the trash would fail that test.
  // The row is selected first so that the delete command applies to it.
  if (SendMessageA(ViewFrameWindow(), WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    SetSel(line, TRUE);
    SendMessageA(ViewFrameWindow(), WM_COMMAND, ID_EDIT_DELETE_RECORD, LPARAM(m_hWnd));
    return;
  }
  RECT client;
  GetClientRect(&client);
  // Releasing on the starting day, without a valid day or outside the grid cancels the drag.
  if (m_currentDay == m_startDay || m_currentDay < 0 || !PtInRect(&client, point)) return;
  Drop(line, m_currentDay, (flags & MK_CONTROL) != 0);
}

void CToDoTableGrid::Drop(int line, int day, bool copy) {
  ViewHost& host = GetViewHost();
  host.FreeBuffers();
  HGLOBAL record = HGLOBAL(GetItemData(line));
  if (record == 0) return;
  bool repeating = IsRepeatingLine(*this, line);
  // A repeating row works on its master as a to-do over the master's whole range.
  StoredEntry entry = LineToDo(record, repeating, m_geometry);
  StoredEntry master;
  if (repeating) {
    LockedBlock block(record);
    master = StoredEntry::FromBytes(kRepeatType, block.data(), block.size());
    const auto* stored = master.As<RepeatRecord>();
    if (entry.empty() || stored == nullptr) return;
    // The converted to-do covers just this month, so its dates are replaced by the master's range.
    // stateDate is set as well because moving a bar measures its shift from that field.
    entry.As<ToDoRecord>()->dueFrom = entry.As<ToDoRecord>()->stateDate = stored->rangeStart;
    entry.As<ToDoRecord>()->dueTo = stored->rangeEnd;
  }
  ToDoRecord* todo = entry.As<ToDoRecord>();
  if (todo == nullptr) return;
  if (!ConfirmGroupAccess(ViewFrameWindow(), repeating ? master.As<RepeatRecord>()->division : todo->division)) return;
  // Any drop of an occurrence clears its repeatKey further down, which separates it from its
  // master, so the user is asked before anything is kept or written.
  if (!repeating && (todo->repeatKey.word[1] & kSerialMask) != 0 &&
      MessageBoxA(m_hWnd, "繰り返し設定を解除したToDoデータとなりますがよろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) !=
          IDYES) {
    return;
  }
  if (repeating) {
    // The undo copy has to be taken here, while the entry still has its old dates.
    host.KeepRepeatUndo(master.data(), DWORD(master.size()));
  } else {
    host.KeepToDoUndo(entry.data(), DWORD(entry.size()));
  }
  // Day indices count from 0: in a month starting on 1 May, day 9 becomes 10 May.
  const RecordDate drop = RecordDateOfDayNumber(DayOf(m_geometry.monthStart) + day);
  if (m_dragMode == kMoveStart) {
    // The start may move up to the due-to date, or up to the old start if there is none. A later
    // drop leaves the dates as they are.
    const RecordDate& limit = HasDate(todo->dueTo) ? todo->dueTo : todo->dueFrom;
    if (CompareRecordDates(drop, limit) <= 0) {
      // A to-do without a due-to date keeps its old start as its end.
      if (!(drop == todo->dueFrom) && !HasDate(todo->dueTo)) todo->dueTo = todo->dueFrom;
      // Both fields move together because an unfinished to-do carries its start in stateDate too.
      // A to-do starting on the 10th without an end, pulled to the 6th, now runs from the 6th to
      // the 10th.
      todo->stateDate = todo->dueFrom = drop;
    }
  } else if (m_dragMode == kMoveEnd) {
    if (CompareRecordDates(drop, todo->dueFrom) >= 0) todo->dueTo = drop;
  } else if (todo->finished != 0) {
    // Moving a finished bar changes the finish day alone; the planned dates stay.
    todo->stateDate = drop;
  } else {
    // The finish-date field holds the due-from date of an unfinished to-do: the bar starts on
    // the drop day and keeps its length.
    int32_t shift = DayNumberOf(drop) - DayNumberOf(todo->stateDate);
    // The shift was worked out before this line overwrites stateDate. A to-do from the 5th to the
    // 8th dropped on the 12th shifts by 7 and runs from the 12th to the 15th.
    todo->stateDate = RecordDateOfDayNumber(DayNumberOf(todo->stateDate) + shift);
    todo->dueFrom = RecordDateOfDayNumber(DayNumberOf(todo->dueFrom) + shift);
    if (HasDate(todo->dueTo)) todo->dueTo = RecordDateOfDayNumber(DayNumberOf(todo->dueTo) + shift);
  }
  if (repeating) {
    if (copy) {
      MessageBoxA(m_hWnd, "繰り返しﾃﾞｰﾀはｺﾋﾟｰすることはできません。", "警告", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    RepeatRecord* stored = master.As<RepeatRecord>();
    // Only the master's range takes the new dates; the rest of the repeat record is written back
    // as it was read.
    stored->rangeStart = todo->dueFrom;
    stored->rangeEnd = todo->dueTo;
    RewriteDBRecord(kRepeatType, master.data(), DWORD(master.size()));
  } else {
    todo->repeatKey = RecKey{};
    CAlarmSetting alarm;
    alarm.Set(todo->alarmOn, todo->alarmUnit, todo->alarmAmount, alarm.ReadSoundFile(&todo->soundKey));
    // The alarm moment depends on the start date and time, so it is worked out again before the
    // record is written.
    alarm.CalcAlarmTime(&todo->alarmMoment, todo->dueFrom, &todo->startTime);
    if (copy) {
      RecKey key{};
      // A copy needs its own key within the same division; without one nothing is written and the
      // original stays untouched. The new key is kept for undo only once the write has succeeded.
      if (!MakeNewRecKey(kTodoType, &key, int(todo->division), nullptr, nullptr)) return;
      todo->key = key;
      if (WriteDBRecord(kTodoType, entry.data(), DWORD(entry.size())) == kRecordDone) host.KeepNewToDo(key);
    } else {
      RewriteDBRecord(kTodoType, entry.data(), DWORD(entry.size()));
    }
  }
  // Views may rebuild their rows during this call, so neither the line number nor the row's record
  // is used after it.
  BroadcastRecordsChanged();
  SendMessageA(ViewFrameWindow(), WM_MAIN_UPDATEALARM, 4, 0);
  SetFocus();
}

void CToDoTableGrid::OnLButtonDblClk(UINT, CPoint point) {
  int line = LineAt(point);
  RECT bar = line < 0 ? RECT{} : BarRect(line);
  // A double click on the bar opens its record, while one beside the bar or on a filler starts a
  // new to-do.
  if (!IsRectEmpty(&bar) && PtInRect(&bar, point)) {
    GetViewHost().RunEntryDialog(IsRepeatingLine(*this, line) ? kRepeatToDoItem : kToDoItem, HGLOBAL(GetItemData(line)));
    return;
  }
  SendMessageA(ViewFrameWindow(), WM_COMMAND, ID_TODO_NEW, LPARAM(m_hWnd));
}

void CToDoTableGrid::OnRButtonDown(UINT, CPoint point) {
  int line = LineAt(point);
  RECT bar = line < 0 ? RECT{} : BarRect(line);
  if (IsRectEmpty(&bar) || !PtInRect(&bar, point)) {
    BuildViewMenu(3, this);
    return;
  }
  // The item type passed on has to match the record behind the row, since a repeating row holds
  // the master and not a to-do.
  BuildItemDetailMenu(IsRepeatingLine(*this, line) ? kRepeatToDoItem : kToDoItem, HGLOBAL(GetItemData(line)), this);
}

void CToDoTableGrid::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_INSERT) {
    SendMessageA(ViewFrameWindow(), WM_COMMAND, ID_TODO_NEW, 0);
  } else if (key == VK_DELETE) {
    SendMessageA(ViewFrameWindow(), WM_COMMAND, ID_EDIT_DELETE_RECORD, 0);
  } else {
    // Default passes the other keys to the list box, which keeps its arrow and paging keys
    // working.
    Default();
  }
}

// The view with its band.

BEGIN_MESSAGE_MAP(CToDoTableView, CListBox)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

TableGeometry CToDoTableView::Geometry() {
  TableGeometry g;
  RECT client;
  GetClientRect(&client);
  int vs = GetSystemMetrics(SM_CXVSCROLL);
  // Dividing by 40 leaves about three column widths beside the 37 day columns for the label. A
  // client 857 wide with a 17 pixel scroll bar gives columns of 21 and a label of 857 - 777 - 17 -
  // 1 = 62.
  g.columnWidth = std::max(0, int(client.right - vs) / 40);
  g.labelWidth = int(client.right) - kTableDayColumns * g.columnWidth - vs - 1;
  CTime first = m_month.GetTime() != 0 ? m_month : CTime(LocalMidnightOf(LocalDateOf(ClockSeconds()).year, LocalDateOf(ClockSeconds()).month, 1));
  g.monthStart = LocalMidnightOf(first.GetYear(), first.GetMonth(), 1);
  g.days = DaysInMonth(first.GetYear(), first.GetMonth());
  // CTime counts Sunday as 1, so Monday becomes column 0 and Sunday column 6. A 31 day month
  // starting on Sunday ends in column 36, the last of the 37.
  g.firstColumn = (CTime(g.monthStart).GetDayOfWeek() + 5) % 7;
  g.today = m_today.GetTime() != 0 ? m_today.GetTime() : ClockSeconds();
  const DataPrefs* prefs = Prefs();
  int points = prefs != nullptr && prefs->scheduleFonts[3].points > 0 ? prefs->scheduleFonts[3].points : 9;
  // 9 points give 12 + 4 = 16 pixels; 14 is the least.
  g.rowHeight = std::max(14, points * 96 / 72 + 4);
  return g;
}

BOOL CToDoTableView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (std::find(std::begin(kReloadCommands), std::end(kReloadCommands), LOWORD(wParam)) != std::end(kReloadCommands)) {
    Reload();
    return TRUE;
  }
  return CListBox::OnCommand(wParam, lParam);
}

LRESULT CToDoTableView::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* parent = GetParent();
  // A hidden table skips the database queries.
  if (IsWindowVisible() && parent != nullptr && parent->IsWindowVisible()) Reload();
  return 0;
}

void CToDoTableView::OnTimer(UINT_PTR) {
  // Reload marks the minutes at which a to-do's time runs out, so the panel's one-second ticks
  // cause a new query only when such a minute has come.
  if (MarkedMinuteHasCome(m_minuteMarks)) Reload();
}

void CToDoTableView::OnDestroy() {
  if (::IsWindow(m_grid.m_hWnd)) m_grid.DestroyWindow();
  Default();
}

void CToDoTableView::Reload() {
  // The grid is created at the first reload, without a size; OnPaint gives it its place. Until
  // then OnSize has nothing to do.
  if (!::IsWindow(m_grid.m_hWnd)) {
    RECT none{0, 0, 0, 0};
    m_grid.Create(LBS_SORT | LBS_EXTENDEDSEL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                      LBS_DISABLENOSCROLL | WS_VSCROLL | WS_CHILD,
                  none, this, IDC_TODO_TABLE_GRID);
  }
  TableGeometry g = Geometry();
  // Must come before rows are added, because a list box with rows of variable height asks
  // MeasureItem for the height as strings go in.
  m_grid.SetGeometry(g);
  CTime first(g.monthStart);
  // The holidays of the year, with those of the divisions shown.
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  std::memset(m_holidays, 0, sizeof m_holidays);
  if (const HolidayYearRecord* year = holidays.GetYear(first.GetYear())) {
    // The copy replaces the whole mask array, so the rule days of the shown divisions have to be
    // added after it. Without a year record the masks stay zero.
    std::memcpy(m_holidays, year->year.monthMasks, sizeof m_holidays);
    const DataPrefs* prefs = Prefs();
    DWORD shown = prefs != nullptr ? prefs->scheduleDivisionFlags : 0;
    if (shown & kPersonalShown) holidays.MarkRuleDays(m_holidays, first.GetYear(), 1, year->year.flags);
    if (shown & kCompanyShown) holidays.MarkRuleDays(m_holidays, first.GetYear(), 2, year->year.flags);
  }
  ToDoFilter filter = CurrentToDoFilter();
  const int todayNumber = LocalDateOf(g.today).day;
  // Today's day number is limited to the month's length: on the 31st, a 30 day month is searched
  // with the 30th.
  RecordDate keyDay{uint16_t(first.GetYear()), uint16_t(first.GetMonth()), uint16_t(std::min(todayNumber, g.days))};
  ToDoFindKey key = MakeToDoFindKey(filter, keyDay);
  m_grid.SetRedraw(FALSE);
  m_grid.ResetContent();
  m_rows = 0;
  std::memset(m_minuteMarks, 0, sizeof m_minuteMarks);
  CRecordUtil util;
  CLiveLinks links;
  const time_t now = ClockSeconds();
  // On success the row keeps the record's handle as its item data; if the string cannot be added,
  // the record is freed here so that it does not leak.
  auto add = [&](const CString& text, HGLOBAL record) {
    int line = m_grid.AddString(text);
    if (line < 0) {
      GlobalFree(record);
      return;
    }
    m_grid.SetItemData(line, DWORD_PTR(record));
    ++m_rows;
  };
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(kTodoType, TODO_FND, &key, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(kTodoType, NEXT_FND, &key, &count, 0, 0, 0)) {
    CString text;
    {
      LockedBlock block(found);
      const auto* todo = block.As<ToDoRecord>();
      // An occurrence belongs to the repeating kind, so the one-time filter leaves it out and the
      // repeating filter requires it.
      bool occurrence = todo != nullptr && (todo->repeatKey.word[1] & kSerialMask) != 0;
      int first = 0, last = 0;
      if (todo != nullptr && (filter.category == -1 || todo->group == uint32_t(filter.category)) &&
          !(filter.kind == kOneTimeKind && occurrence) && !(filter.kind == kRepeatingKind && !occurrence) &&
          BarOf(todo, g, &first, &last)) {
        if (HasTime(todo->startTime)) {
          // The minute after the end time is marked: an end at 14:30 gives 14 * 60 + 30 + 1 = 871.
          // Minutes already past are left out, as they would call for a reload at once.
          int minute = todo->endTime.hour * 60 + todo->endTime.minute + 1;
          struct tm local{};
          localtime_r(&now, &local);
          if (minute > local.tm_hour * 60 + local.tm_min) MarkMinute(m_minuteMarks, minute);
        }
        // The list box sorts by this text, so it alone decides the order of the rows.
        text = util.FormatToDoSortKey(todo, kListCategoryMode);
        if (links.Has(kTodoType, todo->key)) text += "L";
      }
    }
    // Empty text means the record was filtered out or has no bar this month. It is freed here,
    // after the block above has released its lock.
    if (text.IsEmpty()) {
      GlobalFree(found);
      continue;
    }
    add(text, found);
  }
  if (filter.kind != kOneTimeKind && (filter.state == kCurrentToDos || filter.state == kAllToDos)) {
    // This search borrows the division list of the first key, which is why that list is freed only
    // after both loops.
    DailyToDoFindKey daily = MakeDailyToDoFindKey(filter, key.divisions);
    time_t monthEnd = g.monthStart + time_t(g.days) * 86400 - 1;
    for (HGLOBAL found = FindDBRecord(kRepeatType, RETD_FND, &daily, &count, 0, 0, 0); found != 0;
         found = FindDBRecord(kRepeatType, NEXT_FND, &daily, &count, 0, 0, 0)) {
      CString text;
      {
        LockedBlock block(found);
        const auto* master = block.As<RepeatRecord>();
        // Keeps masters whose range overlaps the month. Adding 86399 seconds counts the last day
        // in full, and a range without an end is open.
        if (master != nullptr && HasDate(master->rangeStart) &&
            LocalMidnightOf(ToCalendarDate(master->rangeStart)) <= monthEnd &&
            (!HasDate(master->rangeEnd) || LocalMidnightOf(ToCalendarDate(master->rangeEnd)) + 86399 >= g.monthStart)) {
          // The conversion supplies the sort text and shows whether the master yields a to-do this
          // month; the row itself stores the master.
          StoredEntry todo = LineToDo(found, true, g);
          if (!todo.empty()) text = util.FormatToDoSortKey(todo.As<ToDoRecord>(), kListCategoryMode) + "R";
        }
      }
      if (text.IsEmpty()) {
        GlobalFree(found);
        continue;
      }
      add(text, found);
    }
  }
  if (key.divisions != 0) GlobalFree(key.divisions);
  AddFillers();
  m_grid.SetRedraw(TRUE);
  Invalidate();
  m_grid.Invalidate();
}

void CToDoTableView::AddFillers() {
  RECT client;
  m_grid.GetClientRect(&client);
  const int height = std::max(1, m_grid.Geometry().rowHeight);
  int visible = client.bottom / height;
  // Old fillers are removed from the end so that the remaining indices stay valid. Rows from
  // m_rows on are taken to be fillers, so "9" has to sort after the records' keys.
  for (int line = m_grid.GetCount() - 1; line >= m_rows; --line) m_grid.DeleteString(UINT(line));
  // With 16 pixel rows in a 200 pixel grid 12 rows are visible, so 5 records get 7 fillers. Their
  // item data stays 0, which the mouse code tests for.
  for (int i = m_rows; i < visible; ++i) m_grid.AddString("9");
  m_grid.EnableScrollBar(SB_VERT, m_rows > visible ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CToDoTableView::OnSize(UINT, int, int) {
  if (!::IsWindow(m_grid.m_hWnd)) return;
  // A new size changes the geometry and the row count, so the rows are built again.
  Reload();
}

void CToDoTableView::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  TableGeometry g = Geometry();
  const DataPrefs* prefs = Prefs();
  FontSetting face{};
  FontSetting dayFace{};
  if (prefs != nullptr) {
    face = prefs->scheduleFonts[1];
    dayFace = prefs->scheduleFonts[5];
  }
  CTime first(g.monthStart);
  const int w = g.columnWidth;
  const int f = g.labelWidth;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  // Year and month in the label area.
  int yearStyle = prefs != nullptr ? prefs->homeWords[2] : 0;
  // The widest character may take a third of the label, or a quarter and 2 pixels in style 2, and
  // at most 20. A label of 62 gives 20 or 17.
  int m = std::min(20, yearStyle == 2 ? f / 4 + 2 : f / 3);
  HFONT yearFont = FittedFont(dc.m_hDC, face, 16, true, m, 17);
  HGDIOBJ previous = SelectObject(dc.m_hDC, yearFont);
  CDatedText dated(first.GetYear(), first.GetMonth(), 1, 0, 0, 0, -1, 0);
  CString yearText = dated.FormatEraDate("%y年");
  RECT yearRect{1, 19, f, 34};
  dc.DrawText(yearText, -1, &yearRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  CString monthText = dated.FormatEraDate("%#m月");
  RECT monthRect{1, 35, f, 51};
  dc.DrawText(monthText, -1, &monthRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc.m_hDC, previous);
  DeleteObject(yearFont);
  // Weekday names over the 37 columns, weeks from Monday.
  HFONT nameFont = FittedFont(dc.m_hDC, face, 10, false, w, 17);
  previous = SelectObject(dc.m_hDC, nameFont);
  for (int k = 0; k < kTableDayColumns; ++k) {
    RECT cell{f + k * w, 1, f + (k + 1) * w, 17};
    COLORREF colour = RGB(0, 0, 0);
    // Columns start on Monday, so remainder 5 is Saturday and 6 is Sunday.
    if (prefs != nullptr && k % 7 == 5) colour = prefs->calendarColours[3].colour;
    if (prefs != nullptr && k % 7 == 6) colour = prefs->calendarColours[2].colour;
    dc.SetTextColor(colour);
    dc.DrawText(kWeekdays[k % 7], -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc.m_hDC, previous);
  DeleteObject(nameFont);
  CPen line(PS_SOLID, 1, RGB(128, 128, 128));
  CPen* oldPen = dc.SelectObject(&line);
  // One line more than there are columns, to close the last one.
  for (int k = 0; k <= kTableDayColumns; ++k) {
    dc.MoveTo(f + k * w, 0);
    dc.LineTo(f + k * w, client.bottom);
  }
  dc.MoveTo(0, 17);
  dc.LineTo(client.right, 17);
  // The day numbers in their weekday columns.
  HFONT dayFont = FittedFont(dc.m_hDC, dayFace, 9, false, w, 17);
  previous = SelectObject(dc.m_hDC, dayFont);
  // An index relative to the month's first day; with today in another month it falls outside the
  // loop's range and no day is highlighted.
  const int todayNumber = DayOf(g.today) - DayOf(g.monthStart);
  for (int day = 0; day < g.days; ++day) {
    int k = g.firstColumn + day;
    RECT cell{f + k * w, 18, f + (k + 1) * w, 34};
    COLORREF colour = RGB(0, 0, 0);
    if (prefs != nullptr) {
      // Later tests overrule earlier ones: a holiday replaces the weekend colour, and today
      // replaces both.
      if (k % 7 == 5) colour = prefs->calendarColours[3].colour;
      if (k % 7 == 6) colour = prefs->calendarColours[2].colour;
      // Each month has one mask with bit 0 for the 1st, so the 15th is bit 14.
      if ((m_holidays[first.GetMonth() - 1] >> day) & 1) colour = prefs->calendarColours[1].colour;
      if (day == todayNumber) colour = prefs->calendarColours[0].colour;
    }
    dc.SetTextColor(colour);
    char number[12];
    std::snprintf(number, sizeof number, "%d", day + 1);
    dc.DrawText(number, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc.m_hDC, previous);
  DeleteObject(dayFont);
  dc.MoveTo(f, 34);
  dc.LineTo(client.right, 34);
  dc.SelectObject(oldPen);
  if (::IsWindow(m_grid.m_hWnd)) {
    TableGeometry placed = g;
    m_grid.SetGeometry(placed);
    RECT rows{f + 1, 35, client.right, client.bottom + 1};
    RECT now;
    m_grid.GetWindowRect(&now);
    ScreenToClient(&now);
    // The grid is moved only when its place has changed, which avoids needless work at each paint.
    // The fillers are counted again because the visible height may differ.
    if (!EqualRect(&now, &rows)) {
      m_grid.MoveWindow(rows.left, rows.top, rows.right - rows.left, rows.bottom - rows.top);
      AddFillers();
    }
    m_grid.ShowWindow(SW_SHOW);
  }
}

void CToDoTableView::OnRButtonDown(UINT, CPoint) { BuildViewMenu(3, this); }

void CToDoTableView::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_INSERT) {
    SendMessageA(ViewFrameWindow(), WM_COMMAND, ID_TODO_NEW, 0);
  } else {
    Default();
  }
}
