// The paper dialog: the size and margins of one paper or refill form of the paper table. Opened
// by the paper command it edits the current screen group's print paper and the application's
// table; opened from a print dialog it edits that dialog's copy of the table and its paper.
#pragma once

#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/afx/control_classes.h"
#include "platform/afx/cstring.h"
#include "util/dialogs/base_dialog.h"

class CPaperDlg : public CBaseDialog {
 public:
  // For the paper command: the screen group's print paper and the application's table.
  explicit CPaperDlg(CWnd* parent);
  // For a print dialog: its table copy and paper name, which OK writes; `sideways` shows the
  // sizes as the paper lies.
  CPaperDlg(std::vector<PrintPaperEntry>* table, CString* name, int sideways, CWnd* parent);

  CString m_paperName;
  int m_sideways = 0;
  short m_height = 0;
  short m_width = 0;
  int m_top = 0;
  int m_left = 0;
  int m_bottom = 0;
  int m_right = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnSelectPaper();
  void OnNumberLeft(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // Shows the selected entry's sizes and margins; nothing without a selection.
  void ShowEntry();
  int ReadNumber(int id) const;
  bool ToDoGroup() const;

  CComboBox m_names;
  std::vector<PrintPaperEntry> m_table;
  std::vector<PrintPaperEntry>* m_callerTable = nullptr;
  CString* m_callerName = nullptr;
  PrintPaperEntry* m_current = nullptr;
};
