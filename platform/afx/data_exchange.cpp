/*
 * Moves values between dialog controls and a window's variables, in the direction
 * m_bSaveAndValidate gives. UpdateData builds a CDataExchange on the stack and passes it to
 * DoDataExchange, which is where the DDX_ and DDV_ functions are called. A DDX_ function prepares
 * its control, and that remembered handle is what Fail focuses and DDV_MaxChars limits, so a DDV_
 * check has to come directly after the DDX_ call for its value. A rejected value is reported
 * through Tell, then Fail throws ExchangeFailed, which unwinds DoDataExchange back to UpdateData.
 */
#include "platform/afx/data_exchange.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx/cwinapp.h"

namespace {

// Thrown by Fail and caught by UpdateData: the user has been told already.
struct ExchangeFailed {};

// The class library's own texts of a failed exchange.
constexpr const char* kEnterInteger = "整数を入力してください。";
constexpr const char* kEnterIntegerBetween = "%lld から %lld までの整数を入力してください。";
constexpr const char* kTooManyCharacters = "%d バイト以内で入力してください。";

void Tell(CDataExchange* dx, const CString& text) {
  CWinApp* app = AfxGetApp();
  MessageBoxA(dx->m_pDlgWnd->m_hWnd, text, app != nullptr ? app->m_pszAppName : nullptr, MB_OK | MB_ICONEXCLAMATION);
}

// GetWindowTextLengthA may report more than the text really has, so the result is cut at its first
// zero byte; the extra byte leaves room for the terminator.
std::string TextOf(HWND control) {
  int length = GetWindowTextLengthA(control);
  std::string text(size_t(length) + 1, '\0');
  GetWindowTextA(control, text.data(), length + 1);
  text.resize(std::strlen(text.c_str()));
  return text;
}

// A decimal number within the bounds, with surrounding blanks allowed.
bool ParseNumber(const std::string& text, long long minimum, long long maximum, long long* value) {
  const char* start = text.c_str();
  while (*start == ' ' || *start == '\t') ++start;
  // Blank text is refused here, because strtoll would give 0 for it without an error.
  if (*start == '\0') return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an old value would reject good input.
  errno = 0;
  long long parsed = std::strtoll(start, &end, 10);
  while (*end == ' ' || *end == '\t') ++end;
  // "12 " is accepted as 12, while "12a" and a lone "-" leave *end short of the terminator and
  // fail.
  if (errno != 0 || *end != '\0' || parsed < minimum || parsed > maximum) return false;
  *value = parsed;
  return true;
}

template <class T>
void ExchangeNumber(CDataExchange* dx, int id, T& value, long long minimum, long long maximum) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetWindowTextA(control, std::to_string(value).c_str());
    return;
  }
  long long parsed = 0;
  if (!ParseNumber(TextOf(control), minimum, maximum, &parsed)) {
    Tell(dx, kEnterInteger);
    dx->Fail();
  }
  // Reached only after a successful parse, since Fail throws; a refused text leaves value
  // unchanged.
  value = T(parsed);
}

// Takes long long so that int, UINT, short and BYTE compare without sign trouble. The member is
// already stored by then: with bounds 1 to 10 and 50 typed, it holds 50 when UpdateData returns
// FALSE.
void CheckRange(CDataExchange* dx, long long value, long long minimum, long long maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  CString text;
  text.Format(kEnterIntegerBetween, minimum, maximum);
  Tell(dx, text);
  dx->Fail();
}

bool IsRadioButton(HWND control) {
  // The low four style bits hold the button's kind as one number, not as separate flags.
  LONG type = GetWindowLongA(control, GWL_STYLE) & 0x0F;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  m_bEditLastControl = false;
  return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  m_bEditLastControl = true;
  return control;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl != 0) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  throw ExchangeFailed{};
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  // Only ExchangeFailed becomes FALSE; other exceptions pass on to the caller.
  try {
    DoDataExchange(&dx);
  } catch (const ExchangeFailed&) {
    return FALSE;
  }
  return TRUE;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // A control that already has its window is skipped, so later exchanges do not subclass it again.
  if (control.m_hWnd != 0) return;
  HWND item = dx->PrepareCtrl(id);
  if (item == 0 || !control.SubclassWindow(item)) dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) value = TextOf(control);
  else SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeNumber(dx, id, value, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeNumber(dx, id, value, 0, UINT_MAX); }
