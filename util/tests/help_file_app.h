// An application object whose help file stands in a test's folder, where the help calls look
// for the compiled help beside the old help file's name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/afx/cwinapp.h"
#include "testsupport/scratch_folder.h"

class HelpFileApp {
 public:
  explicit HelpFileApp(const std::string& folder) : path_(folder + "/raveder3") {
    EXPECT_TRUE(WriteWholeFile(folder + "/Vornap.chm", "help"));
    app.m_pszHelpFilePath = path_.c_str();
  }
  ~HelpFileApp() { app.m_pszHelpFilePath = nullptr; }
  HelpFileApp(const HelpFileApp&) = delete;
  HelpFileApp& operator=(const HelpFileApp&) = delete;

  CWinApp app{"vrn"};

 private:
  std::string path_;
};
