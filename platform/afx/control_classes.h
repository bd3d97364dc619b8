// The class library's control classes: thin objects over the standard controls' messages.
// Owner-drawn list and combo boxes call DrawItem and MeasureItem of their own object when
// their parent passes the messages on (OnChildNotify), as notifications reach the reflected
// handlers of a control's own class (ON_NOTIFY_REFLECT).
#pragma once

#include "platform/afx/cwnd.h"
#include "platform/ui/list_view.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/up_down.h"

// Both image calls pass 0 as the image type, which is IMAGE_BITMAP, so icons and cursors can't be
// set or read through this class.
class CStatic : public CWnd {
 public:
  // The default id 0xFFFF is -1 in 16 bits, the customary id of statics that no one looks up. Give
  // a distinct id to any static that GetDlgItem must find.
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
    return CWnd::Create("Static", text, style, rect, parent, id);
  }
  // Returns the bitmap set before, or null. The control takes no ownership: the caller keeps the
  // new bitmap alive while it is shown and deletes the old one itself.
  HBITMAP SetBitmap(HBITMAP bitmap) { return HBITMAP(SendMessage(STM_SETIMAGE, 0, LPARAM(bitmap))); }
  HBITMAP GetBitmap() const { return HBITMAP(SendMessage(STM_GETIMAGE, 0, 0)); }
};

