/*
 * Fills an owner-drawn list box with to-do lines and handles its mouse work. Reload is the hub:
 * setting commands, change messages and marked minutes lead to it, and it loads the lines, gives
 * their record blocks to the items and lays out the columns. An item's text is its sort key, whose
 * last letter tells the other methods how to read the record. Column positions are kept
 * unscrolled, and the panel's scroll offset is taken off when painting or hit-testing. Resizing
 * passes from move to press to release through the edge, resizing and guide line fields.
 */
#include "schedule/todo/todo_list_view.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/pda_marks.h"
#include "data/store/record_write.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "platform/base/string_copy_warnings.h"
#include "platform/ui/ui.h"
#include "schedule/records/record_util.h"
#include "schedule/todo/todo_list_loader.h"
#include "schedule/todo/todo_panel.h"
#include "schedule/view/group_access.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/link_menu.h"
#include "schedule/view/todo_line_painter.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"
#include "util/records/entry_records.h"
#include "util/records/repeat_rule.h"
#include "util/records/stored_entry.h"
#include "util/vrnutl.h"

namespace {

constexpr COLORREF kGrid = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kSubjectBytes = 256;
constexpr const char* kPriorityMarks[] = {"緊", "Ａ", "Ｂ", "Ｃ"};
// The commands after which the list is read again: the frame has stored the new setting.
constexpr UINT kReloadCommands[] = {32789, 32790, 32791, 32792, 32942, 32896, 32897, 32898, 32795, 32796, 32948,
                                    32797, 32899, 32900, 32965, 33014, 33022, 33004, 33005, 33006, 33007, 33008,
                                    33009};

const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

HFONT ListFont(bool bold = false, bool italic = false, bool underline = false, bool strikeOut = false) {
  LOGFONTA face{};
  const DataPrefs* prefs = Prefs();
  int points = prefs != nullptr && prefs->scheduleFonts[3].points > 0 ? prefs->scheduleFonts[3].points : 9;
  // At 9 points this is 9 * 96 / 72 = 12 pixels of character height. Without preferences, or with
  // a size of 0 or less, 9 is used.
  face.lfHeight = -(points * 96 / 72);
  face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  face.lfItalic = italic;
  face.lfUnderline = underline;
  face.lfStrikeOut = strikeOut;
  face.lfCharSet = SHIFTJIS_CHARSET;
  // One byte less than the field is copied, so the zeroed last byte ends the name whatever the
  // setting holds.
  if (prefs != nullptr) std::memcpy(face.lfFaceName, prefs->scheduleFonts[3].faceName, sizeof face.lfFaceName - 1);
  return CreateFontIndirectA(&face);
}

HFONT StyledFont(const ColourSetting& setting) {
  return ListFont(setting.flags[0] != 0, setting.flags[1] != 0, setting.flags[2] != 0, setting.flags[3] != 0);
}

// The subject up to its first line break, at most 256 bytes.
CString FirstLine(const char* subject, size_t room) {
  // The length is bounded by the room left in the block, so a subject without a closing zero is
  // not read past its end.
  size_t length = strnlen(subject, std::min<size_t>(room, kSubjectBytes));
  size_t end = 0;
  while (end < length && subject[end] != '\r' && subject[end] != '\n') ++end;
  return CString(subject, int(end));
}

// What one line shows, from a to-do or from a repeating to-do's master.
struct LineFields {
  CString prefix;
  CString category;
  CString due;
  CString person;
  CString subject;
  int priority = 0;
  COLORREF colour = 0;
  // 0 means the list's own font; any other handle belongs to this line and is deleted after
  // painting.
  HFONT font = 0;
  bool linked = false;
  bool alarm = false;
};

void ApplyDeadline(LineFields* fields, const DataPrefs* prefs, bool overdue, bool finished) {
  if (prefs == nullptr) return;
  // Finished goes before overdue, so a late to-do that is done gets the finished style. With
  // neither, colour and font stay as they were.
  const ColourSetting* style = finished ? &prefs->calendarColours[4] : overdue ? &prefs->calendarColours[5] : nullptr;
  if (style == nullptr) return;
  fields->colour = style->colour;
  fields->font = StyledFont(*style);
}

}  // namespace

