// The address module's application object: one per loaded library. It points the framework's
// help path at the module's own help file while the module is loaded and owns the frame object.
#pragma once

#include "platform/afx/module_app.h"

class CMainWnd;

class CAdrsApp : public CModuleApp {
 public:
  CAdrsApp();

  BOOL InitInstance() override;
  int ExitInstance() override;

  // The module's frame object; null until the host's first call with its window.
  CMainWnd* Frame() const;
};

// The module's application object.
CAdrsApp& AdrsApp();
