// CPreView: the main program's view. It draws nothing itself: the modules draw their screens
// in the frame, and the view stays hidden behind them. Printing and print preview pass every
// step to the print exports of the module of the current screen, which draws the pages.
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "platform/base/modules.h"

class CPreView : public CView {
  DECLARE_DYNCREATE(CPreView)

 public:
  void OnDraw(CDC*) override {}
  // Only a deactivation is passed on: the view never takes the focus from the modules.
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

  // The module of the current screen prints: FALSE when there is none loaded or it declines.
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  // While previewing, the frame's own windows make way for the preview's bar and pages.
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  // The frame's windows come back; a preview ended by anything but its print button tells the
  // frame with the preview-close command.
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

  // The module's user data of the print information: the module writes the program name at
  // its start and the job name at kJobNameOffset.
  static constexpr size_t kUserBufferSize = 512;
  static constexpr size_t kJobNameOffset = 256;

 protected:
  // Keys reach the frame, which passes them to the module of the screen.
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  // Printing with the print dialog first (the preview's print button): the print dialog is the
  // module's, which the frame's print set-up brings back with the settings chosen last.
  void OnFilePrintWithDialog();
  DECLARE_MESSAGE_MAP()

 private:
  // The module's export of that name, or null.
  FARPROC ModuleExport(const char* name) const;

  std::vector<HWND> m_hiddenWindows;
  HMODULE m_printingModule = 0;
  const char* m_savedAppName = nullptr;
  char m_userBuffer[kUserBufferSize] = {};  // zeroed from the start
  CString m_appName;  // what the module named the program while it prints
};
