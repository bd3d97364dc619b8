// A library's application object, started at the first call into the library and ended when
// the library is unloaded. InitInstance waits for that first call: while the library is being
// loaded its own module handle cannot be asked for yet.
#pragma once

#include "platform/afx/cwinapp.h"
#include "platform/afx/module_state.h"

class AfxLibraryLifetime {
 public:
  explicit AfxLibraryLifetime(CWinApp& app) : app_(app) {}
  AfxLibraryLifetime(const AfxLibraryLifetime&) = delete;
  AfxLibraryLifetime& operator=(const AfxLibraryLifetime&) = delete;

  // Called by every export, inside the library's own module state.
  void Start() {
    if (started_) return;
    started_ = true;
    app_.InitInstance();
  }

  // Inline, so that the module state entered here is the library's own.
  ~AfxLibraryLifetime() {
    if (!started_) return;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    app_.ExitInstance();
  }

 private:
  CWinApp& app_;
  bool started_ = false;
};
