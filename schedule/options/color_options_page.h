// The display options page of colours and text styles: today, holidays, Sundays and Saturdays
// in the calendars, finished and overdue to-dos, and how past schedules look.
#pragma once

#include "schedule/options/options_page.h"
#include "util/controls/color_combo.h"

class CColorOptionsPage : public COptionsPage {
 public:
  explicit CColorOptionsPage(CScheduleOptionsDlg* owner);
  BOOL OnInitDialog() override;
  void Load(const DataPrefs& prefs) override;
  void Save(DataPrefs& prefs) override;

 protected:
  const DWORD* HelpPairs() const override;

 private:
  // The six colour boxes in the order of the preferences' styles (today, holidays, Sundays,
  // Saturdays, finished, overdue).
  CColorCombo m_colors[6];
};

// The style box line of a stored style: 1 + the first style byte set, 0 for none.
int StyleLine(const uint8_t flags[4]);
