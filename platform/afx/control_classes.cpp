#include "platform/afx/control_classes.h"

#include <string>

void CEdit::GetSel(int& start, int& end) const {
  DWORD a = 0, b = 0;
  SendMessage(EM_GETSEL, WPARAM(&a), LPARAM(&b));
  start = int(a);
  end = int(b);
}

void CListBox::GetText(int index, CString& text) const {
  int length = GetTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  GetText(index, text.GetBufferSetLength(length));
  text.ReleaseBuffer(length);
}

void CComboBox::GetLBText(int index, CString& text) const {
  int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  GetLBText(index, text.GetBufferSetLength(length));
  text.ReleaseBuffer(length);
}

namespace {

// Calls the owner-draw members of a control object for the messages its parent passes on.
template <class Control>
BOOL OwnerDraw(Control& control, UINT message, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM) {
    control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  } else if (message == WM_MEASUREITEM) {
    if constexpr (requires { control.MeasureItem(nullptr); }) {
      control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    } else {
      return FALSE;
    }
  } else {
    return FALSE;
  }
  *result = TRUE;
  return TRUE;
}

}  // namespace

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, lParam, result);
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, lParam, result);
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, lParam, result);
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, lParam, result);
}

int CListCtrl::InsertColumn(int index, LPCSTR heading, int format, int width, int subItem) {
  LVCOLUMNA column{LVCF_TEXT | LVCF_FMT, format, 0, const_cast<LPSTR>(heading), 0, subItem};
  if (width >= 0) {
    column.mask |= LVCF_WIDTH;
    column.cx = width;
  }
  if (subItem >= 0) column.mask |= LVCF_SUBITEM;
  return int(SendMessage(LVM_INSERTCOLUMNA, WPARAM(index), LPARAM(&column)));
}

int CListCtrl::InsertItem(int index, LPCSTR text) {
  LVITEMA item{LVIF_TEXT, index, 0, 0, 0, const_cast<LPSTR>(text), 0, 0, 0};
  return InsertItem(&item);
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCSTR text) {
  LVITEMA item{LVIF_TEXT, index, subItem, 0, 0, const_cast<LPSTR>(text), 0, 0, 0};
  return BOOL(SendMessage(LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&item)));
}

CString CListCtrl::GetItemText(int index, int subItem) const {
  std::string buffer(1024, '\0');
  LVITEMA item{LVIF_TEXT, index, subItem, 0, 0, buffer.data(), int(buffer.size()), 0, 0};
  int n = int(SendMessage(LVM_GETITEMTEXTA, WPARAM(index), LPARAM(&item)));
  return CString(buffer.data(), n);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  LVITEMA item{LVIF_PARAM, index, 0, 0, 0, nullptr, 0, 0, LPARAM(data)};
  return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEMA item{LVIF_PARAM, index, 0, 0, 0, nullptr, 0, 0, 0};
  return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEMA item{LVIF_STATE, index, 0, state, mask, nullptr, 0, 0, 0};
  return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), LPARAM(&item)));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (rect == nullptr) return FALSE;
  rect->left = LONG(code);
  return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(index), LPARAM(rect)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO hit{point, 0, -1, 0};
  int index = int(SendMessage(LVM_HITTEST, 0, LPARAM(&hit)));
  if (flags != nullptr) *flags = hit.flags;
  return index;
}