class CButton : public CWnd {
 public:
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", text, style, rect, parent, id);
  }
  // 0 is unchecked, 1 checked and 2 the indeterminate state of a three-state button.
  int GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
  // Several facts share the result: the check state in the low two bits, 4 for pushed, 8 for
  // focus. A checked button with the focus gives 9, so test with a mask and not for equality.
  UINT GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
  // Changes the pushed look alone; the parent gets no BN_CLICKED for it.
  void SetState(BOOL pushed) { SendMessage(BM_SETSTATE, WPARAM(pushed)); }
  // The low word of a window's style belongs to its class. It holds the button's type along with
  // flags such as BS_LEFTTEXT, so mask the type out before comparing it.
  UINT GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  // An owner-drawn button's painting, called for WM_DRAWITEM.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", "", style, rect, parent, id);
  }
  // The limit holds for what the user types or pastes; text set by the program may be longer, and
  // is not cut. Zero asks for the control's largest limit.
  void SetLimitText(UINT bytes) { SendMessage(EM_LIMITTEXT, bytes); }
  void LimitText(int bytes = 0) { SendMessage(EM_LIMITTEXT, WPARAM(bytes)); }
  UINT GetLimitText() const { return UINT(SendMessage(EM_GETLIMITTEXT)); }
  // The end is the position after the last character selected. (0, -1) selects the whole text, and
  // a start of -1 removes the selection.
  void SetSel(int start, int end, BOOL noScroll = FALSE) { SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end)); (void)noScroll; }
  void GetSel(int& start, int& end) const;
  // Packs the start in the low word and the end in the high word: a selection from 3 to 7 gives
  // 0x00070003. Positions above 65535 don't fit, so long texts need the overload with references.
  DWORD GetSel() const { return DWORD(SendMessage(EM_GETSEL)); }
  // With nothing selected the text goes in at the caret. Unless canUndo is TRUE, the user can't
  // undo the replacement.
  void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, WPARAM(canUndo), LPARAM(text)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
  // The control raises this flag when the user edits, and setting the whole text clears it. Call
  // SetModify(FALSE) after a save to detect later edits.
  BOOL GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }
  int GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
  // Gives the character index at which a line starts; -1 means the line with the caret. A line
  // past the end gives -1, which should be checked before it is used as a position.
  int LineIndex(int line = -1) const { return int(SendMessage(EM_LINEINDEX, WPARAM(line))); }
  int LineLength(int index = -1) const { return int(SendMessage(EM_LINELENGTH, WPARAM(index))); }
  int LineFromChar(int index = -1) const { return int(SendMessage(EM_LINEFROMCHAR, WPARAM(index))); }
  BOOL Undo() { return BOOL(SendMessage(EM_UNDO)); }
  // Deletes the selection only, without using the clipboard; it doesn't empty the control.
  void Clear() { SendMessage(WM_CLEAR); }
  void Cut() { SendMessage(WM_CUT); }
  void Copy() { SendMessage(WM_COPY); }
  void Paste() { SendMessage(WM_PASTE); }
};

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", "", style, rect, parent, id);
  }
  // In a sorted list the line lands at its sorted place, so use the returned index for SetItemData
  // instead of assuming the end. Failures are negative: LB_ERR, or LB_ERRSPACE when memory runs
  // out.
  int AddString(LPCSTR text) { return int(SendMessage(LB_ADDSTRING, 0, LPARAM(text))); }
  // Puts the line exactly at the index, even in a sorted list; -1 appends it.
  int InsertString(int index, LPCSTR text) { return int(SendMessage(LB_INSERTSTRING, WPARAM(index), LPARAM(text))); }
  // Returns how many lines remain. Later lines move up by one, so a loop that deletes several
  // should run from the highest index down.
  int DeleteString(UINT index) { return int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
  // LB_ERR (-1) when nothing is selected. This is for single-selection lists; with multiple
  // selection use GetSelCount and GetSelItems.
  int GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
  // An index of -1 clears the selection and returns LB_ERR even though it worked. No LBN_SELCHANGE
  // is sent, so the caller must update whatever depends on the selection.
  int SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
  int GetSel(int index) const { return int(SendMessage(LB_GETSEL, WPARAM(index))); }
  // For multiple-selection lists. The message takes the flag first and the index second, the
  // reverse of this method's order; an index of -1 applies the flag to every line.
  int SetSel(int index, BOOL select = TRUE) { return int(SendMessage(LB_SETSEL, WPARAM(select), LPARAM(index))); }
  int GetSelCount() const { return int(SendMessage(LB_GETSELCOUNT)); }
  // `count` is the room in `items`, and the result is how many indexes were written. A
  // single-selection list returns LB_ERR.
  int GetSelItems(int count, LPINT items) const { return int(SendMessage(LB_GETSELITEMS, WPARAM(count), LPARAM(items))); }
  // The control is told no buffer size, so the buffer must hold GetTextLen(index) + 1 characters,
  // the last for the terminating null.
  int GetText(int index, LPSTR buffer) const { return int(SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(buffer))); }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(index))); }
  // A bad index returns LB_ERR, which looks the same as stored data of -1; check the index first
  // where that value is possible.
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(SendMessage(LB_GETITEMDATA, WPARAM(index))); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  // Matches the beginning of a line without regard to case. The search starts after `start` and
  // wraps round: in ten lines, 4 tries 5 to 9 and then 0 to 4. Pass -1 to search from the top.
  int FindString(int start, LPCSTR text) const { return int(SendMessage(LB_FINDSTRING, WPARAM(start), LPARAM(text))); }
  int FindStringExact(int start, LPCSTR text) const { return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(start), LPARAM(text))); }
  int SelectString(int start, LPCSTR text) { return int(SendMessage(LB_SELECTSTRING, WPARAM(start), LPARAM(text))); }
  int GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return int(SendMessage(LB_SETTOPINDEX, WPARAM(index))); }
  int GetItemRect(int index, LPRECT rect) const { return int(SendMessage(LB_GETITEMRECT, WPARAM(index), LPARAM(rect))); }
  int GetItemHeight(int index) const { return int(SendMessage(LB_GETITEMHEIGHT, WPARAM(index))); }
  // The height applies to all lines, with index 0, unless the list has LBS_OWNERDRAWVARIABLE, when
  // it is set line by line.
  int SetItemHeight(int index, UINT height) { return int(SendMessage(LB_SETITEMHEIGHT, WPARAM(index), LPARAM(height))); }
  int GetCaretIndex() const { return int(SendMessage(LB_GETCARETINDEX)); }
  // The base draws nothing, so a list with an owner-draw style needs an override. It is called
  // once per line and change, with itemAction and itemState telling what to paint; itemID is -1
  // for an empty list.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  // An override stores the height in itemHeight. With a fixed owner-draw style the question comes
  // once, while the list is being created, so the object must be attached by then to answer it.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  // A line with item data goes (removed, emptied or destroyed): free what the data holds.
  virtual void DeleteItem(LPDELETEITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
  }
  // As in a list box, sorting decides where the string lands, so take the index from the result.
  int AddString(LPCSTR text) { return int(SendMessage(CB_ADDSTRING, 0, LPARAM(text))); }
  int InsertString(int index, LPCSTR text) { return int(SendMessage(CB_INSERTSTRING, WPARAM(index), LPARAM(text))); }
  // Returns the number of strings left; those after the deleted one move down an index.
  int DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
  // CB_ERR (-1) when no list entry is selected, which is also the case while the user has typed
  // text of their own into the edit field.
  int GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
  // Also puts the entry's text in the edit field; -1 clears both. The parent gets no CBN_SELCHANGE
  // for a selection made this way.
  int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
  // The buffer needs GetLBTextLen(index) + 1 characters, as its size isn't passed.
  int GetLBText(int index, LPSTR buffer) const { return int(SendMessage(CB_GETLBTEXT, WPARAM(index), LPARAM(buffer))); }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const { return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index))); }
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(index))); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  int FindString(int start, LPCSTR text) const { return int(SendMessage(CB_FINDSTRING, WPARAM(start), LPARAM(text))); }
  int FindStringExact(int start, LPCSTR text) const { return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(start), LPARAM(text))); }
  int SelectString(int start, LPCSTR text) { return int(SendMessage(CB_SELECTSTRING, WPARAM(start), LPARAM(text))); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, WPARAM(show)); }
  BOOL GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
  // Limits typing in the edit field, not the strings added to the list or text set by the program.
  BOOL LimitText(int bytes) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(bytes))); }
  // Index -1 means the selection field; 0 or more means the entries of the list. SetItemHeight
  // reads its index the same way.
  int GetItemHeight(int index) const { return int(SendMessage(CB_GETITEMHEIGHT, WPARAM(index))); }
  int SetItemHeight(int index, UINT height) { return int(SendMessage(CB_SETITEMHEIGHT, WPARAM(index), LPARAM(height))); }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEWA, "", style, rect, parent, id);
  }
  int InsertColumn(int index, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int index) { return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(index))); }
  int GetColumnWidth(int index) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(index))); }
  // The width travels in 16 bits, so 70000 would arrive as 4464. The special values LVSCW_AUTOSIZE
  // (-1) and LVSCW_AUTOSIZE_USEHEADER (-2) fit and size the column by its contents or its heading.
  BOOL SetColumnWidth(int index, int width) { return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(index), MAKELPARAM(width, 0))); }
  int InsertItem(int index, LPCSTR text);
  // Inserts a row, so iSubItem must be 0; the other columns are filled afterwards with SetItemText
  // or SetItem. Use the returned index, as a sorting style may place the row elsewhere.
  int InsertItem(const LVITEMA* item) { return int(SendMessage(LVM_INSERTITEMA, 0, LPARAM(item))); }
  BOOL SetItemText(int index, int subItem, LPCSTR text);
  CString GetItemText(int index, int subItem) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  BOOL SetItemState(int index, UINT state, UINT mask);
  // Only the bits named in `mask` are meaningful in the result, so pass each state that is to be
  // tested.
  UINT GetItemState(int index, UINT mask) const { return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(index), LPARAM(mask))); }
  // The caller fills in mask, iItem and iSubItem first. To read text, pszText and cchTextMax must
  // also describe a buffer.
  BOOL GetItem(LVITEMA* item) const { return BOOL(SendMessage(LVM_GETITEMA, 0, LPARAM(item))); }
  BOOL SetItem(const LVITEMA* item) { return BOOL(SendMessage(LVM_SETITEMA, 0, LPARAM(item))); }
  BOOL DeleteItem(int index) { return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
  int GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
  // The search leaves out `start` itself. Begin with -1 and pass each result back in, with
  // LVNI_SELECTED for instance, until -1 comes back.
  int GetNextItem(int start, int flags) const { return int(SendMessage(LVM_GETNEXTITEM, WPARAM(start), MAKELPARAM(flags, 0))); }
  UINT GetSelectedCount() const { return UINT(SendMessage(LVM_GETSELECTEDCOUNT)); }
  // With -1 the search includes the first row; any other start is itself left out.
  int FindItem(const LVFINDINFOA* find, int start = -1) const { return int(SendMessage(LVM_FINDITEMA, WPARAM(start), LPARAM(find))); }
  // `compare` gets the item data of two rows, not their indexes, with `data` as its third
  // argument. Each row therefore needs useful item data before sorting, and indexes kept from
  // before the sort no longer name the same rows.
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data) { return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(data), LPARAM(compare))); }
  // With partialOk TRUE a row that is partly in view counts as visible and nothing scrolls.
  BOOL EnsureVisible(int index, BOOL partialOk) { return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(index), partialOk)); }
  BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int GetTopIndex() const { return int(SendMessage(LVM_GETTOPINDEX)); }
  // Counts fully visible rows in list and report view; in the icon views it gives the total number
  // of items.
  int GetCountPerPage() const { return int(SendMessage(LVM_GETCOUNTPERPAGE)); }
  // The zero first argument means no mask, so `style` replaces the whole extended set. To add one
  // style, combine it with GetExtendedStyle(). Returns the previous set.
  DWORD SetExtendedStyle(DWORD style) { return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(style))); }
  DWORD GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
  }
  // Both limits share one 32-bit argument, the low limit in its low word, so each has 16 bits.
  // SetRange32 takes larger ones.
  void SetRange(short low, short high) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(low, high)); }
  void SetRange32(int low, int high) { SendMessage(PBM_SETRANGE32, WPARAM(low), LPARAM(high)); }
  // Returns the previous position, as OffsetPos and StepIt do, not the new one.
  int SetPos(int position) { return int(SendMessage(PBM_SETPOS, WPARAM(position))); }
  int GetPos() const { return int(SendMessage(PBM_GETPOS)); }
  int OffsetPos(int delta) { return int(SendMessage(PBM_DELTAPOS, WPARAM(delta))); }
  int SetStep(int step) { return int(SendMessage(PBM_SETSTEP, WPARAM(step))); }
  // Advances by the amount given to SetStep, 10 if none was set. Passing the maximum starts the
  // bar over from the beginning instead of stopping there.
  int StepIt() { return int(SendMessage(PBM_STEPIT)); }
};

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROLA, "", style, rect, parent, id);
  }
  // The item's mask says which of its fields count. Returns the new tab's index, or -1 on failure.
  LONG InsertItem(int index, TCITEMA* item) { return LONG(SendMessage(TCM_INSERTITEMA, WPARAM(index), LPARAM(item))); }
  // The mask names the text alone, so the zeros for image and data are only fillers. The next
  // overload adds the image bit, because image 0 is a real index in the image list.
  LONG InsertItem(int index, LPCSTR text) { return InsertItem(TCIF_TEXT, index, text, 0, 0); }
  LONG InsertItem(int index, LPCSTR text, int image) { return InsertItem(TCIF_TEXT | TCIF_IMAGE, index, text, image, 0); }
  LONG InsertItem(UINT mask, int index, LPCSTR text, int image, LPARAM data);
  BOOL DeleteItem(int index) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
  int GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
  int GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
  // Selects without notifying; returns the previous selection, -1 for none or a bad index.
  int SetCurSel(int index) { return int(SendMessage(TCM_SETCURSEL, WPARAM(index))); }
  // The tab with the focus can differ from the selected one when the control has the TCS_BUTTONS
  // style.
  int GetCurFocus() const { return int(SendMessage(TCM_GETCURFOCUS)); }
  // Set the mask before the call, and for text also pszText and cchTextMax.
  BOOL GetItem(int index, TCITEMA* item) const { return BOOL(SendMessage(TCM_GETITEMA, WPARAM(index), LPARAM(item))); }
  BOOL SetItem(int index, TCITEMA* item) { return BOOL(SendMessage(TCM_SETITEMA, WPARAM(index), LPARAM(item))); }
  BOOL GetItemRect(int index, LPRECT rect) const { return BOOL(SendMessage(TCM_GETITEMRECT, WPARAM(index), LPARAM(rect))); }
  // `larger` FALSE: the page area of a control's rectangle; TRUE: the control around a page area.
  void AdjustRect(BOOL larger, LPRECT rect) { SendMessage(TCM_ADJUSTRECT, WPARAM(larger), LPARAM(rect)); }
  // The caller sets hit->pt in client coordinates; the control fills in the flags. Returns -1 when
  // the point is on no tab.
  int HitTest(TCHITTESTINFO* hit) const { return int(SendMessage(TCM_HITTEST, 0, LPARAM(hit))); }
  int GetRowCount() const { return int(SendMessage(TCM_GETROWCOUNT)); }
  HIMAGELIST GetImageList() const { return HIMAGELIST(SendMessage(TCM_GETIMAGELIST)); }
  // Returns the list used before. Destroying the tab control doesn't destroy its image list, so
  // the caller still owns both.
  HIMAGELIST SetImageList(HIMAGELIST images) { return HIMAGELIST(SendMessage(TCM_SETIMAGELIST, 0, LPARAM(images))); }
};

class CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(UPDOWN_CLASSA, "", style, rect, parent, id);
  }
  // The message wants the maximum in the low word, hence the swapped order: SetRange(0, 100) sends
  // 0x00000064. Limits beyond 16 bits need SetRange32.
  void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(lower), LPARAM(upper)); }
  // The range as UDM_GETRANGE gives it: the maximum in the low word, the minimum in the high.
  DWORD GetRange() const { return DWORD(SendMessage(UDM_GETRANGE)); }
  void GetRange(int& lower, int& upper) const;
  // The control writes through the addresses of the caller's two variables, so nothing is packed
  // into words and negative limits keep their sign.
  void GetRange32(int& lower, int& upper) const { SendMessage(UDM_GETRANGE32, WPARAM(&lower), LPARAM(&upper)); }
  // Returns the previous position.
  int SetPos(int position) { return int(SHORT(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(position, 0))))); }
  // The position in the low word; the high word is nonzero when the buddy's text is no position.
  int GetPos() const { return int(SendMessage(UDM_GETPOS)); }
  // Carries all 32 bits, unlike SetPos, and returns the previous position.
  int SetPos32(int position) { return int(SendMessage(UDM_SETPOS32, 0, LPARAM(position))); }
  // `error` receives nonzero when the position couldn't be read, for example from a buddy whose
  // text is no number; pass null to do without that answer.
  int GetPos32(LPBOOL error = nullptr) const { return int(SendMessage(UDM_GETPOS32, 0, LPARAM(error))); }
  // A null buddy sends a zero handle, which detaches the current one. Returns the previous buddy.
  CWnd* SetBuddy(CWnd* buddy) { return FromHandle(HWND(SendMessage(UDM_SETBUDDY, WPARAM(buddy != nullptr ? buddy->m_hWnd : 0)))); }
  CWnd* GetBuddy() const { return FromHandle(HWND(SendMessage(UDM_GETBUDDY))); }
  // `count` is the number of entries in `accel`, which should be in ascending order of nSec, the
  // seconds an arrow is held before that step applies.
  BOOL SetAccel(int count, UDACCEL* accel) { return BOOL(SendMessage(UDM_SETACCEL, WPARAM(count), LPARAM(accel))); }
  UINT GetAccel(int count, UDACCEL* accel) const { return UINT(SendMessage(UDM_GETACCEL, WPARAM(count), LPARAM(accel))); }
};

