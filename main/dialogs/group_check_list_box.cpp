/*
 * Draws the picker's rows by hand and reports clicks on them. The shown flag in a row's item data
 * chooses the check mark, so the owner changes that data and invalidates the row to update it. A
 * press goes to the callback alone; selecting and toggling are left to the owner.
 */
#include "main/dialogs/group_check_list_box.h"

#include "main/resource_ids.h"

namespace {

constexpr int kRowHeight = 16;
constexpr int kCheckSize = 11;
constexpr int kCheckOffX = 3;
// Both marks share one bitmap, 19 - 3 = 16 pixels apart.
constexpr int kCheckOnX = 19;
constexpr int kCheckY = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CGroupCheckListBox, CListBox)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CGroupCheckListBox::LoadCheckPictures() {
  LPCSTR name = MAKEINTRESOURCEA(int(IDB_GROUP_CHECKS));
  m_checks.Attach(::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name));
}

void CGroupCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = kRowHeight; }

void CGroupCheckListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  // Windows sends -1 when an empty list has to show the focus.
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect row(item->rcItem);
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(row, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  COLORREF previousText = dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  int previousMode = dc->SetBkMode(TRANSPARENT);
  if (item->itemState & ODS_FOCUS) dc->DrawFocusRect(row);

  // Without the bitmap the row is still drawn, just with no mark.
  if (m_checks.m_hObject != 0) {
    CDC source;
    source.CreateCompatibleDC(dc);
    HGDIOBJ previous = ::SelectObject(source.m_hDC, m_checks.m_hObject);
    int x = RowShown(item->itemData) ? kCheckOnX : kCheckOffX;
    dc->BitBlt(row.left + 2, row.top + 2, kCheckSize, kCheckSize, &source, x, kCheckY, SRCCOPY);
    ::SelectObject(source.m_hDC, previous);
  }

  CString name;
  GetText(int(item->itemID), name);
  // Row height 16 plus 3 starts the name 19 pixels in, clear of the mark.
  CRect text(row.left + row.Height() + 3, row.top, row.right, row.bottom);
  dc->DrawText(name, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  dc->SetBkMode(previousMode);
  dc->SetTextColor(previousText);
}

// The base handling is not called, so the list box does not select by itself.
void CGroupCheckListBox::OnLButtonDown(UINT, CPoint point) {
  int count = GetCount();
  for (int row = GetTopIndex(); row >= 0 && row < count; ++row) {
    RECT rect;
    if (GetItemRect(row, &rect) == LB_ERR || rect.top > point.y) break;
    if (point.y < rect.bottom) {
      if (m_rowClick) m_rowClick(row);
      return;
    }
  }
}
