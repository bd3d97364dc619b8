/*
 * Implements the control members that take more than one plain message. Most pack their arguments
 * into a list-view, tab, scroll or tool-tip structure and pass it to the control's window.
 * Owner-draw messages travel the other way: they reach OnChildNotify, and the OwnerDraw template
 * calls the object's drawing, measuring or deleting member. The tool-tip methods share ToolInfo,
 * so a tool is named the same way when it is added, changed, read or removed.
 */
#include "platform/afx/control_classes.h"

#include <algorithm>
#include <string>

void CEdit::GetSel(int& start, int& end) const {
  DWORD a = 0, b = 0;
  // The positions are fetched through pointers because the message's return value has only 16 bits
  // for each.
  SendMessage(EM_GETSEL, WPARAM(&a), LPARAM(&b));
  start = int(a);
  end = int(b);
}

void CListBox::GetText(int index, CString& text) const {
  // A negative length means there is no such item; the text is then emptied, so no old value is
  // left in it.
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
  // The buffer is sized from the length just read, and ReleaseBuffer is given that same length
  // rather than searching for the NUL.
  GetLBText(index, text.GetBufferSetLength(length));
  text.ReleaseBuffer(length);
}

namespace {

// Calls the owner-draw members of a control object for the messages its parent passes on.
// Others go to the reflected handlers.
template <class Control>
BOOL OwnerDraw(Control& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM) {
    control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  } else if (message == WM_MEASUREITEM) {
    // Decided at compile time: a control class without MeasureItem still compiles, and the message
    // is reported as not handled.
    if constexpr (requires { control.MeasureItem(nullptr); }) {
      control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    } else {
      return FALSE;
    }
  } else if (message == WM_DELETEITEM) {
    // The typed null asks for a DeleteItem that takes the structure; one that takes an item index
    // does not count.
    if constexpr (requires { control.DeleteItem(LPDELETEITEMSTRUCT(nullptr)); }) {
      control.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
    } else {
      return FALSE;
    }
  } else {
    // The CWnd:: prefix turns off virtual dispatch. A plain call would come back to the control's
    // own OnChildNotify and from there to this function without end.
    return control.CWnd::OnChildNotify(message, wParam, lParam, result);
  }
  *result = TRUE;
  return TRUE;
}

}  // namespace

// The template is made for CButton itself, so its compile-time tests see CButton's members and not
// those added by a derived class.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, wParam, lParam, result);
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, wParam, lParam, result);
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, wParam, lParam, result);
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return OwnerDraw(*this, message, wParam, lParam, result);
}

int CListCtrl::InsertColumn(int index, LPCSTR heading, int format, int width, int subItem) {
  // Only fields named in the mask are used: a width of -1 leaves LVCF_WIDTH out, and the 0 in cx
  // is ignored. The const_cast is needed because the structure also serves for reading; an insert
  // does not write to the heading.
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
  // Text longer than 1023 bytes is cut, as the last byte is for the NUL. The string is then made
  // from the count the control returns, not from the whole buffer.
  std::string buffer(1024, '\0');
  LVITEMA item{LVIF_TEXT, index, subItem, 0, 0, buffer.data(), int(buffer.size()), 0, 0};
  int n = int(SendMessage(LVM_GETITEMTEXTA, WPARAM(index), LPARAM(&item)));
  return CString(buffer.data(), n);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  // With LVIF_PARAM alone in the mask, the item's text, image and state are left as they are.
  LVITEMA item{LVIF_PARAM, index, 0, 0, 0, nullptr, 0, 0, LPARAM(data)};
  return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEMA item{LVIF_PARAM, index, 0, 0, 0, nullptr, 0, 0, 0};
  // A failed read also gives 0, so the caller cannot tell it from a stored 0.
  return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  // `mask` picks the bits to change and `state` gives their values: state 0 with mask
  // LVIS_SELECTED deselects the item and leaves its focus alone.
  LVITEMA item{LVIF_STATE, index, 0, state, mask, nullptr, 0, 0, 0};
  return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), LPARAM(&item)));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (rect == nullptr) return FALSE;
  // The message reads the wanted part of the item (an LVIR_ code) from `left` and then overwrites
  // the whole rectangle.
  rect->left = LONG(code);
  return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(index), LPARAM(rect)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO hit{point, 0, -1, 0};
  // The index is -1 when the point is on no item; `flags` then tells where it lies.
  int index = int(SendMessage(LVM_HITTEST, 0, LPARAM(&hit)));
  if (flags != nullptr) *flags = hit.flags;
  return index;
}

