// The memo screen in the module built into the test program on a new data file: the host of
// the test's own, the preferences the placement reads, and the module's memo window.
#pragma once

#include <array>
#include <cstring>
#include <memory>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "memo/frame/main_wnd.h"
#include "memo/tests/module/memo_host.h"
#include "testsupport/new_data_file.h"

class MemoScreenTest : public NewDataFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The module on a host of that client size with the memo pad as the function on screen.
  void Open(int width, int height);

  DataPrefs& Data() const;
  AppPrefs& App() const;
  // The margins of the application preferences (a packed record: copied out).
  std::array<int32_t, 4> Margins() const {
    std::array<int32_t, 4> m;
    std::memcpy(m.data(), App().margins, sizeof App().margins);
    return m;
  }
  CMemoView& View() const { return *host_->Frame()->View(); }
  RECT ViewRect() const;  // in the host's client area

  std::unique_ptr<MemoHost> host_;
};
