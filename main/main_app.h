// CMainApp: the main program's application object. Its start takes the start-up mutex that
// the alarm program shares, opens the data library for the main program (or brings the
// running main program to the front and ends) and makes the single-document frame; its end
// frees what the start took.
#pragma once

#include <string>

#include "platform/afx/afx.h"
#include "platform/base/critical_section.h"

class CMainApp : public CWinApp {
 public:
  CMainApp();

  BOOL InitInstance() override;
  int ExitInstance() override;

  // The data-file path the program was started with (code page 932), or empty.
  std::string m_commandLine;
  // The main program's resource library, loaded first.
  HMODULE m_resourceLibrary = 0;
  // The program's help file (vornap.chm beside the program); empty until start-up got past
  // the data library.
  std::string m_helpFilePath;

 private:
  // Loads the resource library and makes it the class library's resource module.
  BOOL LoadResourceLibrary();
  // InitDBFile with its retries; on the last failure the running main window comes to the front.
  BOOL OpenDataLibrary();
  // The window placement from the application preferences.
  void PlaceFrame();
};

// The global lock of the clock's painting: made at start-up, deleted at exit.
extern CRITICAL_SECTION g_criticalSection;
