// The application object of a window module (one per loaded library): while the module is
// loaded the framework's help path names the module's help file, in the module's folder, and
// the object owns the module's frame object (its main window).
#pragma once

#include "platform/afx/cwinapp.h"

class CModuleApp : public CWinApp {
 public:
  // `helpFileName` is the help file's name in the module's folder. The object is the
  // application of `state` only, by default the state of the module whose code makes it (the
  // default argument is taken where the derived class is), never the program's.
  explicit CModuleApp(const char* helpFileName, AFX_MODULE_STATE* state = AfxGetStaticModuleState());

  // Points the help path at the module's help file; no frame object yet.
  BOOL InitInstance() override;
  // Puts the framework's help path back and deletes the frame object.
  int ExitInstance() override;

  char m_helpPath[260] = {};

 private:
  const char* m_helpFileName;
  const char* m_frameworkHelpPath = nullptr;
};
