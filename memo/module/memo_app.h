// The memo module's application object: one per loaded library. While the module is loaded the
// framework's help path names the help file beside the module; it owns the frame object.
#pragma once

#include "platform/afx/module_app.h"

class CMainWnd;

class CMemoModuleApp : public CModuleApp {
 public:
  CMemoModuleApp();

  // Starts the object library and the rich-edit control; FALSE (the module cannot be used)
  // when the object library does not start.
  BOOL InitInstance() override;

  // The module's frame object; null until the host's first call with its window.
  CMainWnd* Frame() const;
};

// The module's application object.
CMemoModuleApp& MemoApp();
