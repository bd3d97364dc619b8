#include "address/module/adrs_app.h"

#include "address/data/address_book.h"
#include "address/frame/main_wnd.h"
#include "address/frame/postal_dictionary.h"
#include "platform/afx/ole_dispatch_driver.h"
#include "platform/base/global_memory.h"

namespace {

constexpr char kHelpFileName[] = "vornap.chm";

void FreeBlock(HGLOBAL* block) {
  if (*block != 0) GlobalFree(*block);
  *block = 0;
}

}  // namespace

CAdrsApp::CAdrsApp() : CModuleApp(kHelpFileName) {}

BOOL CAdrsApp::InitInstance() {
  // JPEG pictures are drawn and read through the imaging control, which the module hosts; the
  // module cannot rely on another one having started the object library in the process.
  AfxOleInit();
  AfxEnableControlContainer();
  TheAddressBook().conditions = SearchConditions{};
  return CModuleApp::InitInstance();
}

int CAdrsApp::ExitInstance() {
  SearchConditions& conditions = TheAddressBook().conditions;
  FreeBlock(&conditions.row1.groupKeys);
  FreeBlock(&conditions.row2.groupKeys);
  ReleasePostalDictionary();
  return CModuleApp::ExitInstance();
}

CMainWnd* CAdrsApp::Frame() const { return static_cast<CMainWnd*>(m_pMainWnd); }
