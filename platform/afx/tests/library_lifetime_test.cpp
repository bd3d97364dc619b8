// A library's application object starts at the first call, once, and ends only if it started.
#include "platform/afx/library_lifetime.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class CountingApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    ++starts;
    return TRUE;
  }
  int ExitInstance() override {
    ++ends;
    return CWinApp::ExitInstance();
  }
  int starts = 0;
  int ends = 0;
};

TEST(AfxLibraryLifetime, TheFirstCallStartsTheApplicationOnceAndTheUnloadEndsIt) {
  CountingApp app;
  std::optional<AfxLibraryLifetime> lifetime(std::in_place, app);
  EXPECT_EQ(app.starts, 0);
  lifetime->Start();
  lifetime->Start();
  EXPECT_EQ(app.starts, 1);
  EXPECT_EQ(app.ends, 0);
  lifetime.reset();
  EXPECT_EQ(app.ends, 1);
}

TEST(AfxLibraryLifetime, ALibraryNeverCalledIsNotEnded) {
  CountingApp app;
  { AfxLibraryLifetime lifetime(app); }
  EXPECT_EQ(app.starts, 0);
  EXPECT_EQ(app.ends, 0);
}

}  // namespace
