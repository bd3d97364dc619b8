// CImpExpApp: the library's application object. Its program folder is kept for the library's
// lifetime; PreTranslateMessage gives the library's modeless windows their dialog keys.
#pragma once

#include <string>

#include "platform/afx/afx.h"

class CImpExpApp : public CWinApp {
 public:
  CImpExpApp() : CWinApp("vrnimexp") {}

  BOOL InitInstance() override;

  // The folder of the library's file, without a trailing separator.
  const std::string& programFolder() const { return programFolder_; }

 private:
  std::string programFolder_;
};

CImpExpApp& ImpExpApp();
