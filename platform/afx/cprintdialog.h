// CPrintDialog: the print dialog (or the print setup dialog) of the window layer around its
// PRINTDLGA, which callers fill or copy before DoModal, and the printer's context made from
// the settings it holds. Its messages go through the object's message map too.
#pragma once

#include "platform/afx/cdialog.h"
#include "platform/afx/cstring.h"
#include "platform/ui/print_dialog.h"

class CPrintDialog : public CDialog {
 public:
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  // IDOK with the choices in m_pd, IDCANCEL when cancelled or failed.
  INT_PTR DoModal() override;
  // The default printer's settings into m_pd (its blocks must be 0), and its context.
  BOOL GetDefaults();
  // A context for the printer and settings of m_pd's blocks, kept in m_pd.hDC (the one there
  // before is not deleted); 0 when the blocks do not name a printer.
  HDC CreatePrinterDC();
  HDC GetPrinterDC() const { return m_pd.hDC; }

  // The copies asked for: the DEVMODEA's when the printer makes them, else nCopies.
  int GetCopies() const;
  BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
  int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
  // The settings block, locked (the caller unlocks m_pd.hDevMode when done); null without one.
  LPDEVMODEA GetDevMode() const;
  CString GetDriverName() const;
  CString GetDeviceName() const;
  CString GetPortName() const;

  PRINTDLGA m_pd{};

 private:
  static UINT_PTR HookProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};
