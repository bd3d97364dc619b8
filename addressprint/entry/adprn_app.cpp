#include "addressprint/entry/adprn_app.h"

#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/job/page_dispatch.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/report/message_owner.h"
#include "platform/base/modules.h"

CAdprnApp::CAdprnApp() : CWinApp("VRNADPRN.DLL") {}

BOOL CAdprnApp::InitInstance() {
  const std::string folder = GetModuleFolder(ModuleOfAddress(reinterpret_cast<const void*>(&AdprnApp)));
  m_helpPath = folder + "vornap.chm";
  m_barcodePath = folder + "BARXLAT.DLL";
  SetPrinterInformation(nullptr);
  SetPrintInterfaceInitialised(false);
  SetMessageOwner(0);
  FreeCurrentPaper();
  if (InstallItemKindDrawers != nullptr) InstallItemKindDrawers();
  return TRUE;
}

int CAdprnApp::ExitInstance() {
  ClosePrinterDC();
  FreeCurrentPaper();
  FreeJobPrinterSettings();
  m_pMainWnd = nullptr;  // the host's window, which the library never owned
  return CWinApp::ExitInstance();
}
