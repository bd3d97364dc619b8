// A host window for the print dialogs: it answers the print-defaults question with the default
// printer (the PDF printer), or with nothing, and records the commands it gets.
#pragma once

#include <vector>

#include "platform/afx/cprintdialog.h"
#include "platform/afx/cwnd.h"

class PrintHost : public CWnd {
 public:
  // Made shown; with `printer` false it answers that there is no printer.
  explicit PrintHost(bool printer = true);
  ~PrintHost() override;

  // The settings the dialogs change, locked and copied.
  DEVMODEA Settings() const;

  CPrintDialog defaults{TRUE};
  bool hasPrinter;
  std::vector<UINT> commands;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
