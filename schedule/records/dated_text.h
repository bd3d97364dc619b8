// A date (and time) that formats itself for the schedule screens and printouts: the calendar
// format of CTime, with "%y" standing for the year in the style the user chose in the data-file
// preferences (four digits, two digits, the Japanese era, or none) and "%a" for the weekday's
// initial.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/ctime.h"

class CDatedText {
 public:
  // Era style 1 writes an era with its one-letter initial, any other with its name.
  explicit CDatedText(int eraStyle = 0) : eraStyle_(eraStyle) {}
  CDatedText(int year, int month, int day, int hour, int minute, int second, int dst, int eraStyle);

  CString FormatEraDate(const char* format) const;

  CTime time;
  CString text;

 private:
  int eraStyle_;
};
