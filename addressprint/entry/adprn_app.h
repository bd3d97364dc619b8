// The printing library's application object: where its help file and the barcode library lie
// (beside the library), and what it sets up at the first call and tears down at unload.
#pragma once

#include <string>

#include "platform/afx/cwinapp.h"

class CAdprnApp : public CWinApp {
 public:
  CAdprnApp();

  BOOL InitInstance() override;
  int ExitInstance() override;

  std::string m_barcodePath;
  std::string m_helpPath;
};

CAdprnApp& AdprnApp();
