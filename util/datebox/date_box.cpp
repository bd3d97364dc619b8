#include "util/datebox/date_box.h"

#include <cstring>

#include "platform/afx/gdi_classes.h"
#include "util/datebox/date_from_text.h"

BEGIN_MESSAGE_MAP(CDateBox, CComboBox)
  ON_WM_CTLCOLOR()
  ON_WM_HELPINFO()
  ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillfocus)
END_MESSAGE_MAP()

namespace {

// The least width of the drop-down list, before the calendar widens itself.
constexpr int kDroppedWidth = 84;
// The list's height beyond ten of its items.
constexpr int kCalendarExtraHeight = 60;

}  // namespace

CDateBox::CDateBox() = default;
CDateBox::~CDateBox() = default;

CDateBox& CDateBox::operator=(LONG value) {
  CTime day = value != 0 ? CTime(static_cast<time_t>(value)) : CTime::GetCurrentTime();
  SetWindowText(day.Format("%Y.%#m.%#d"));
  return *this;
}

CDateBox& CDateBox::operator=(unsigned short* date) {
  CString text;
  text.Format("%d.%d.%d", date[0], date[1], date[2]);
  SetWindowText(text);
  return *this;
}

CDateBox::operator LONG() {
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) return 0;
  LONG value = 0;
  GetDateFromStr(text, &value, 1);
  return value;
}

void CDateBox::PreSubclassWindow() {
  listSubclassed_ = 0;
  SendMessage(CB_SETDROPPEDWIDTH, kDroppedWidth);
  CComboBox::PreSubclassWindow();
}

HBRUSH CDateBox::OnCtlColor(CDC*, CWnd* window, UINT type) {
  // Each drop-down brings a list window of its own: the calendar takes over the one shown.
  if (type == CTLCOLOR_LISTBOX && window != nullptr && (listSubclassed_ == 0 || calendar_.m_hWnd == 0) &&
      window->m_hWnd != calendar_.m_hWnd) {
    HWND list = window->m_hWnd;
    calendar_.box_ = m_hWnd;
    calendar_.SubclassWindow(list);
    listSubclassed_ = 1;
    RECT place;
    ::GetWindowRect(list, &place);
    int itemHeight = int(SendMessage(CB_GETITEMHEIGHT, 0));
    ::MoveWindow(list, place.left, place.top, place.right - place.left, 10 * itemHeight + kCalendarExtraHeight, TRUE);
  }
  return HBRUSH(Default());
}

BOOL CDateBox::OnHelpInfo(HELPINFO*) { return BOOL(Default()); }

void CDateBox::OnKillfocus() {
  LONG value = *this;
  if (value != 0) *this = value;
}
