#include "platform/afx/ctreectrl.h"

#include <cstring>
#include <vector>

CImageList* CTreeCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(HIMAGELIST(SendMessage(TVM_GETIMAGELIST, WPARAM(which))));
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int which) {
  HIMAGELIST handle = images != nullptr ? images->m_hImageList : 0;
  return CImageList::FromHandle(HIMAGELIST(SendMessage(TVM_SETIMAGELIST, WPARAM(which), LPARAM(handle))));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  TVITEMA tv{};
  tv.mask = TVIF_CHILDREN;
  tv.hItem = item;
  return GetItem(&tv) && tv.cChildren != 0;
}

BOOL CTreeCtrl::SetItem(HTREEITEM item, UINT mask, LPCSTR text, int image, int selectedImage, UINT state,
                        UINT stateMask, LPARAM data) {
  TVITEMA tv{};
  tv.mask = mask;
  tv.hItem = item;
  tv.pszText = const_cast<LPSTR>(text);
  tv.iImage = image;
  tv.iSelectedImage = selectedImage;
  tv.state = state;
  tv.stateMask = stateMask;
  tv.lParam = data;
  return SetItem(&tv);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  // A copy cut short leaves at most one byte free (half a character is never copied).
  for (size_t size = 256;; size *= 2) {
    std::vector<char> buffer(size, '\0');
    TVITEMA tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer.data();
    tv.cchTextMax = int(size);
    if (!GetItem(&tv)) return CString();
    if (std::strlen(buffer.data()) + 2 < size) return CString(buffer.data());
  }
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEMA tv{};
  tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  tv.hItem = item;
  if (!GetItem(&tv)) return FALSE;
  image = tv.iImage;
  selectedImage = tv.iSelectedImage;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEMA tv{};
  tv.mask = TVIF_PARAM;
  tv.hItem = item;
  return GetItem(&tv) ? DWORD_PTR(tv.lParam) : 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (rect == nullptr) return FALSE;
  *reinterpret_cast<HTREEITEM*>(rect) = item;
  return BOOL(SendMessage(TVM_GETITEMRECT, WPARAM(textOnly), LPARAM(rect)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = after;
  insert.item.mask = mask;
  insert.item.pszText = const_cast<LPSTR>(text);
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  insert.item.state = state;
  insert.item.stateMask = stateMask;
  insert.item.lParam = data;
  return InsertItem(&insert);
}

CTreeCtrl::~CTreeCtrl() { m_labelEdit.m_hWnd = 0; }

CEdit* CTreeCtrl::LabelEdit(HWND edit) {
  // Not attached: the edit is the tree's, and goes when editing ends.
  m_labelEdit.m_hWnd = edit;
  return edit != 0 ? &m_labelEdit : nullptr;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
  return LabelEdit(HWND(SendMessage(TVM_EDITLABELA, 0, LPARAM(item))));
}

CEdit* CTreeCtrl::GetEditControl() { return LabelEdit(HWND(SendMessage(TVM_GETEDITCONTROL))); }

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO hit{};
  hit.pt = point;
  HTREEITEM item = HitTest(&hit);
  if (flags != nullptr) *flags = hit.flags;
  return item;
}
