// The table's rows: creation, rebuild and order, the current record and its notification,
// selection and scrolling. Its painting and its mouse and keys have files of their own.
#include "address/table/adrs_list_pane.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/display_list.h"
#include "address/data/list_exports.h"
#include "address/data/record_marks.h"
#include "address/data/search_run.h"
#include "address/frame/address_commands.h"
#include "address/table/cell_values.h"
#include "address/table/in_place_combo.h"
#include "address/table/in_place_edit.h"
#include "address/table/list_columns.h"
#include "address/table/row_order.h"
#include "address/view/address_book_access.h"
#include "address/view/record_pane.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"
#include "util/records/prefs_tables.h"

namespace {

// The rows hold no text, only their record number (0 for a filler row): a table of 20,000 rows
// is filled with one message a row.
int AddRow(CListBox& list, int recordNumber) {
  // An owner-drawn list box without LBS_HASSTRINGS keeps this value as the row's item data.
  // Without LBS_SORT the row goes to the end; the result is its index, or negative when the row
  // could not be added.
  return int(list.SendMessage(LB_ADDSTRING, 0, LPARAM(recordNumber)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdrsListPane, CListBox)
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_ERASEBKGND()
  ON_COMMAND_RANGE(kFirstOrderCommand, kLastOrderCommand, OnChooseOrder)
  ON_COMMAND_RANGE(kCellUpCommand, kCellCommitCommand, OnCellCommand)
END_MESSAGE_MAP()

CAdrsListPane::CAdrsListPane(CWnd* view, const AddressBookAccess& book, CScrollBar* vScrollBar, CScrollBar* hScrollBar)
    : m_view(view), m_book(book), m_vScrollBar(vScrollBar), m_hScrollBar(hScrollBar), m_indexTab(kAllTabCommand) {
  Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, RECT{0, 0, 32, 32}, view,
         kTableControlId);
  // A row's item data is a record number: a refill of the whole table has nothing to free.
  SendMessage(LB_SKIPDELETENOTICES, TRUE);
  // The editors do not exist yet, so the font they would get in here is given to them by the
  // SetEditorFonts call at the end.
  CreateListFont();
  m_cellEdit = std::make_unique<CInPlaceEdit>();
  m_cellEdit->Make(this);
  m_cellDropDown = std::make_unique<CInPlaceCombo>(1);
  m_cellDropDown->Make(this);
  m_cellDropList = std::make_unique<CInPlaceCombo>(2);
  m_cellDropList->Make(this);
  SetEditorFonts();
}

// Called both before and after the editors are made, hence the checks for a missing object or
// window.
void CAdrsListPane::SetEditorFonts() {
  for (CWnd* editor : {static_cast<CWnd*>(m_cellEdit.get()), static_cast<CWnd*>(m_cellDropDown.get()),
                       static_cast<CWnd*>(m_cellDropList.get())})
    if (editor != nullptr && editor->m_hWnd != 0) editor->SetFont(HFONT(m_listFont.m_hObject), FALSE);
}

CAdrsListPane::~CAdrsListPane() {
  if (GetDisplayCount() > 0) FreeDisplayList();
  FreeRowBuffer();
  // Destroyed here, while the members are still alive, since they go only after this body has run.
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

// An empty face name in the preferences leaves both defaults, face and 10 points; a size outside 1
// to 99 leaves only the default size. The row height and the width of the mark column follow from
// the new font's metrics.
void CAdrsListPane::CreateListFont() {
  const DataPrefs* prefs = CurrentDataPrefs();
  char face[33] = "ＭＳ ゴシック";
  int points = 10;
  if (prefs != nullptr && prefs->addressFonts[0].faceName[0] != '\0') {
    std::memcpy(face, prefs->addressFonts[0].faceName, 32);
    // The stored name may fill all 32 bytes, so the terminator is put behind it.
    face[32] = '\0';
    if (prefs->addressFonts[0].points > 0 && prefs->addressFonts[0].points < 100) points = prefs->addressFonts[0].points;
  }
  m_listFont.DeleteObject();
  // CreatePointFont counts in tenths of a point: 10 points are passed as 100.
  m_listFont.CreatePointFont(points * 10, face);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_listFont.m_hObject);
  ::GetTextMetricsA(dc, &m_textMetrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  SetFont(HFONT(m_listFont.m_hObject), FALSE);
  SetItemHeight(0, UINT(m_textMetrics.tmHeight + 7));
  m_markWidth = 3 * m_textMetrics.tmMaxCharWidth;
  SetEditorFonts();
}

// Only records the tab and drops the current record; the rows stay as they are until RefreshList
// rebuilds them.
void CAdrsListPane::SetIndexTab(UINT tab) {
  m_indexTab = tab;
  m_anchorRecord = 0;
  m_currentRecord = -1;
  for (RecordPane* pane : m_panes) pane->SetCurrentRecord(-1);
  SetCurrentPosition(-1);
}

void CAdrsListPane::ClearSelection() { SetEntrySelection(3, 0, 0); }

namespace {

// The display list of a filtered table: the kept search result's records that the secret and
// group rules let through, of the kinds and the tab.
void BuildFilteredDisplayList(const AddressBookAccess& book, uint16_t kinds, int32_t readingSource, int16_t tab,
                              int32_t hideSecret) {
  // Collected first and used after the block below, so that both tables are unlocked again before
  // RunSearchOnList runs.
  std::vector<DisplayListEntry> shown;
  {
    LockedBlock<const AddressRecord> records(book.Records(), size_t(std::max<int16_t>(book.RecordCount(), 0)));
    int16_t keptCount = 0;
    HGLOBAL kept = GetSearchResultList(&keptCount);
    // Takes the smaller of the stated count and what the block can hold, so that a count of 50
    // over a block with room for 40 entries reads 40.
    size_t usable = kept != 0 && keptCount > 0 ? std::min(size_t(keptCount), GlobalSize(kept) / sizeof(DisplayListEntry)) : 0;
    LockedBlock<const DisplayListEntry> entries(kept, usable);
    for (const DisplayListEntry& entry : entries) {
      // An index outside the loaded records is skipped, so a kept result that no longer fits them
      // does no harm here.
      if (entry.recordIndex < 0 || size_t(entry.recordIndex) >= records.size()) continue;
      // The rules are tested for all tabs; the tab itself is left to RunSearchOnList.
      if (PassesListRules(records[size_t(entry.recordIndex)], readingSource, kAllTabs, hideSecret))
        shown.push_back({entry.recordIndex, 0, 0});
    }
  }
  RunSearchOnList(kinds, readingSource, tab, hideSecret, shown.data(), int16_t(shown.size()), 1);
}

}  // namespace

// Record numbers start at 1 and record indexes at 0, hence the - 1. Without a current record the
// key is empty.
RecKey CAdrsListPane::CurrentKey() const {
  AddressRecord record{};
  if (m_currentRecord <= 0 || !CopyLoadedRecord(m_currentRecord - 1, &record)) return RecKey{};
  return record.key;
}

// Restores a selection by record key after a rebuild. The current row becomes the one with
// m_reselectCurrent if it is among the selected ones, else the first match, else row 0. The caller
// makes sure that count is above 0.
void CAdrsListPane::Reselect(int count) {
  // Moved out of the member, so that the keys serve one refresh and the next one starts at the
  // first row again.
  std::vector<RecKey> keys = std::move(m_reselectKeys);
  m_reselectKeys.clear();
  int first = -1, current = -1;
  for (int row = 0; row < count; ++row) {
    AddressRecord record{};
    const int number = int(GetItemData(row));
    if (number <= 0 || !CopyLoadedRecord(number - 1, &record)) continue;
    if (std::none_of(keys.begin(), keys.end(), [&](const RecKey& k) { return SameKey(k, record.key); })) continue;
    SetEntrySelection(1, row, 1);
    if (first < 0) first = row;
    if (SameKey(record.key, m_reselectCurrent)) current = row;
  }
  const int row = current >= 0 ? current : std::max(first, 0);
  m_currentRecord = int(GetItemData(row));
  // None of the keys was found: the record of row 0 is selected, as in a refresh without keys.
  if (first < 0) SelectRange(m_currentRecord, 1, false);
  m_anchorRecord = m_currentRecord;
  SetCurSel(row);
  EnsureRowVisible(m_currentRecord);
}

// Rebuilds the table: the display list is built, filtered or whole, then put in reading order, and
// a row is added for each entry, followed by the filler rows. Ends by choosing the current record
// and announcing it through NotifyCurrentRecord.
void CAdrsListPane::RefreshList() {
  m_trashDrag.active = false;
  m_resizeArmed = 0;
  m_loaded = 1;
  // The flag holds for one call, which leaves rows, selection and current record untouched.
  if (m_skipNextRefresh == 1) {
    m_skipNextRefresh = 0;
    return;
  }
  ClearSelection();
  m_currentRecord = -1;
  m_anchorRecord = 0;
  // Drawing is off during the fill and comes back on at the end, followed by one repaint.
  SetRedraw(FALSE);
  ResetContent();
  // Indexed by record number, so one element more than there are records; -1 means that the record
  // has no row.
  m_rowOfRecord.assign(size_t(std::max<int>(GetRecordCount(), 0)) + 1, -1);

  int tab = std::max(0, IndexTabNumber(m_indexTab));
  const DataPrefs* prefs = CurrentDataPrefs();
  uint16_t kinds = prefs != nullptr ? prefs->addressDivisionFlags : 0;
  int32_t hideSecret = prefs != nullptr && prefs->showSecret == 0 ? 1 : 0;
  bool byName = RowsByName();
  int16_t count = 0;
  if (m_filterMode == 1) {
    BuildFilteredDisplayList(m_book, kinds, byName ? 1 : 0, int16_t(tab), hideSecret);
  } else {
    BuildDisplayList(kinds, byName ? 1 : 0, int16_t(tab), hideSecret, &count);
  }

  // The rows in reading order, the display list rewritten in that order.
  const std::vector<DisplayListEntry> sorted =
      ReorderDisplayList([byName](const AddressRecord* records, int recordCount, const DisplayListEntry* entries, int n) {
        return SortedPositions(records, recordCount, entries, n, byName);
      });
  for (const DisplayListEntry& entry : sorted) {
    int row = AddRow(*this, entry.recordIndex + 1);
    // A record listed more than once keeps its first row here.
    if (row >= 0 && m_rowOfRecord[size_t(entry.recordIndex) + 1] < 0) m_rowOfRecord[size_t(entry.recordIndex) + 1] = row;
  }
  // Read again from the display list, because the filtered branch does not set count.
  count = GetDisplayCount();
  for (int i = 0; i < kFillerRows; ++i) AddRow(*this, 0);

  if (count > 0 && !m_reselectKeys.empty()) {
    Reselect(count);
  } else if (count > 0) {
    m_currentRecord = int(GetItemData(0));
    SelectRange(m_currentRecord, 1, false);
    SetCurSel(0);
    SetTopIndex(0);
  } else {
    SetCurSel(0);
  }
  UpdateScrollBars();
  if (m_vScrollBar != nullptr) m_vScrollBar->SetScrollPos(0);
  NotifyCurrentRecord();
  SetRedraw(TRUE);
  Invalidate(FALSE);
}

// Counts whole rows and leaves out the fillers: a height of 205 with rows of 20 shows 10, so 11
// records make the table scrollable.
bool CAdrsListPane::Scrollable() const {
  int rows = GetCount();
  // At least 1, because the height is a divisor and GetItemHeight can return a negative error.
  int itemHeight = std::max(1, GetItemHeight(0));
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  return client.bottom / itemHeight < rows - kFillerRows;
}

void CAdrsListPane::UpdateScrollBars() {
  int rows = GetCount();
  if (m_vScrollBar != nullptr) {
    // The highest position is the last record's row: 50 records give 0 to 49.
    int top = rows <= kFillerRows ? 0 : rows - kFillerRows - 1;
    m_vScrollBar->SetScrollRange(0, top, FALSE);
    m_vScrollBar->EnableScrollBar(Scrollable() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  }
  if (m_hScrollBar != nullptr) {
    int columns = int(CurrentListColumns().size());
    // Position p stands for m_firstColumn = p + 1. Five columns give positions 0 to 3, that is
    // first columns 1 to 4; with fewer than three columns there is nothing to scroll.
    if (columns < 3) {
      m_hScrollBar->SetScrollRange(0, 0, FALSE);
      m_hScrollBar->SetScrollPos(0);
      m_hScrollBar->EnableScrollBar(ESB_DISABLE_BOTH);
    } else {
      m_hScrollBar->EnableScrollBar(ESB_ENABLE_BOTH);
      m_hScrollBar->SetScrollRange(0, columns - 2, FALSE);
      m_hScrollBar->SetScrollPos(m_firstColumn - 1);
    }
  }
}

void CAdrsListPane::OnSize(UINT type, int cx, int cy) {
  Default();
  (void)type;
  (void)cx;
  int itemHeight = std::max(1, GetItemHeight(0));
  m_visibleRows = cy / itemHeight;
  // A row that lacks at most 2 pixels counts as visible: with rows of 20 a height of 98 gives 4
  // and a rest of 18, so 5.
  if (itemHeight - cy % itemHeight <= 2) ++m_visibleRows;
  // Read before UpdateScrollBars sets the range anew and put back afterwards; when all rows fit,
  // the table returns to the top.
  int position = Scrollable() && m_vScrollBar != nullptr ? m_vScrollBar->GetScrollPos() : 0;
  UpdateScrollBars();
  if (m_vScrollBar != nullptr) m_vScrollBar->SetScrollPos(position);
  SetTopIndex(position);
}

void CAdrsListPane::ScrollTo(int position) {
  // An open editor lies over a cell that is about to move away from under it.
  HideEditors();
  if (m_vScrollBar != nullptr) m_vScrollBar->SetScrollPos(position);
  SetTopIndex(position);
}

void CAdrsListPane::SetFirstColumn(int position, bool tellView) {
  HideEditors();
  m_firstColumn = position + 1;
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  // The mark column at the left does not scroll sideways and is left out of the repaint.
  client.left = m_markWidth;
  InvalidateRect(&client, FALSE);
  if (tellView && m_view != nullptr) m_view->SendMessage(WM_COMMAND, kColumnsChanged, 0);
}

// Tells the panes, the shared position, the image window and the view, in this order; -1 stands
// for no record. The view's message is posted, so it is handled after the current work is done.
void CAdrsListPane::NotifyCurrentRecord() {
  int index = m_currentRecord > 0 ? m_currentRecord - 1 : -1;
  for (RecordPane* pane : m_panes) pane->SetCurrentRecord(index);
  SetCurrentPosition(int16_t(index));
  ResendImage();
  if (m_view != nullptr) m_view->PostMessage(WM_COMMAND, kCurrentRecordChanged, 0);
}

HWND CAdrsListPane::ImageWindow() const { return m_imageWindow != 0 && ::IsWindow(m_imageWindow) ? m_imageWindow : 0; }

void CAdrsListPane::ResendImage() {
  HWND window = ImageWindow();
  if (window == 0) return;
  HGLOBAL copy = VrnAdrsGetSelectRecord();
  // After a successful post the block is left to the receiving window; if the post fails, it is
  // freed here.
  if (!::PostMessageA(window, WM_ADRS_IMAGE_RECORDCHANGED, WPARAM(copy), 0) && copy != 0) GlobalFree(copy);
}

int CAdrsListPane::FindRowOfRecord(int recordNumber) const {
  if (recordNumber <= 0 || size_t(recordNumber) >= m_rowOfRecord.size()) return -1;
  int row = m_rowOfRecord[size_t(recordNumber)];
  // A remembered row beyond the present display list counts as not found.
  return row < GetDisplayCount() ? row : -1;
}

// With shift the rows between the anchor and the record are set in either direction, and the
// anchor stays, so that the next shift selection starts from the same place: anchor in row 7 and
// record in row 4 set rows 4 to 7. Without shift, or without an anchor, the record becomes the
// anchor and is set alone.
void CAdrsListPane::SelectRange(int recordNumber, int32_t value, bool shift) {
  int row = FindRowOfRecord(recordNumber);
  if (shift && m_anchorRecord > 0) {
    int anchor = FindRowOfRecord(m_anchorRecord);
    if (anchor < 0 || row < 0) return;
    for (int r = std::min(anchor, row); r <= std::max(anchor, row); ++r) {
      // Filler rows carry 0 and cannot be selected.
      if (GetItemData(r) != 0) SetEntrySelection(1, r, value);
    }
    return;
  }
  m_anchorRecord = recordNumber;
  if (row >= 0) SetEntrySelection(1, row, value);
}

// Scrolls no further than needed: with 10 visible rows and top row 0, row 12 gives 12 - 10 + 1 = 3
// and becomes the lowest one, while a row above the top becomes the top row. A record without a
// row counts as row 0.
void CAdrsListPane::EnsureRowVisible(int recordNumber) {
  int row = std::max(0, FindRowOfRecord(recordNumber));
  SetCurSel(row);
  int top = GetTopIndex();
  int newTop = row;
  if (row > top) {
    if (row < top + m_visibleRows) return;
    newTop = std::max(0, row - m_visibleRows + 1);
  } else if (row == top) {
    return;
  }
  ScrollTo(newTop);
}

void CAdrsListPane::SelectRow(int recordNumber, BOOL rebuild) {
  m_currentRecord = recordNumber == 0 ? -1 : recordNumber;
  ClearSelection();
  m_anchorRecord = 0;
  SelectRange(recordNumber, 1, false);
  if (m_currentRecord > 0) EnsureRowVisible(m_currentRecord);
  Invalidate(FALSE);
  // RefreshList announces the current record itself when it rebuilds, so the notification is sent
  // here only without a rebuild.
  if (rebuild) {
    RefreshList();
  } else {
    NotifyCurrentRecord();
  }
}

// Beeps instead of selecting for a row outside the table, a filler row or the record that is
// already current.
void CAdrsListPane::SelectRowAt(int row) {
  int record = row >= 0 && row < GetCount() ? int(GetItemData(row)) : 0;
  if (record != 0 && record != m_currentRecord) {
    SelectRow(record, FALSE);
    SetFocus();
    return;
  }
  MessageBeep(0);
}

void CAdrsListPane::SelectPreviousRow() {
  int row = FindRowOfRecord(m_currentRecord);
  // A missing current row gives -1 and so also ends in the beep, as does the first row.
  if (row > 0 && int(GetItemData(row - 1)) != 0 && int(GetItemData(row - 1)) != m_currentRecord) {
    SelectRow(int(GetItemData(row - 1)), FALSE);
    SetFocus();
    return;
  }
  MessageBeep(0);
}

void CAdrsListPane::SelectNextRow() {
  int row = FindRowOfRecord(m_currentRecord);
  // The display count is the limit, not GetCount, which includes the filler rows.
  if (row >= 0 && row + 1 < GetDisplayCount() && int(GetItemData(row + 1)) != 0 &&
      int(GetItemData(row + 1)) != m_currentRecord) {
    SelectRow(int(GetItemData(row + 1)), FALSE);
    SetFocus();
    return;
  }
  MessageBeep(0);
}

BOOL CAdrsListPane::ClearAllMarks() { return SetRecordMark(4, 0, 0) != 0; }

BOOL CAdrsListPane::ToggleCurrentMark() {
  if (m_currentRecord <= 0) return FALSE;
  int index = m_currentRecord - 1;
  return SetRecordMark(1, index, GetRecordMark(index) != 0 ? 0 : 1) != 0;
}

// TRUE tells Windows that the background is done, which avoids flicker; the painting has to cover
// the whole area itself.
BOOL CAdrsListPane::OnEraseBkgnd(CDC*) { return TRUE; }

// The distance of the command from the first of its range is the item to put into column 0. It is
// set before the rebuild, and the view hears of it when the new rows are in place.
void CAdrsListPane::OnChooseOrder(UINT command) {
  SetListColumnItem(0, uint16_t(command - kFirstOrderCommand));
  ClearSelection();
  m_anchorRecord = 0;
  m_currentRecord = -1;
  RefreshList();
  if (m_view != nullptr) {
    // The first column changed: its caption and the rows the index tabs count follow.
    m_view->SendMessage(WM_COMMAND, kColumnsChanged, 0);
    m_view->PostMessage(WM_COMMAND, kCurrentRecordChanged, 0);
  }
}