// SB_CTL makes each call act on this window as the scroll bar, not on a bar in another window's
// frame. The leading :: is needed: without it the name would find the member function itself and
// not the system call.
class CScrollBar : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_SCROLLBARA, "", style, rect, parent, id);
  }
  int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
  // Moves the thumb and returns the old position. It sends no scroll message, so the owner must
  // scroll its contents itself.
  int SetScrollPos(int position, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, position, redraw); }
  void GetScrollRange(LPINT minimum, LPINT maximum) const { ::GetScrollRange(m_hWnd, SB_CTL, minimum, maximum); }
  void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE) { ::SetScrollRange(m_hWnd, SB_CTL, minimum, maximum, redraw); }
  void ShowScrollBar(BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, show); }
  // ESB_ENABLE_BOTH enables both arrows; the other ESB_ values name the arrows to disable.
  BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH) { return ::EnableScrollBar(m_hWnd, SB_CTL, arrows); }
  BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
  // Fills what `mask` names.
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  // The greatest position: the maximum less the page, less one.
  int GetScrollLimit() const;
};

// Tools are named as the class library names them: a window alone (id 0) is a whole-window
// tool held by its parent; a window and an id name a rectangle of that window. Every tool
// hears the mouse through its window (TTF_SUBCLASS).
class CToolTipCtrl : public CWnd {
 public:
  BOOL Create(CWnd* parent, DWORD style = 0);
  // With the default text the tooltip holds no string and asks for one by notification each time
  // it needs it. A null `rect` matters only for a tool with an id, whose area it gives.
  BOOL AddTool(CWnd* window, LPCSTR text = LPSTR_TEXTCALLBACKA, LPCRECT rect = nullptr, UINT_PTR id = 0);
  // Window and id together identify the tool, so pass the same pair that was given to AddTool.
  void DelTool(CWnd* window, UINT_PTR id = 0);
  void UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id = 0);
  void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, WPARAM(active)); }
  void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, LPARAM(msg)); }
  void Pop() { SendMessage(TTM_POP); }
  void Popup() { SendMessage(TTM_POPUP); }
  int GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
  // The text of a tool (empty for one that asks its window).
  void GetText(CString& text, CWnd* window, UINT_PTR id = 0) const;
  // TTDT_AUTOMATIC derives all three delays from one number: 500 gives 500 ms before a tip
  // appears, 5000 ms on screen and 100 ms between neighbouring tools.
  void SetDelayTime(UINT milliseconds) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(milliseconds, 0)); }
  // Sets the single delay that `which` names. The time travels in the low word, so keep it to
  // 32767 ms at most.
  void SetDelayTime(DWORD which, int milliseconds) { SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(milliseconds, 0)); }
  int GetDelayTime(DWORD which) const { return int(SendMessage(TTM_GETDELAYTIME, which)); }
  // Setting a width also lets a tip break into several lines, including at line breaks in its
  // text. -1 removes the limit. Returns the previous width.
  int SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, LPARAM(width))); }
  void SetTipBkColor(COLORREF color) { SendMessage(TTM_SETTIPBKCOLOR, WPARAM(color)); }
  void SetTipTextColor(COLORREF color) { SendMessage(TTM_SETTIPTEXTCOLOR, WPARAM(color)); }

 private:
  // The TOOLINFOA that names a tool of a window and id.
  static TOOLINFOA ToolInfo(CWnd* window, UINT_PTR id);
};
