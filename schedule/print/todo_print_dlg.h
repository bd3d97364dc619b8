// The print dialog of the to-do screen: the list or table form with the table's month, the
// order and page break of the list, fonts, paper, orientation, copies and options. OK (or the
// preview button) stores the choices in the data file's to-do print settings and hands the
// job's values to the module's frame; Cancel stores nothing.
#pragma once

#include <ctime>

#include "platform/afx/control_classes.h"
#include "schedule/print/print_options_dlg.h"
#include "util/datebox/date_box.h"

// The job values the dialog and the module's frame share.
struct ToDoPrintJob {
  int preview = 0;
  int copies = 1;
  time_t monthDate = 0;  // a day of the table's month
  int order = 0;         // 0 by category, 1 by priority, 2 by deadline, 3 by person
  int pageBreak = 0;
};

class CToDoPrintDlg : public CPrintOptionsDlg {
 public:
  CToDoPrintDlg(ToDoPrintJob* job, BOOL again, CWnd* host);

  // The form as the radio buttons show it (1: table).
  int m_tableForm = 0;

 protected:
  BOOL OnInitDialog() override;
  DWORD HelpContext() const override { return 5710; }
  const DWORD* HelpPairs() const override;
  void UpdateOrder();
  void UpdateForm();
  // Refuses the table form without a month.
  BOOL Finish(int preview) override;
  DECLARE_MESSAGE_MAP()

 private:
  ToDoPrintJob* m_job;
  CDateBox m_month;
  CComboBox m_orders;
};