LONG CTabCtrl::InsertItem(UINT mask, int index, LPCSTR text, int image, LPARAM data) {
  TCITEMA item{mask, 0, 0, const_cast<LPSTR>(text), 0, image, data};
  return InsertItem(index, &item);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  DWORD range = GetRange();
  // The upper limit is in the low word and the lower in the high word. The SHORT casts bring back
  // the sign: 0xFF9C0064 gives upper 100 and lower -100.
  upper = SHORT(LOWORD(range));
  lower = SHORT(HIWORD(range));
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) {
  if (info == nullptr) return FALSE;
  info->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
  // The system call returns the scroll position, which may well be 0, so it is not used as a sign
  // of success.
  return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const {
  if (info == nullptr) return FALSE;
  info->cbSize = sizeof(SCROLLINFO);
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}

int CScrollBar::GetScrollLimit() const {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  if (!::GetScrollInfo(m_hWnd, SB_CTL, &info)) return 0;
  // The highest position the thumb can reach: range 0 to 99 with page 10 gives 99 - 9 = 90. Page 0
  // takes nothing off, and a page larger than the range gives nMin.
  return std::max(info.nMin, info.nMax - std::max(int(info.nPage) - 1, 0));
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                  parent != nullptr ? parent->m_hWnd : 0, 0);
}

TOOLINFOA CToolTipCtrl::ToolInfo(CWnd* window, UINT_PTR id) {
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  HWND hwnd = window != nullptr ? window->m_hWnd : 0;
  // Id 0 makes the whole window the tool: uId is then its handle, and hwnd its parent or, without
  // one, the window itself. Another id names an area inside the window.
  if (id == 0) {
    HWND parent = ::GetParent(hwnd);
    info.hwnd = parent != 0 ? parent : hwnd;
    info.uId = UINT_PTR(hwnd);
    info.uFlags = TTF_IDISHWND;
  } else {
    info.hwnd = hwnd;
    info.uId = id;
  }
  return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, LPCRECT rect, UINT_PTR id) {
  if (window == nullptr) return FALSE;
  TOOLINFOA info = ToolInfo(window, id);
  // Lets the tool tip watch the window's mouse messages itself, so the program need not relay
  // them.
  info.uFlags |= TTF_SUBCLASS;
  info.lpszText = const_cast<LPSTR>(text);
  if (rect != nullptr) info.rect = *rect;
  return BOOL(SendMessage(TTM_ADDTOOLA, 0, LPARAM(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) {
  // The control finds a tool by hwnd and uId, so the window and id must be those given to AddTool.
  TOOLINFOA info = ToolInfo(window, id);
  SendMessage(TTM_DELTOOLA, 0, LPARAM(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id) {
  TOOLINFOA info = ToolInfo(window, id);
  info.lpszText = const_cast<LPSTR>(text);
  SendMessage(TTM_UPDATETIPTEXTA, 0, LPARAM(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR id) const {
  // Zeroed, so if the control writes nothing the caller gets an empty text.
  char buffer[1024] = {};
  TOOLINFOA info = ToolInfo(window, id);
  info.lpszText = buffer;
  SendMessage(TTM_GETTEXTA, sizeof buffer, LPARAM(&info));
  text = buffer;
}
