// CCalendarCombo: the date combo of the conversion tool, the system's date box with its
// drop-down calendar, whose text on losing the focus is only tidied when it is a date (other
// text stays as typed). GetEditDate and SetEditDate read and write such date texts in any
// window.
#pragma once

#include "platform/afx/message_map.h"
#include "util/datebox/date_box.h"

class CCalendarCombo : public CDateBox {
 protected:
  void OnKillfocus();
  DECLARE_MESSAGE_MAP()
};

// Local midnight of the date in the window's text, 1988 to 2031; 0 for an empty text or one
// that is no such date.
LONG GetEditDate(HWND window);
// Writes the date of local-midnight `time` into the window as "1999.4.7".
void SetEditDate(HWND window, LONG time);
