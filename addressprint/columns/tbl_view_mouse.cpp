// The editor's mouse: pressing selects and picks what a drag moves, releasing applies the
// drag in 0.1 mm, a double click edits the selected entry.
#include <algorithm>
#include <cstring>
#include <string>

#include "addressprint/columns/tbl_view.h"
#include "addressprint/columns/tbl_view_shared.h"
#include "addressprint/dialogs/list_item_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/icons.h"
#include "platform/ui/rect.h"
#include "util/records/field_text.h"

using namespace tblview;

namespace {

void UseCursor(LPCSTR cursor) { ::SetCursor(LoadCursorA(0, cursor)); }

// Right and bottom edges count as inside, unlike with PtInRect, so a point on the last pixel row
// or column of a rectangle still hits it.
bool Within(POINT point, const RECT& rect) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

// Pass -1 to clear the selection. Choosing what is already selected returns early, so pressing the
// same entry again costs no repaint.
void CTblView::Select(int selected) {
  if (selected == selected_) return;
  selected_ = selected;
  Repaint();
}

// The first hit wins, in this order: title, page text, heading line, column boundary, column. The
// title and page text are tested against the frames the last OnPaint left in titleRect_ and
// pageRect_, so a text that was not painted cannot be hit. All tests use unmagnified coordinates,
// which is why the point goes through FromWindow first.
void CTblView::OnLButtonDown(POINT at) {
  if (CWnd* parent = GetParent(); parent != nullptr) {
    if (HWND combo = ::GetDlgItem(parent->m_hWnd, kPageFormCombo);
        combo != 0 && ::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0) {
      ::SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    }
  }
  dragMode_ = kTblDragNone;
  if (form_ == nullptr) return;
  const POINT point = FromWindow(at);
  // Start and current point begin equal, so the dragged shape has no offset until the mouse moves.
  dragStart_ = dragCurrent_ = point;
  const Table table = Layout();
  if (!IsRectEmpty(&titleRect_) && Within(point, titleRect_)) {
    Select(kSelectedTitle);
    dragMode_ = kTblTitlePressed;
    ::SetCapture(m_hWnd);
    return;
  }
  if (!IsRectEmpty(&pageRect_) && Within(point, pageRect_)) {
    Select(kSelectedPage);
    dragMode_ = kTblPagePressed;
    ::SetCapture(m_hWnd);
    return;
  }
  // Without columns there is no line, boundary or column to grab. The title and page text were
  // tested before this and stay selectable.
  if (columns_.empty()) {
    Select(-1);
    return;
  }
  const int line = HeadingLineY();
  // With the line at y = 100, a press from 96 to 104 grabs it. Because this comes before the
  // boundary loop, the row height wins where the line crosses a boundary.
  if (point.x >= table.left && point.x <= table.right && point.y >= line - kLineReach && point.y <= line + kLineReach) {
    Select(-1);
    dragRect_ = {table.left, line - 1, table.right, line + 2};
    dragMode_ = kTblLinePressed;
    UseCursor(MAKEINTRESOURCEA(IDC_SIZENS));
    ::SetCapture(m_hWnd);
    return;
  }
  if (point.y >= table.top && point.y <= table.bottom) {
    for (int i = 1; size_t(i) < columns_.size(); ++i) {
      const int x = BoundaryX(i);
      // The reach extends to the left only: for a boundary at x = 200, presses from 196 to 200
      // grab it, and 201 already belongs to the column on the right.
      if (point.x < x - kBoundaryReach || point.x > x) continue;
      // boundary_ holds the index of the column left of the boundary, one less than the index
      // BoundaryX takes. The selection is left as it was.
      boundary_ = i - 1;
      dragRect_ = {x - 1, table.top, x + 1, table.bottom};
      // The two neighbouring columns together. EndBoundaryDrag refuses a drop outside this
      // rectangle and measures both new widths from its outer edges.
      pairRect_ = {ColumnLeft(i - 1), table.top, ColumnRight(i), table.bottom};
      dragMode_ = kTblBoundaryPressed;
      UseCursor(MAKEINTRESOURCEA(IDC_SIZEWE));
      ::SetCapture(m_hWnd);
      return;
    }
  }
  if (const int column = ColumnAt(point); column >= 0) {
    Select(column);
    dragRect_ = ColumnRect(column);
    dragMode_ = kTblColumnPressed;
    UseCursor(MAKEINTRESOURCEA(IDC_SIZEALL));
    ::SetCapture(m_hWnd);
    return;
  }
  Select(-1);
}

void CTblView::OnMouseMove(UINT flags, POINT at) {
  const POINT point = FromWindow(at);
  // Only the left button on its own moves a drag. While Shift, Ctrl or another button is also
  // down, the drag keeps its mode but its shape stops following, and the code goes on to the hover
  // cursor.
  if ((flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) == MK_LBUTTON) {
    // The first move turns a pressed mode into its moving mode, and OnLButtonUp applies moving
    // modes only, so a plain click changes no length or order. A pressed title or page text has no
    // moving mode and stays put.
    switch (dragMode_) {
      case kTblColumnPressed: case kTblColumnMoving: dragMode_ = kTblColumnMoving; break;
      case kTblBoundaryPressed: case kTblBoundaryMoving: dragMode_ = kTblBoundaryMoving; break;
      case kTblLinePressed: case kTblLineMoving: dragMode_ = kTblLineMoving; break;
      default: return;
    }
    dragCurrent_ = point;
    UseCursor(MAKEINTRESOURCEA(dragMode_ == kTblColumnMoving   ? IDC_SIZEALL
                               : dragMode_ == kTblBoundaryMoving ? IDC_SIZEWE
                                                                 : IDC_SIZENS));
    Repaint();
    return;
  }
  if (form_ == nullptr || columns_.empty()) return;
  // Hovering: the cursor says what a press would grab.
  const Table table = Layout();
  const int line = HeadingLineY();
  LPCSTR cursor = MAKEINTRESOURCEA(IDC_ARROW);
  if (point.x >= table.left && point.x <= table.right && point.y >= line - kLineReach && point.y <= line + kLineReach) {
    cursor = MAKEINTRESOURCEA(IDC_SIZENS);
  } else if (point.y >= table.top && point.y <= table.bottom) {
    for (int i = 1; size_t(i) < columns_.size(); ++i) {
      if (point.x >= BoundaryX(i) - kBoundaryReach && point.x <= BoundaryX(i)) cursor = MAKEINTRESOURCEA(IDC_SIZEWE);
    }
    // The move cursor appears only over the column already selected, and not where the boundary
    // cursor was chosen.
    if (cursor == MAKEINTRESOURCEA(IDC_ARROW) && selected_ >= 0 && ColumnAt(point) == selected_) {
      cursor = MAKEINTRESOURCEA(IDC_SIZEALL);
    }
  }
  UseCursor(cursor);
}

void CTblView::OnLButtonUp(POINT at) {
  const POINT point = FromWindow(at);
  // The mode is kept in a local and cleared first, so a repaint after the release no longer draws
  // the dragged shape. boundary_ is cleared only after EndBoundaryDrag has used it.
  const int mode = dragMode_;
  dragMode_ = kTblDragNone;
  if (form_ != nullptr) {
    if (mode == kTblLineMoving) EndLineDrag(point);
    else if (mode == kTblBoundaryMoving) EndBoundaryDrag(point);
    else if (mode == kTblColumnMoving) EndColumnMove(point);
  }
  boundary_ = -1;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  // Repaints after a refused drag too, since the dragged shape has to be wiped from the window.
  if (mode >= kTblColumnMoving) Repaint();
  UpdateParentButtons();
}

void CTblView::EndLineDrag(POINT point) {
  const Table table = Layout();
  const RECT inside{table.left, table.top, dragRect_.right, table.bottom};
  const int travel = point.y - dragStart_.y;
  if (!Within(point, inside) || travel == 0) return;
  const int height = table.row + travel;
  ListFormHeader& h = form_->list.header;
  // The height must exceed kSmallestRow, and twice the height must stay below the remaining
  // height. With 200 pixels remaining, 99 is accepted and 100 leaves the old height.
  if (height <= kSmallestRow || 2 * height >= RemainingHeight(h.top, h.bottom, h.titleFont)) return;
  // The form stores 0.1 mm, and at least 1, so rounding cannot produce a zero row height.
  h.rowHeight = std::max(DownTenths(height), 1);
}

void CTblView::EndBoundaryDrag(POINT point) {
  const int travel = point.x - dragStart_.x;
  if (!Within(point, pairRect_) || travel == 0 || boundary_ < 0 || size_t(boundary_) + 1 >= columns_.size()) return;
  // The travel is added to the boundary itself, not to the pointer: a boundary at 200 pressed at
  // 197 and dropped at 217 lands on 220.
  const int x = BoundaryX(boundary_ + 1) + travel;
  const int leftPixels = x - pairRect_.left, rightPixels = pairRect_.right - x;
  const int character = CharWidth(form_->list.header.detailFont);
  // Both columns must end up wider than one character of the detail font; otherwise the drop is
  // ignored.
  if (character >= leftPixels || character >= rightPixels) return;
  // The boundary lands on the pixel it was dropped on, counted from the table's left edge.
  long long before = 0;
  for (int i = 0; i < boundary_; ++i) before += columns_[size_t(i)].width;
  CTblColumn& left = columns_[size_t(boundary_)];
  CTblColumn& right = columns_[size_t(boundary_) + 1];
  const long long pair = (long long)left.width + right.width;
  const bool rightIsLast = size_t(boundary_) + 2 == columns_.size();
  // Converting the whole distance from the table's edge and then subtracting the columns before
  // keeps rounding from adding up. If the drop is at 520 and the columns before take 300, the left
  // column gets 220; from a pair of 400 the right one keeps 180.
  long long width = AcrossTenths(x - Layout().left) - before;
  width = std::max<long long>(width, 1);
  if (!rightIsLast) width = std::min(width, pair - 1);
  left.width = int(width);
  // The last column takes what the table leaves; any other keeps the pair's total.
  if (!rightIsLast) right.width = int(pair - width);
  else right.width = std::max<int>(ListTableWidth(paperWidthMm_, form_->list.header) - int(before) - left.width, 1);
}

void CTblView::EndColumnMove(POINT point) {
  const int target = ColumnAt(point);
  // The column is inserted before the one it is dropped on, so a drop on itself or on its right
  // neighbour would change nothing.
  if (target < 0 || selected_ < 0 || target == selected_ || target == selected_ + 1) return;
  // A copy, because the erase below would invalidate a reference into the vector.
  const CTblColumn moving = columns_[size_t(selected_)];
  columns_.erase(columns_.begin() + selected_);
  // Erasing shifts the later columns down by one. In A B C D, dragging B (1) onto D (3) gives
  // position 2 and A C B D; dragging D onto B gives position 1 and A D B C.
  const int at = target > selected_ ? target - 1 : target;
  columns_.insert(columns_.begin() + at, moving);
  selected_ = at;
}

// Edits whatever the first click of the pair selected. Capture and drag mode are dropped first, so
// the dialog opens with no drag pending.
void CTblView::OnLButtonDblClk() {
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  dragMode_ = kTblDragNone;
  if (form_ == nullptr || selected_ == -1) return;
  if (selected_ == kSelectedTitle || selected_ == kSelectedPage) EditTitleOrPage();
  else if (size_t(selected_) < columns_.size()) EditColumn();
}

// The dialog works on local copies. The column is written only after OK and after the checks, so a
// cancelled or refused edit leaves field, line break and heading all unchanged.
void CTblView::EditColumn() {
  CTblColumn& column = columns_[size_t(selected_)];
  int field = column.field, lineBreak = column.wrap;
  char heading[kHeadingBytes] = {};
  std::memcpy(heading, column.caption, strnlen(column.caption, sizeof column.caption - 1));
  CListItemDlg dialog(this, &field, &lineBreak, heading, 1);
  if (dialog.DoModal() != IDOK) {
    if (magnified_) Repaint();
    return;
  }
  // An unchanged field skips the checks, as the column's own entry would otherwise count as the
  // duplicate.
  if (field != column.field) {
    if (field == kSelectedTitle || field == kSelectedPage) {
      Warn(kColumnToTitle);
      return;
    }
    if (HasField(field)) {
      Warn(kColumnTaken);
      return;
    }
    column.field = field;
  }
  column.wrap = lineBreak;
  StoreField(column.caption, std::string(heading, strnlen(heading, sizeof heading)));
  Repaint();
}

// Only the text can change here: a different field is refused, and the line break value is not
// stored. Once the text is emptied, painting leaves its frame empty, so it can no longer be
// clicked.
void CTblView::EditTitleOrPage() {
  ListFormHeader& h = form_->list.header;
  const bool title = selected_ == kSelectedTitle;
  int field = selected_, lineBreak = 0;
  char text[kHeadingBytes] = {};
  if (title) std::memcpy(text, h.title, strnlen(h.title, sizeof text - 1));
  else std::memcpy(text, h.pageSuffix, strnlen(h.pageSuffix, sizeof h.pageSuffix - 1));
  CListItemDlg dialog(this, &field, &lineBreak, text, 1);
  if (dialog.DoModal() != IDOK) {
    Repaint();
    return;
  }
  if (field != selected_) {
    Warn(kTitleToOther);
    return;
  }
  const std::string stored(text, strnlen(text, sizeof text));
  if (title) StoreField(h.title, stored);
  else StoreField(h.pageSuffix, stored);
  Repaint();
}
