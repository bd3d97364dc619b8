// CTreeCtrl: the class library's tree control, thin members over the tree view's messages.
// A derived class hears the tree's notifications through ON_NOTIFY_REFLECT.
#pragma once

#include "platform/afx/cimagelist.h"
#include "platform/afx/control_classes.h"
#include "platform/ui/tree_view.h"

class CTreeCtrl : public CWnd {
 public:
  CTreeCtrl() = default;
  ~CTreeCtrl() override;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TREEVIEWA, "", style, rect, parent, id);
  }

  UINT GetCount() const { return UINT(SendMessage(TVM_GETCOUNT)); }
  UINT GetVisibleCount() const { return UINT(SendMessage(TVM_GETVISIBLECOUNT)); }
  UINT GetIndent() const { return UINT(SendMessage(TVM_GETINDENT)); }
  void SetIndent(UINT indent) { SendMessage(TVM_SETINDENT, indent); }
  // The list held for TVSIL_NORMAL or TVSIL_STATE, null when no CImageList holds it.
  CImageList* GetImageList(int which) const;
  // Gives the tree a list (null: none); returns the one it had, as GetImageList does.
  CImageList* SetImageList(CImageList* images, int which);
  int GetItemHeight() const { return int(SendMessage(TVM_GETITEMHEIGHT)); }
  int SetItemHeight(int height) { return int(SendMessage(TVM_SETITEMHEIGHT, WPARAM(height))); }
  COLORREF GetBkColor() const { return COLORREF(SendMessage(TVM_GETBKCOLOR)); }
  COLORREF SetBkColor(COLORREF color) { return COLORREF(SendMessage(TVM_SETBKCOLOR, 0, LPARAM(color))); }
  COLORREF GetTextColor() const { return COLORREF(SendMessage(TVM_GETTEXTCOLOR)); }
  COLORREF SetTextColor(COLORREF color) { return COLORREF(SendMessage(TVM_SETTEXTCOLOR, 0, LPARAM(color))); }

  // Moving through the tree (TVGN_ codes).
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
    return HTREEITEM(SendMessage(TVM_GETNEXTITEM, code, LPARAM(item)));
  }
  HTREEITEM GetRootItem() const { return GetNextItem(0, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(0, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetLastVisibleItem() const { return GetNextItem(0, TVGN_LASTVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(0, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(0, TVGN_DROPHILITE); }
  BOOL ItemHasChildren(HTREEITEM item) const;

  // Items.
  BOOL GetItem(TVITEMA* item) const { return BOOL(SendMessage(TVM_GETITEMA, 0, LPARAM(item))); }
  BOOL SetItem(TVITEMA* item) { return BOOL(SendMessage(TVM_SETITEMA, 0, LPARAM(item))); }
  BOOL SetItem(HTREEITEM item, UINT mask, LPCSTR text, int image, int selectedImage, UINT state,
               UINT stateMask, LPARAM data);
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCSTR text) { return SetItem(item, TVIF_TEXT, text, 0, 0, 0, 0, 0); }
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage) {
    return SetItem(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, image, selectedImage, 0, 0, 0);
  }
  UINT GetItemState(HTREEITEM item, UINT mask) const { return UINT(SendMessage(TVM_GETITEMSTATE, WPARAM(item), LPARAM(mask))); }
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask) { return SetItem(item, TVIF_STATE, nullptr, 0, 0, state, mask, 0); }
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data) { return SetItem(item, TVIF_PARAM, nullptr, 0, 0, 0, 0, LPARAM(data)); }
  // The item's whole row, or with `textOnly` its label; FALSE when a closed parent hides it.
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;

  HTREEITEM InsertItem(const TVINSERTSTRUCTA* insert) { return HTREEITEM(SendMessage(TVM_INSERTITEMA, 0, LPARAM(insert))); }
  HTREEITEM InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                       LPARAM data, HTREEITEM parent, HTREEITEM after);
  HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
  }
  HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
  }
  BOOL DeleteItem(HTREEITEM item) { return BOOL(SendMessage(TVM_DELETEITEM, 0, LPARAM(item))); }
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  BOOL Expand(HTREEITEM item, UINT code) { return BOOL(SendMessage(TVM_EXPAND, code, LPARAM(item))); }
  BOOL EnsureVisible(HTREEITEM item) { return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, LPARAM(item))); }

  // Selection (TVGN_CARET, TVGN_DROPHILITE, TVGN_FIRSTVISIBLE).
  BOOL Select(HTREEITEM item, UINT code) { return BOOL(SendMessage(TVM_SELECTITEM, code, LPARAM(item))); }
  BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
  BOOL SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }
  BOOL SelectSetFirstVisible(HTREEITEM item) { return Select(item, TVGN_FIRSTVISIBLE); }

  // Label editing: the edit control, as an object of this tree, null when none is shown.
  CEdit* EditLabel(HTREEITEM item);
  CEdit* GetEditControl();
  BOOL EndEditLabelNow(BOOL cancel) { return BOOL(SendMessage(TVM_ENDEDITLABELNOW, WPARAM(cancel))); }

  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  HTREEITEM HitTest(TVHITTESTINFO* hit) const { return HTREEITEM(SendMessage(TVM_HITTEST, 0, LPARAM(hit))); }

 private:
  // The object over the edit control of a label being edited.
  CEdit* LabelEdit(HWND edit);
  CEdit m_labelEdit;
};
