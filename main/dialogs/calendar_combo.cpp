/*
 * Reads and writes dates as window text by way of a time value in which 0 means no date, so the
 * combo rewrites its text just when it could be read.
 */
#include "main/dialogs/calendar_combo.h"

#include "platform/afx/ctime.h"
#include "platform/ui/ui.h"
#include "util/datebox/date_from_text.h"

BEGIN_MESSAGE_MAP(CCalendarCombo, CDateBox)
  ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillfocus)
END_MESSAGE_MAP()

void CCalendarCombo::OnKillfocus() {
  if (LONG date = GetEditDate(m_hWnd); date != 0) SetEditDate(m_hWnd, date);
}

LONG GetEditDate(HWND window) {
  char text[64] = {};
  ::GetWindowTextA(window, text, sizeof text);
  LONG value = 0;
  if (text[0] != '\0') GetDateFromStr(text, &value, 0);
  return value;
}

void SetEditDate(HWND window, LONG time) {
  ::SetWindowTextA(window, CTime(static_cast<time_t>(time)).Format("%Y.%#m.%#d"));
}
