/*
 * Carries out the rich edit wrappers that need a prepared structure or buffer around the message.
 * Text is fetched by sizing a CString buffer, letting the control fill it and closing it at the
 * count the control reports. Formats pass through Sized first, which stamps cbSize, the field that
 * tells the control which structure it was given.
 */
#include "platform/afx/rich_edit_ctrl.h"

namespace {

CHARFORMATA& Sized(CHARFORMATA& format) {
  format.cbSize = sizeof(CHARFORMATA);
  return format;
}

PARAFORMAT& Sized(PARAFORMAT& format) {
  format.cbSize = sizeof(PARAFORMAT);
  return format;
}

}  // namespace

BOOL AfxInitRichEdit() { return TRUE; }

void CRichEditCtrl::GetSel(long& start, long& end) const {
  CHARRANGE range{};
  GetSel(range);
  start = range.cpMin;
  end = range.cpMax;
}

void CRichEditCtrl::SetSel(long start, long end) {
  CHARRANGE range{LONG(start), LONG(end)};
  SetSel(range);
}

CString CRichEditCtrl::GetSelText() const {
  CHARRANGE range{};
  GetSel(range);
  CString text;
  // A selection from 5 to 12 asks for 7 bytes.
  char* buffer = text.GetBuffer(int(range.cpMax - range.cpMin));
  long copied = GetSelText(buffer);
  text.ReleaseBuffer(int(copied));
  return text;
}

long CRichEditCtrl::GetTextRange(long first, long last, CString& text) const {
  // A negative `last` means up to the end: with 50 bytes of text, first 10 and last -1 ask for 40
  // bytes, while the range sent keeps the -1. An end at or before `first` asks for 0, not a
  // negative length.
  long end = last < 0 ? GetTextLength() : last;
  TEXTRANGEA range{{LONG(first), LONG(last)}, text.GetBuffer(int(end > first ? end - first : 0))};
  long copied = long(SendMessage(EM_GETTEXTRANGE, 0, LPARAM(&range)));
  text.ReleaseBuffer(int(copied));
  return copied;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMATA& format) const {
  return DWORD(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, LPARAM(&Sized(format))));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATA& format) const {
  return DWORD(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, LPARAM(&Sized(format))));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMATA& format) {
  return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, LPARAM(&Sized(format))));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATA& format) {
  return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&Sized(format))));
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMATA& format) {
  // SCF_WORD is combined with SCF_SELECTION; with nothing selected the format then goes to the
  // word at the caret.
  return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, LPARAM(&Sized(format))));
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& format) const {
  return DWORD(SendMessage(EM_GETPARAFORMAT, 0, LPARAM(&Sized(format))));
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& format) {
  return BOOL(SendMessage(EM_SETPARAFORMAT, 0, LPARAM(&Sized(format))));
}
