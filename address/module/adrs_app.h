// The address module's application object: one per loaded library. It points the framework's
// help path at the module's own help file while the module is loaded and owns the frame object.
#pragma once

#include "platform/afx/cwinapp.h"

class CMainWnd;

class CAdrsApp : public CWinApp {
 public:
  CAdrsApp();

  BOOL InitInstance() override;
  int ExitInstance() override;

  // The module's frame object; null until the host's first call with its window.
  CMainWnd* Frame() const;

  char m_helpPath[260] = {};

 private:
  const char* m_frameworkHelpPath = nullptr;
};

// The module's application object.
CAdrsApp& AdrsApp();
