#include "address/module/adrs_app.h"

#include <cstring>

#include "address/data/address_book.h"
#include "address/frame/main_wnd.h"
#include "address/frame/postal_dictionary.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"

namespace {

constexpr char kHelpFileName[] = "vornap.chm";

void FreeBlock(HGLOBAL* block) {
  if (*block != 0) GlobalFree(*block);
  *block = 0;
}

}  // namespace

CAdrsApp::CAdrsApp() : CWinApp(nullptr) {}

BOOL CAdrsApp::InitInstance() {
  // The module's folder followed by the help file's name.
  char path[260] = {};
  GetModuleFileNameA(AfxGetInstanceHandle(), path, sizeof path);
  char* name = path;
  for (char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  size_t room = sizeof path - size_t(name - path);
  std::strncpy(name, kHelpFileName, room - 1);
  static_assert(sizeof m_helpPath == sizeof path);
  std::memcpy(m_helpPath, path, sizeof path);
  m_frameworkHelpPath = m_pszHelpFilePath;
  m_pszHelpFilePath = m_helpPath;
  m_pMainWnd = nullptr;
  TheAddressBook().conditions = SearchConditions{};
  return CWinApp::InitInstance();
}

int CAdrsApp::ExitInstance() {
  SearchConditions& conditions = TheAddressBook().conditions;
  FreeBlock(&conditions.row1.groupKeys);
  FreeBlock(&conditions.row2.groupKeys);
  ReleasePostalDictionary();
  m_pszHelpFilePath = m_frameworkHelpPath;
  delete Frame();
  m_pMainWnd = nullptr;
  return CWinApp::ExitInstance();
}

CMainWnd* CAdrsApp::Frame() const { return static_cast<CMainWnd*>(m_pMainWnd); }
