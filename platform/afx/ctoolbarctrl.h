// CToolBarCtrl: the toolbar control's messages as members.
#pragma once

#include "platform/afx/cwnd.h"
#include "platform/ui/toolbar.h"

class CBitmap;

class CToolBarCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolBarCtrl)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(TOOLBARCLASSNAMEA, nullptr, style, rect, parent, id);
  }
  BOOL EnableButton(int id, BOOL enable = TRUE) { return BOOL(SendMessage(TB_ENABLEBUTTON, WPARAM(id), enable)); }
  BOOL CheckButton(int id, BOOL check = TRUE) { return BOOL(SendMessage(TB_CHECKBUTTON, WPARAM(id), check)); }
  BOOL PressButton(int id, BOOL press = TRUE) { return BOOL(SendMessage(TB_PRESSBUTTON, WPARAM(id), press)); }
  BOOL HideButton(int id, BOOL hide = TRUE) { return BOOL(SendMessage(TB_HIDEBUTTON, WPARAM(id), hide)); }
  BOOL Indeterminate(int id, BOOL on = TRUE) { return BOOL(SendMessage(TB_INDETERMINATE, WPARAM(id), on)); }
  BOOL IsButtonEnabled(int id) const { return BOOL(SendMessage(TB_ISBUTTONENABLED, WPARAM(id))); }
  BOOL IsButtonChecked(int id) const { return BOOL(SendMessage(TB_ISBUTTONCHECKED, WPARAM(id))); }
  BOOL IsButtonPressed(int id) const { return BOOL(SendMessage(TB_ISBUTTONPRESSED, WPARAM(id))); }
  BOOL IsButtonHidden(int id) const { return BOOL(SendMessage(TB_ISBUTTONHIDDEN, WPARAM(id))); }
  BOOL IsButtonIndeterminate(int id) const { return BOOL(SendMessage(TB_ISBUTTONINDETERMINATE, WPARAM(id))); }
  BOOL SetState(int id, UINT state) { return BOOL(SendMessage(TB_SETSTATE, WPARAM(id), LPARAM(state))); }
  // The TBSTATE_ bits, -1 for no such button.
  int GetState(int id) const { return int(SendMessage(TB_GETSTATE, WPARAM(id))); }
  // Adds the pictures of a bitmap; the index of the first, -1 on failure.
  int AddBitmap(int count, HBITMAP bitmap);
  int AddBitmap(int count, CBitmap* bitmap);
  BOOL AddButtons(int count, LPCTBBUTTON buttons) { return BOOL(SendMessage(TB_ADDBUTTONSA, WPARAM(count), LPARAM(buttons))); }
  BOOL InsertButton(int index, LPCTBBUTTON button) { return BOOL(SendMessage(TB_INSERTBUTTONA, WPARAM(index), LPARAM(button))); }
  BOOL DeleteButton(int index) { return BOOL(SendMessage(TB_DELETEBUTTON, WPARAM(index))); }
  BOOL GetButton(int index, LPTBBUTTON button) const { return BOOL(SendMessage(TB_GETBUTTON, WPARAM(index), LPARAM(button))); }
  int GetButtonCount() const { return int(SendMessage(TB_BUTTONCOUNT)); }
  UINT CommandToIndex(UINT id) const { return UINT(SendMessage(TB_COMMANDTOINDEX, id)); }
  BOOL GetItemRect(int index, LPRECT rect) const { return BOOL(SendMessage(TB_GETITEMRECT, WPARAM(index), LPARAM(rect))); }
  void SetButtonStructSize(int size) { SendMessage(TB_BUTTONSTRUCTSIZE, WPARAM(size)); }
  BOOL SetButtonSize(SIZE size) { return BOOL(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy))); }
  BOOL SetBitmapSize(SIZE size) { return BOOL(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy))); }
  CSize GetButtonSize() const {
    auto packed = DWORD(SendMessage(TB_GETBUTTONSIZE));
    return CSize(LOWORD(packed), HIWORD(packed));
  }
  void AutoSize() { SendMessage(TB_AUTOSIZE); }
  CWnd* GetToolTips() const { return FromHandle(HWND(SendMessage(TB_GETTOOLTIPS))); }
  void SetToolTips(CWnd* tooltip) { SendMessage(TB_SETTOOLTIPS, WPARAM(tooltip != nullptr ? tooltip->m_hWnd : 0)); }
  // Who hears the buttons' commands (TB_SETPARENT).
  void SetOwner(CWnd* owner) { SendMessage(TB_SETPARENT, WPARAM(owner != nullptr ? owner->m_hWnd : 0)); }
  BOOL SetCmdID(int index, UINT id) { return BOOL(SendMessage(TB_SETCMDID, WPARAM(index), LPARAM(id))); }
  BOOL ChangeBitmap(int id, int picture) { return BOOL(SendMessage(TB_CHANGEBITMAP, WPARAM(id), LPARAM(picture))); }
  int GetBitmap(int id) const { return int(SendMessage(TB_GETBITMAP, WPARAM(id))); }
  BOOL SetIndent(int indent) { return BOOL(SendMessage(TB_SETINDENT, WPARAM(indent))); }
};
