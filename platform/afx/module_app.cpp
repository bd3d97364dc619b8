/*
 * Swaps the framework's help path for one in the module's own folder at InitInstance and swaps it
 * back at ExitInstance, which also deletes the main window.
 */
#include "platform/afx/module_app.h"

#include <cstring>

#include "platform/base/modules.h"

CModuleApp::CModuleApp(const char* helpFileName, AFX_MODULE_STATE* state)
    : CWinApp(state, ModuleOnly{}), m_helpFileName(helpFileName) {}

BOOL CModuleApp::InitInstance() {
  // The module's folder followed by the help file's name.
  char path[sizeof m_helpPath] = {};
  // The module's state must be current here, or the folder would be another module's.
  GetModuleFileNameA(AfxGetInstanceHandle(), path, sizeof path);
  char* name = path;
  for (char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  size_t room = sizeof path - size_t(name - path);
  // strncpy fills the unused room with zeros, which wipes the rest of a longer module file name.
  std::strncpy(name, m_helpFileName, room - 1);
  std::memcpy(m_helpPath, path, sizeof path);
  m_frameworkHelpPath = m_pszHelpFilePath;
  m_pszHelpFilePath = m_helpPath;
  m_pMainWnd = nullptr;
  return CWinApp::InitInstance();
}

int CModuleApp::ExitInstance() {
  m_pszHelpFilePath = m_frameworkHelpPath;
  delete m_pMainWnd;
  m_pMainWnd = nullptr;
  return CWinApp::ExitInstance();
}