void DDX_Text(CDataExchange* dx, int id, short& value) { ExchangeNumber(dx, id, value, SHRT_MIN, SHRT_MAX); }

void DDX_Text(CDataExchange* dx, int id, BYTE& value) {
  int wide = value;
  ExchangeNumber(dx, id, wide, 0, 255);
  value = BYTE(wide);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(SendMessageA(control, BM_GETCHECK, 0, 0));
  else SendMessageA(control, BM_SETCHECK, WPARAM(value), 0);
}

// Walks the siblings from the first button. Other controls in between use up no index, so radio,
// label, radio gives 0 and 1. When filling, -1 matches no index and clears the group.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND first = dx->PrepareCtrl(id);
  if (first == 0) return;
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (HWND control = first; control != 0; control = GetWindow(control, GW_HWNDNEXT)) {
    // The first button may carry WS_GROUP itself, so it is exempt from the test that ends the
    // group.
    if (control != first && (GetWindowLongA(control, GWL_STYLE) & WS_GROUP)) break;
    if (!IsRadioButton(control)) continue;
    if (dx->m_bSaveAndValidate) {
      if (SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      SendMessageA(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  // LB_ERR is -1, which is how "no selection" reaches value; sending -1 back clears the selection.
  if (dx->m_bSaveAndValidate) value = int(SendMessageA(control, LB_GETCURSEL, 0, 0));
  else SendMessageA(control, LB_SETCURSEL, WPARAM(value), 0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(SendMessageA(control, CB_GETCURSEL, 0, 0));
  else SendMessageA(control, CB_SETCURSEL, WPARAM(value), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SendMessageA(control, LB_SELECTSTRING, WPARAM(-1), LPARAM(static_cast<const char*>(value)));
    return;
  }
  LRESULT index = SendMessageA(control, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) {
    value.Empty();
    return;
  }
  LRESULT length = SendMessageA(control, LB_GETTEXTLEN, WPARAM(index), 0);
  // The length leaves out the terminator and may be LB_ERR, which the clamp turns into a one-byte
  // buffer.
  std::string text(size_t(std::max<LRESULT>(length, 0)) + 1, '\0');
  SendMessageA(control, LB_GETTEXT, WPARAM(index), LPARAM(text.data()));
  value = text.c_str();
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  // The two low bits are one number, so they are compared whole: CBS_DROPDOWNLIST is 3 and shares
  // its bits with the other kinds.
  bool dropDownList = (GetWindowLongA(control, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
  if (dx->m_bSaveAndValidate) {
    value = TextOf(control);
    return;
  }
  LRESULT found = SendMessageA(control, CB_SELECTSTRING, WPARAM(-1), LPARAM(static_cast<const char*>(value)));
  if (found == CB_ERR && !dropDownList) SetWindowTextA(control, value);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  if (!dx->m_bSaveAndValidate) {
    HWND control = dx->LastControl();
    // A combo box takes its limit through a message of its own, so the class name decides which
    // one is sent.
    char kind[32] = "";
    GetClassNameA(control, kind, sizeof kind);
    SendMessageA(control, std::string(kind) == "ComboBox" ? CB_LIMITTEXT : EM_LIMITTEXT, WPARAM(count), 0);
    return;
  }
  if (value.GetLength() <= count) return;
  CString text;
  text.Format(kTooManyCharacters, count);
  Tell(dx, text);
  dx->Fail();
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) { CheckRange(dx, value, minimum, maximum); }
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) { CheckRange(dx, value, minimum, maximum); }
void DDV_MinMaxShort(CDataExchange* dx, short value, short minimum, short maximum) { CheckRange(dx, value, minimum, maximum); }
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minimum, BYTE maximum) { CheckRange(dx, value, minimum, maximum); }