BEGIN_MESSAGE_MAP(CToDoListView, CRecordListPane)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CToDoListView::CToDoListView() {
  m_menuKind = 3;
  m_newEntryCommand = 32893;
  m_changeCommand = 32894;
  EnsureToDoColumnTables();
  m_shown = ShownToDoColumns();
}

BOOL CToDoListView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (std::find(std::begin(kReloadCommands), std::end(kReloadCommands), LOWORD(wParam)) != std::end(kReloadCommands)) {
    Reload();
    return TRUE;
  }
  return CRecordListPane::OnCommand(wParam, lParam);
}

LRESULT CToDoListView::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* parent = GetParent();
  // A change that arrives while the list or its parent is hidden causes no reload.
  if (IsWindowVisible() && parent != nullptr && parent->IsWindowVisible()) Reload();
  return 0;
}

void CToDoListView::OnTimer(UINT_PTR) {
  if (MarkedMinuteHasCome(m_minuteMarks)) Reload();
}

void CToDoListView::OnDestroy() {
  ResetContent();
  if (m_font != 0) DeleteObject(m_font);
  m_font = 0;
  Default();
}

void CToDoListView::Reload() {
  // The font is made anew at each reload, so a changed font setting takes effect; the old handle
  // goes first.
  if (m_font != 0) DeleteObject(m_font);
  m_font = ListFont();
  {
    CClientDC dc(this);
    HGDIOBJ previous = SelectObject(dc.m_hDC, m_font);
    GetTextMetricsA(dc.m_hDC, &m_textMetric);
    SelectObject(dc.m_hDC, previous);
  }
  // Text height 12 gives 14 and 16 gives 18. The floor of 14 leaves room for the icons, which
  // start 14 pixels above the line's bottom.
  m_lineHeight = std::max<int>(m_textMetric.tmHeight + 2, 14);
  SetItemHeight(0, UINT(m_lineHeight));
  RECT client;
  GetClientRect(&client);
  if (m_panel != nullptr) m_panel->SetListHeight(client.bottom + 1);
  SetRedraw(FALSE);
  ResetContent();
  // The loader sets marks but clears none, so the old ones must go before it runs.
  std::memset(m_minuteMarks, 0, sizeof m_minuteMarks);
  EnsureToDoColumnTables();
  m_shown = ShownToDoColumns();
  std::vector<ToDoListLine> lines = CToDoListLoader().Load(CurrentToDoFilter(), ClockSeconds(), m_minuteMarks);
  for (ToDoListLine& line : lines) {
    int index = AddString(line.text);
    if (index < 0) continue;
    SetItemData(index, DWORD_PTR(line.record));
    // The item now owns the block. A line that could not be added keeps its handle and is freed
    // below.
    line.record = 0;
  }
  FreeToDoListLines(&lines);
  // Empty ruled lines fill the list; they sort after every to-do.
  for (int i = 0; i < client.bottom / m_lineHeight; ++i) AddString("9");
  SetRedraw(TRUE);
  LayOutColumns();
  if (m_panel != nullptr) m_panel->SetTotalColumnWidth(ShownToDoColumnsWidth(CurrentToDoColumnWidths(), m_shown));
  Invalidate();
}

void CToDoListView::LayOutColumns() {
  ToDoColumnWidths widths = CurrentToDoColumnWidths();
  int left = 0;
  for (int i = 0; i < kToDoColumnCount; ++i) {
    if (!m_shown[i]) {
      m_columns[i] = {};
      continue;
    }
    // Positions before scrolling. Shown widths of 60 and 40 give 1 to 59 and 61 to 99; the gap
    // between them is where DrawItem rules the grid.
    m_columns[i] = {left + 1, 0, left + widths[i] - 1, 0};
    left += widths[i];
  }
}

int CToDoListView::ColumnRight(int column) const {
  if (column < 0 || column >= kToDoColumnCount || !m_shown[column]) return -1;
  // The edge in window coordinates. A column scrolled out to the left gives a negative value,
  // which ColumnEdgeAt passes over like a hidden one.
  return m_columns[column].right - (m_panel != nullptr ? m_panel->ScrollOffset() : 0);
}

int CToDoListView::ColumnEdgeAt(int x) const {
  for (int i = 0; i < kToDoColumnCount; ++i) {
    int right = ColumnRight(i);
    // Three pixels catch the edge: for a right side at 59, x from 59 to 61.
    if (right >= 0 && x >= right && x <= right + 2) return i;
  }
  return -1;
}

