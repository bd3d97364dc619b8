// The base of the delete-by-period dialogs: a start and an end date box, both showing today
// when the dialog opens.
#pragma once

#include "platform/afx/afx.h"
#include "util/datebox/date_box.h"
#include "util/dialogs/base_dialog.h"

inline constexpr int IDC_RANGE_START = 2564;
inline constexpr int IDC_RANGE_END = 2565;

class CDateRangeDlg : public CBaseDialog {
 public:
  CDateRangeDlg(UINT templateId, CWnd* parent) : CBaseDialog(templateId, parent) {}

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  // Says that the start lies after the end; the dialog stays.
  void RefuseConflict();
  void Refuse(const char* text, UINT icon);
  // Ends the dialog after a deletion run: a failed run or nothing found keeps it open with its
  // message; otherwise the lists let go of their records, the dialog ends and the frame is told
  // which kinds changed (`kinds`: 1 schedules, 2 period schedules, 4 to-dos).
  void EndDeletion(bool kept, bool found, WPARAM kinds);

  CDateBox m_endDate;
  CDateBox m_startDate;
};
