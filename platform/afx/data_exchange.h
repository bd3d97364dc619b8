// Dialog data exchange: DoDataExchange moves values between a window's members and its
// controls, in (UpdateData(FALSE), as OnInitDialog does) or out and checked (UpdateData(TRUE),
// as OnOK does). A value that does not parse or is out of range is reported in a message box,
// the control is given the focus, and UpdateData returns FALSE leaving the members that follow
// it unread.
#pragma once

#include "platform/afx/cwnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members
  CWnd* m_pDlgWnd;

  // The control of an id, remembered as the one a later failure points at.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Ends the exchange as failed: focuses the last prepared control (selecting an edit's text).
  [[noreturn]] void Fail();
  HWND LastControl() const { return m_hWndLastControl; }

 private:
  HWND m_hWndLastControl = 0;
  bool m_bEditLastControl = false;
};

// Attaches the control object to the dialog's control on the first exchange.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// The control's text as a string or a decimal number; a number that does not parse fails.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
// A check box: 0, 1, or 2 for the indeterminate state.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A group of radio buttons from `id` to the next control with WS_GROUP: the index of the one
// checked, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// The selected index of a list box or combo box (-1: none).
void DDX_LBIndex(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
// The selected item's text; in, the first item beginning with the text is selected (a combo
// box whose edit takes any text shows the text itself).
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_CBString(CDataExchange* dx, int id, CString& value);

// Checks of the value just exchanged: in, DDV_MaxChars limits the edit; out, each fails
// beyond its bounds. Counts are bytes of code page 932.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxShort(CDataExchange* dx, short value, short minimum, short maximum);
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minimum, BYTE maximum);