void CToDoListView::DropColumnEdge(int column, int x) {
  if (column < 0 || column >= kToDoColumnCount) return;
  ToDoColumnWidths widths = CurrentToDoColumnWidths();
  int left = 0;
  for (int i = 0; i < column; ++i) {
    if (m_shown[i]) left += widths[i];
  }
  int offset = m_panel != nullptr ? m_panel->ScrollOffset() : 0;
  // With a shown 60-pixel column before it, a scroll offset of 20 and a release at 130, the width
  // becomes 130 + 20 - 60 = 90. Dragging past the column's own left side gives 1.
  SetToDoColumnWidth(column, std::max(1, x + offset - left));
  LayOutColumns();
  if (m_panel != nullptr) m_panel->SetTotalColumnWidth(ShownToDoColumnsWidth(CurrentToDoColumnWidths(), m_shown));
}

void CToDoListView::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  int saved = dc->SaveDC();
  RECT line = item->rcItem;
  dc->FillSolidRect(&line, GetSysColor(COLOR_WINDOW));
  dc->SetBkMode(TRANSPARENT);
  const int offset = m_panel != nullptr ? m_panel->ScrollOffset() : 0;
  RECT cells[kToDoColumnCount];
  for (int i = 0; i < kToDoColumnCount; ++i) {
    cells[i] = {m_columns[i].left - offset, line.top + 1, m_columns[i].right - offset, line.bottom - 1};
  }
  HGLOBAL record = HGLOBAL(item->itemData);
  CString text;
  if (record != 0) GetText(int(item->itemID), text);
  const DataPrefs* prefs = Prefs();
  CRecordUtil util;
  LineFields fields;
  if (record != 0) {
    LockedBlock block(record);
    // The sort key's last letter tells the record's type: R is a master, anything else a to-do.
    // Reading the block as the wrong type would mix up its fields.
    bool repeating = text.GetLength() > 0 && text.GetAt(text.GetLength() - 1) == 'R';
    if (repeating) {
      if (const auto* master = block.As<RepeatRecord>()) {
        // The due moment is computed from a to-do, so the master is converted first; for masters
        // that are not daily, the loader has filled in the occurrence's dates.
        StoredEntry todo = util.RepeatToToDoRecord(master, block.size());
        const ToDoRecord* shown = todo.As<ToDoRecord>();
        fields.category = util.GetCategoryName(kToDoKind, master->group);
        fields.due = util.FormatRepeatToDoDates(master);
        fields.person = CString(master->person, int(strnlen(master->person, sizeof master->person)));
        fields.subject = FirstLine(master->subject, block.size() - offsetof(RepeatRecord, subject));
        fields.priority = master->priority;
        fields.alarm = master->alarmOn != 0;
        util.GetCategoryColor(kToDoKind, master->group, &fields.colour);
        // Both calls are given the same colour field, so the order matters: what the group call
        // sets replaces the category colour, and ApplyDeadline can replace either.
        util.GetGroupColor(master->division, &fields.colour);
        fields.font = 0;
        // Daily masters do not count as overdue; the loader gives them no occurrence dates.
        bool overdue = shown != nullptr && master->repeatKind != kRepeatDailyToDo && ToDoDueMoment(shown) < ClockSeconds();
        ApplyDeadline(&fields, prefs, overdue, master->zero62 != 0);
      }
    } else if (const auto* todo = block.As<ToDoRecord>()) {
      if (char mark = GetPDAMark(todo->pdaOrigin); mark != 0) {
        VRN_STRING_COPY_WARNINGS_OFF
        fields.prefix = "[";
        VRN_STRING_COPY_WARNINGS_ON
        fields.prefix += mark;
        fields.prefix += "]";
      }
      if (todo->trailer.screenState[1] != 0) SetMarkData(&fields.prefix);
      fields.category = util.GetCategoryName(kToDoKind, todo->group);
      fields.due = util.FormatToDoDates(todo);
      fields.person = CString(todo->person, int(strnlen(todo->person, sizeof todo->person)));
      fields.subject = FirstLine(todo->subject, block.size() - offsetof(ToDoRecord, subject));
      fields.priority = todo->priority;
      fields.alarm = todo->alarmOn != 0;
      fields.linked = text.GetLength() > 0 && text.GetAt(text.GetLength() - 1) == 'L';
      util.GetCategoryColor(kToDoKind, todo->group, &fields.colour);
      util.GetGroupColor(todo->division, &fields.colour);
      ApplyDeadline(&fields, prefs, ToDoDueMoment(todo) < ClockSeconds(), todo->finished != 0);
    }
    SelectObject(dc->m_hDC, fields.font != 0 ? fields.font : m_font);
    dc->SetTextColor(fields.colour);
    CRecordUtil::EnsureTextContrast(dc->m_hDC);
    const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // Without its own column the prefix goes in front of the next text shown.
    CString carried = fields.prefix;
    if (m_shown[kCategoryColumn]) {
      CString head = fields.prefix + fields.category;
      carried.Empty();
      if (!head.IsEmpty()) dc->DrawText(head, -1, &cells[kCategoryColumn], format);
    }
    // The prefix joins the priority mark only when the due column is shown too; otherwise it waits
    // for the first text column shown.
    bool prefixOnPriority = !carried.IsEmpty() && m_shown[kPriorityColumn] && m_shown[kDueColumn];
    if (m_shown[kPriorityColumn]) {
      // Read back from the DC, so the box has the colour left by the contrast step, not the raw
      // one in the fields.
      COLORREF box = dc->GetTextColor();
      dc->FillSolidRect(&cells[kPriorityColumn], box);
      HGDIOBJ styled = SelectObject(dc->m_hDC, m_font);
      dc->SetTextColor(kWhite);
      // Priorities outside 0 to 3 take the nearest mark, so 5 shows the fourth.
      CString mark = (prefixOnPriority ? carried : CString()) + kPriorityMarks[std::clamp(fields.priority, 0, 3)];
      dc->DrawText(mark, -1, &cells[kPriorityColumn], DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc->m_hDC, styled);
      dc->SetTextColor(box);
      if (prefixOnPriority) carried.Empty();
    }
    const int textColumns[] = {kDueColumn, kPersonColumn, kSubjectColumn};
    const CString* texts[] = {&fields.due, &fields.person, &fields.subject};
    for (int i = 0; i < 3; ++i) {
      if (!m_shown[textColumns[i]]) continue;
      CString shown = carried + *texts[i];
      carried.Empty();
      dc->DrawText(shown, -1, &cells[textColumns[i]], format);
    }
    int right = line.right;
    if (fields.linked) {
      if (HICON icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kLinkMarkIcon))) {
        DrawIconEx(dc->m_hDC, right - 16, line.bottom - 14, icon, 16, 16, 0, 0, DI_NORMAL);
      }
    }
    if (fields.alarm) {
      if (HICON icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kAlarmMarkIcon))) {
        // The alarm icon moves 16 pixels left when the link icon has the corner.
        DrawIconEx(dc->m_hDC, right - (fields.linked ? 32 : 16), line.bottom - 14, icon, 16, 16, 0, 0, DI_NORMAL);
      }
    }
  }
  // This takes the styled font out of the DC; only then may it be deleted.
  dc->RestoreDC(saved);
  if (fields.font != 0) DeleteObject(fields.font);
  // The grid: a rule under the line and one right of every shown column.
  CPen pen(PS_SOLID, 1, kGrid);
  CPen* previous = dc->SelectObject(&pen);
  dc->MoveTo(line.left, line.bottom - 1);
  dc->LineTo(line.right, line.bottom - 1);
  for (int i = 0; i < kToDoColumnCount; ++i) {
    if (!m_shown[i]) continue;
    dc->MoveTo(cells[i].right + 1, line.top);
    dc->LineTo(cells[i].right + 1, line.bottom);
  }
  dc->SelectObject(previous);
  // Done after the grid, so the rules are inverted with the line; the empty filler lines show no
  // selection.
  if (record != 0 && (item->itemState & ODS_SELECTED) != 0) dc->InvertRect(&line);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&line);
}

