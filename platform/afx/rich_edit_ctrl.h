// CRichEditCtrl: the class library's object over the "RICHEDIT" control (platform/ui/rich_edit.h),
// and AfxInitRichEdit. Positions and lengths count code page 932 bytes, as the control's do.
#pragma once

#include "platform/afx/cwnd.h"
#include "platform/ui/rich_edit.h"

// The rich edit is part of the window layer and always there: TRUE.
BOOL AfxInitRichEdit();

// Apart from Create, the inline members each send one message to m_hWnd and the class adds no
// state to CWnd's, so an object works on whatever rich edit window its handle names; CRichEditView
// relies on this. SendMessage returns only when the message is handled, so structures passed in
// may be locals of the caller.
class CRichEditCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(RICHEDIT_CLASSA, "", style, rect, parent, id);
  }

  // Text and selection.
  long GetTextLength() const { return long(SendMessage(WM_GETTEXTLENGTH)); }
  void GetSel(CHARRANGE& range) const { SendMessage(EM_EXGETSEL, 0, LPARAM(&range)); }
  void GetSel(long& start, long& end) const;
  void SetSel(CHARRANGE& range) { SendMessage(EM_EXSETSEL, 0, LPARAM(&range)); }
  void SetSel(long start, long end);
  CString GetSelText() const;
  // No size is passed, so `buffer` must already have room for the selected bytes and a terminating
  // zero; the CString overload works out the length from GetSel.
  long GetSelText(LPSTR buffer) const { return long(SendMessage(EM_GETSELTEXT, 0, LPARAM(buffer))); }
  WORD GetSelectionType() const { return WORD(SendMessage(EM_SELECTIONTYPE)); }
  // With `canUndo` left FALSE the replacement cannot be undone.
  void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, WPARAM(canUndo), LPARAM(text)); }
  long GetTextRange(long first, long last, CString& text) const;
  void HideSelection(BOOL hide, BOOL permanent) { SendMessage(EM_HIDESELECTION, WPARAM(hide), LPARAM(permanent)); }
  // Zero asks for the control's default limit, not for an empty control.
  void LimitText(long bytes = 0) { SendMessage(EM_EXLIMITTEXT, 0, LPARAM(bytes)); }
  long GetLimitText() const { return long(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
  BOOL GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }
  // Searches within find->chrg and returns the match's position, or -1 when there is none. The
  // bounds of a match come back in find->chrgText, ready for SetSel.
  long FindText(DWORD flags, FINDTEXTEXA* find) const {
    return long(SendMessage(EM_FINDTEXTEX, flags, LPARAM(find)));
  }

  // Formats; the getters return the mask of what the selection agrees in.
  DWORD GetDefaultCharFormat(CHARFORMATA& format) const;
  DWORD GetSelectionCharFormat(CHARFORMATA& format) const;
  // The format setters take a non-const reference because cbSize is written into the caller's
  // structure. Only what dwMask names is applied.
  BOOL SetDefaultCharFormat(CHARFORMATA& format);
  BOOL SetSelectionCharFormat(CHARFORMATA& format);
  BOOL SetWordCharFormat(CHARFORMATA& format);
  DWORD GetParaFormat(PARAFORMAT& format) const;
  BOOL SetParaFormat(PARAFORMAT& format);
  // With `systemColor` nonzero `color` is ignored. Returns the colour used before.
  COLORREF SetBackgroundColor(BOOL systemColor, COLORREF color) {
    return COLORREF(SendMessage(EM_SETBKGNDCOLOR, WPARAM(systemColor), LPARAM(color)));
  }

  // Streams and printing.
  long StreamIn(int format, EDITSTREAM& stream) { return long(SendMessage(EM_STREAMIN, WPARAM(format), LPARAM(&stream))); }
  // The stream's callback runs, possibly many times, before this returns; an error it reports is
  // left in stream.dwError, so check that as well as the count.
  long StreamOut(int format, EDITSTREAM& stream) { return long(SendMessage(EM_STREAMOUT, WPARAM(format), LPARAM(&stream))); }
  // The result is where the next page starts. FALSE for `display` measures without drawing.
  long FormatRange(FORMATRANGE* range, BOOL display = TRUE) {
    return long(SendMessage(EM_FORMATRANGE, WPARAM(display), LPARAM(range)));
  }
  // `lineWidth` is in twips; with a `dc` of 0, the width 0 wraps at the window and 1 turns
  // wrapping off.
  BOOL SetTargetDevice(HDC dc, long lineWidth) { return BOOL(SendMessage(EM_SETTARGETDEVICE, WPARAM(dc), LPARAM(lineWidth))); }
  void SetRect(LPCRECT rect) { SendMessage(EM_SETRECT, 0, LPARAM(rect)); }
  void GetRect(LPRECT rect) const { SendMessage(EM_GETRECT, 0, LPARAM(rect)); }

  // Notifications and options.
  DWORD GetEventMask() const { return DWORD(SendMessage(EM_GETEVENTMASK)); }
  // Replaces the whole mask and returns the old one; to add an event, OR it into GetEventMask()
  // first.
  DWORD SetEventMask(DWORD mask) { return DWORD(SendMessage(EM_SETEVENTMASK, 0, LPARAM(mask))); }
  // `operation` (ECOOP_SET, ECOOP_OR, ...) tells how `options` combines with the options in force.
  void SetOptions(WORD operation, DWORD options) { SendMessage(EM_SETOPTIONS, operation, LPARAM(options)); }
  UINT GetOptions() const { return UINT(SendMessage(EM_GETOPTIONS)); }

  // Editing.
  BOOL CanUndo() const { return BOOL(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return BOOL(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  BOOL CanPaste(UINT format = 0) const { return BOOL(SendMessage(EM_CANPASTE, format)); }
  void PasteSpecial(UINT format) { SendMessage(EM_PASTESPECIAL, format); }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
};
