// The year planner's month-count box: its items are the choices of the current format
// ("  １ヶ月" only in the detail format), refilled by the panel when the planner is shown or
// its format changes, before the grid builds its months; the choice itself lives in the
// data-file preferences.
#pragma once

#include "platform/afx/control_classes.h"

inline constexpr UINT IDC_MONTH_COUNT = 1025;

class CMonthCountCombo : public CComboBox {
 public:
  // Items and selection for the stored format and choice. In the summary format a choice of
  // one month becomes three; TRUE when it did.
  BOOL Refill();
  // The choice (1 to 4) the selected item stands for.
  int ChoiceOfSelection() const;
};
