// The print dialog of the schedule screens: layout and its type, fonts, paper, orientation,
// copies, date range and options. OK (or the preview button) stores the choices in the data
// file's print settings and hands the job's values to the module's frame; Cancel stores
// nothing.
#pragma once

#include <ctime>

#include "platform/afx/cimagelist.h"
#include "platform/afx/control_classes.h"
#include "schedule/print/print_options_dlg.h"
#include "util/datebox/date_box.h"

// The job values the dialog and the module's frame share.
struct SchedulePrintJob {
  int preview = 0;
  int copies = 1;
  time_t rangeStart = 0;
  time_t rangeEnd = 0;
};

class CSchedulePrintDlg : public CPrintOptionsDlg {
 public:
  // `host` is the window that answers the print-defaults question; `again` is set when the
  // preview asked for the dialog again, which keeps the options and the job's range.
  CSchedulePrintDlg(SchedulePrintJob* job, BOOL again, CWnd* host);

 protected:
  BOOL OnInitDialog() override;
  DWORD HelpContext() const override { return 5320; }
  const DWORD* HelpPairs() const override;
  void OnLayoutChanged(NMHDR* header, LRESULT* result);
  // Refuses an empty or reversed range.
  BOOL Finish(int preview) override;
  DECLARE_MESSAGE_MAP()

 private:
  int SelectedLayout() const;
  void UpdateType(BOOL afterChange);
  void UpdateOptions();

  SchedulePrintJob* m_job;
  BOOL m_again;
  CListCtrl m_layouts;
  CComboBox m_types;
  CImageList m_icons;
  CDateBox m_start;
  CDateBox m_end;
};