int CToDoListView::OnItemRButtonDown(int index, int x, int y, RECT* itemRect) {
  HGLOBAL record = HGLOBAL(GetItemData(index));
  CString text;
  GetText(index, text);
  char last = text.IsEmpty() ? 0 : text.GetAt(text.GetLength() - 1);
  if (last == 'R') {
    BuildItemDetailMenu(kRepeatToDoItem, record, this);
  } else if (last == 'L' && x > itemRect->right - 16 && y > itemRect->bottom - 14) {
    // A press on the link icon in the lower right corner: for a line ending at 300 and 54, x from
    // 285 and y from 41.
    BuildLinkMenu(kTodoType, record, this);
  } else {
    BuildItemDetailMenu(kToDoItem, record, this);
  }
  return 1;
}

void CToDoListView::DrawDragLine(int x) {
  CClientDC dc(this);
  RECT client;
  GetClientRect(&client);
  int previous = SetROP2(dc.m_hDC, R2_NOTXORPEN);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  int top = -(m_panel != nullptr ? m_panel->HeaderHeight() : 0);
  if (m_dragLineX >= 0) {
    dc.MoveTo(m_dragLineX, top);
    dc.LineTo(m_dragLineX, client.bottom);
  }
  m_dragLineX = std::clamp(x, 0, int(client.right));
  dc.MoveTo(m_dragLineX, top);
  dc.LineTo(m_dragLineX, client.bottom);
  dc.SelectObject(old);
  SetROP2(dc.m_hDC, previous);
}

