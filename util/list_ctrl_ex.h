// The sortable report list of the address book's and memo pad's lists: rows drawn by the
// control with a full-row selection band, cell texts that do not fit shortened with "...",
// and sorting by a column's text that switches direction on each header click.
//
// The object holds the list view's handle (m_hWnd) without subclassing it, and the parent
// passes the list's WM_DRAWITEM and WM_NOTIFY messages to OnChildNotify.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "platform/afx/cwnd.h"

// Sort attributes and directions.
inline constexpr ULONG kSortAscending = 16;
inline constexpr ULONG kSortDescending = 32;

class CListCtrlEx : public CWnd {
 public:
  // Empties the sort state shared by every list of the process.
  CListCtrlEx();
  // Empties the shared sort state and destroys the control.
  virtual ~CListCtrlEx();
  CListCtrlEx(const CListCtrlEx&) = delete;
  CListCtrlEx& operator=(const CListCtrlEx&) = delete;

  // Column 0 appends the attribute (16 ascending, 32 descending) after the others; any other
  // column stores it at that index, growing the attributes with zeros.
  void SetSortAttribute(int column, ULONG attribute);
  // Makes `direction` current and sorts by the column; the attributes stay.
  void DoSortFunc(int column, ULONG direction);
  // Reads the column's texts by item data and sorts the list with `compare`; returns the
  // list view's answer.
  int l_SortItems(PFNLVCOMPARE compare, ULONG column);
  // Draws one row.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  // `text` itself when its width and `offset` fit `columnWidth`, else its longest prefix of
  // whole characters followed by "..." that fits, or "..." alone. The result lives in a
  // shared buffer until the next call.
  static LPCSTR MakeShortString(HDC dc, LPCSTR text, int columnWidth, int offset);
  // Invalidates the focused row and, without LVS_SHOWSELALWAYS, every selected row; then
  // updates the window.
  void RepaintSelectedItems();
  void OnSetfocus(NMHDR* header, LRESULT* result);
  void OnKillfocus(NMHDR* header, LRESULT* result);
  // Switches the clicked column's attribute and sorts by it; a column without an attribute
  // does nothing.
  void OnColumnclick(NMHDR* header, LRESULT* result);
  // Takes the list's own WM_DRAWITEM and its NM_SETFOCUS, NM_KILLFOCUS and LVN_COLUMNCLICK
  // notifications; TRUE when the message was one of them.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  // The comparison of two rows by their sort texts in the current direction.
  static int CompareItems(LPARAM first, LPARAM second, LPARAM column);
};

// How a list shortens a cell text that does not fit `width` with `margin` beside it.
using CellShortener = std::string (*)(HDC dc, const std::string& text, int width, int margin);

// The row drawing and repainting of these lists, for other list classes that draw alike: one
// row of an owner-drawn report list (full-row band, cells shortened with "..." by `shorten`,
// MakeShortString when none is given; with `trimFirstColumn` the first column's leading
// blanks, which pad numbers for sorting, are not drawn), and the focused and selected rows
// repainted. Cell texts are read up to 511 bytes.
void DrawSortableListRow(HWND list, LPDRAWITEMSTRUCT draw, bool trimFirstColumn = false,
                         CellShortener shorten = nullptr);
void RepaintSelectedRows(HWND list);
// The text of a report list's cell, at most `limit` - 1 bytes.
std::string ListCellText(HWND list, int row, int column, int limit);
