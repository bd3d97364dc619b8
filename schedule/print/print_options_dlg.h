// The base of the schedule and to-do print dialogs: the host's printer with its name and set-up
// button, the three fonts, the paper list with orientation and the paper settings button, and
// the copy of the paper table they edit. A cancelled dialog puts the printer's paper and
// orientation back.
#pragma once

#include <vector>

#include "platform/afx/control_classes.h"
#include "platform/afx/cstring.h"
#include "schedule/print/print_dialog_support.h"
#include "util/dialogs/base_dialog.h"

class CPrintOptionsDlg : public CBaseDialog {
 public:
  CPrintOptionsDlg(UINT templateId, CWnd* host);

  // The options as the check boxes show them: fill holidays, print in black, fill banners,
  // binder holes and frame.
  int m_fillHolidays = 0;
  int m_printInBlack = 0;
  int m_fillBanners = 0;
  int m_formMarks = 0;

 protected:
  // Takes the choices into the print settings and the job and closes as the print (0) or the
  // preview (1); FALSE while a choice is refused and the dialog stays open.
  virtual BOOL Finish(int preview) = 0;
  void OnOK() override { Finish(0); }
  void OnPreview() { Finish(1); }
  // Shows the options in their check boxes.
  void ShowOptions();
  // FALSE (after the message, with the dialog ending as cancelled) without a usable printer.
  BOOL StartPrinter();
  // Takes the fonts and paper of the print settings into the dialog and fills the paper list
  // (without the refill forms when asked).
  void TakeSettings(const PrintSettings& settings, bool withoutRefillForms);
  // Stores the fonts, the chosen paper and the orientation into the print settings.
  void StoreSettings(PrintSettings& settings);
  // Enables the binder-holes option for a refill form and puts the paper into the printer's
  // settings.
  virtual void UpdatePaper();
  // A check box's state, 0 while it is disabled.
  int CheckedIfEnabled(int id) const;
  void SetCheck(int id, int value);
  bool Upright() const;

  void OnCancel() override;
  void OnPaperChoice();
  void OnFont(UINT id);
  void OnPrinterSetup();
  void OnPaperSettings();
  DECLARE_MESSAGE_MAP()

  CWnd* m_host;
  PRINTDLGA* m_defaults = nullptr;
  PrinterSettingsState m_keptSettings;
  FONTBLOCK m_fonts[3]{};
  CString m_paperName;
  short m_height = 0;
  short m_width = 0;
  int m_margins[4] = {};  // left, top, right, bottom
  std::vector<PrintPaperEntry> m_table;
  CComboBox m_papers;
};