void CToDoListView::OnMouseMove(UINT flags, CPoint point) {
  if (::GetCapture() == 0) {
    // Kept for the cursor and press handlers, which read it instead of testing the position again.
    m_edgeColumn = ColumnEdgeAt(point.x);
    Default();
    return;
  }
  if (::GetCapture() != m_hWnd) return;
  if (m_resizing != 0) {
    DrawDragLine(point.x);
    return;
  }
  CRecordListPane::OnMouseMove(flags, point);
}

BOOL CToDoListView::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(m_edgeColumn >= 0 || m_resizing != 0 ? IDC_SIZEWE : IDC_ARROW)));
  return TRUE;
}

void CToDoListView::OnLButtonDown(UINT flags, CPoint point) {
  SetFocus();
  if (m_edgeColumn >= 0) {
    // The capture keeps moves and the release coming here when the pointer leaves the list.
    SetCapture();
    m_resizing = 1;
    m_dragLineX = -1;
    ::SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
    return;
  }
  int line = LineAt(point);
  CString text;
  if (line >= 0) GetText(line, text);
  // A press below the last line or on an empty filler line clears the selection. The test relies
  // on no to-do key starting with 9.
  if (line < 0 || text.IsEmpty() || text.GetAt(0) == '9') {
    SetSel(-1, FALSE);
    return;
  }
  HGLOBAL record = HGLOBAL(GetItemData(line));
  if ((GetKeyState(VK_MENU) & 0x8000) != 0 && record != 0) {
    SetCapture();
    if (text.GetAt(text.GetLength() - 1) != 'R') {
      LockedBlock block(record);
      if (auto* todo = block.As<ToDoRecord>(); todo != nullptr && ConfirmGroupAccess(ViewFrameWindow(), todo->division)) {
        uint16_t& mark = todo->trailer.screenState[1];
        // The mark changes in the list's own block as well, so the repaint shows it without a
        // reload.
        mark = mark != 0 ? 0 : 1;
        RewriteDBRecord(kTodoType, todo, DWORD(block.size()));
      }
      RECT rect;
      GetItemRect(line, &rect);
      InvalidateRect(&rect);
    }
  }
  BeginItemPress(line, flags, point.x, point.y);
}

void CToDoListView::OnLButtonUp(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ReleaseCapture();
  if (m_resizing != 0) {
    if (m_dragLineX >= 0) DrawDragLine(m_dragLineX);  // drawn twice: gone
    m_resizing = 0;
    m_dragLineX = -1;
    // m_edgeColumn must still hold the column for this call, so it is cleared afterwards.
    DropColumnEdge(m_edgeColumn, point.x);
    m_edgeColumn = -1;
    return;
  }
  {
    CClientDC dc(this);
    dc.DrawFocusRect(&m_dragRect);
  }
  // A non-zero answer from the frame turns the release into a delete command, and EndItemPress is
  // not called.
  if (SendMessageA(ViewFrameWindow(), WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    SendFrameCommand(ID_EDIT_DELETE_RECORD, m_hWnd);
    return;
  }
  EndItemPress(flags, point.x, point.y);
}
