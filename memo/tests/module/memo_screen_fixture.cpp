/*
 * Prepares the preferences and opens the module on them in two steps: SetUp only writes values, so
 * a test can change them before Open creates the host and shows the pad.
 */
#include "memo/tests/module/memo_screen_fixture.h"

#include "data/settings/prefs_handles.h"

void MemoScreenTest::SetUp() {
  NewDataFileTest::SetUp();
  Data().activeFunction = 4;
  Data().memoSplit = 0;
  Data().memoPanes[0] = 30;
  Data().memoPanes[1] = 70;
  const int32_t margins[4] = {17, 47, 108, 34};
  for (int i = 0; i < 4; ++i) App().margins[i] = margins[i];
}

void MemoScreenTest::TearDown() {
  // The host goes first, while the data file and preferences under it still stand.
  host_.reset();
  NewDataFileTest::TearDown();
}

void MemoScreenTest::Open(int width, int height) {
  host_ = std::make_unique<MemoHost>(width, height);
  host_->Start();
}

DataPrefs& MemoScreenTest::Data() const { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }
AppPrefs& MemoScreenTest::App() const { return *static_cast<AppPrefs*>(GetAppPrefsPtr()); }

RECT MemoScreenTest::ViewRect() const {
  RECT r;
  GetWindowRect(host_->View(), &r);
  // Screen coordinates become the host's client coordinates, comparable with margins wherever the
  // window stands.
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  MapWindowPoints(0, host_->host(), corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}
