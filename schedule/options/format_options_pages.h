// The display options pages of formats, screen items, the to-do order and the day layout.
#pragma once

#include "schedule/options/options_page.h"

// Time and date formats, six-day cycle, first weekday and first day of a month.
class CFormatOptionsPage : public COptionsPage {
 public:
  explicit CFormatOptionsPage(CScheduleOptionsDlg* owner);
  BOOL OnInitDialog() override;
  void Load(const DataPrefs& prefs) override;
  void Save(DataPrefs& prefs) override;
  // The month day typed, or 0 when it is no number from 1 to 31.
  int MonthDay() const;
  void FocusMonthDay();

 protected:
  const DWORD* HelpPairs() const override;
};

// What the screens show of schedules, period schedules and to-dos.
class CItemOptionsPage : public COptionsPage {
 public:
  explicit CItemOptionsPage(CScheduleOptionsDlg* owner);
  BOOL OnInitDialog() override;
  void Load(const DataPrefs& prefs) override;
  void Save(DataPrefs& prefs) override;
  // The message for the first group of items with nothing ticked, null when each has one.
  const char* MissingItems() const;

 protected:
  const DWORD* HelpPairs() const override;

 private:
  // Whether some box of the group is ticked or the group is not edited.
  bool HasItem(std::initializer_list<UINT> boxes) const;
};

// The order of the to-do lists; saved for both screens.
class CToDoOrderOptionsPage : public COptionsPage {
 public:
  explicit CToDoOrderOptionsPage(CScheduleOptionsDlg* owner);
  void Load(const DataPrefs& prefs) override;
  void Save(DataPrefs& prefs) override;

 protected:
  const DWORD* HelpPairs() const override;
};

// Which kind the day screen shows in its upper left, lower left and right area: the three
// lists always show the three kinds, a choice taken from another list swaps with it.
class CDayLayoutOptionsPage : public COptionsPage {
 public:
  explicit CDayLayoutOptionsPage(CScheduleOptionsDlg* owner);
  BOOL OnInitDialog() override;
  void Load(const DataPrefs& prefs) override;
  void Save(DataPrefs& prefs) override;

 protected:
  const DWORD* HelpPairs() const override;
  void OnAreaChanged(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  int m_last[3] = {0, 1, 2};
};
