#include "testsupport/main_program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "data/settings/program_names.h"
#include "platform/base/folders.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"

namespace {

using std::chrono::milliseconds;

// The snapshot folder of the test for the time of the run, the program's own scratch one.
class SnapshotFolder {
 public:
  explicit SnapshotFolder(const std::string& run) {
    const char* screens = std::getenv("VRN_SNAPSHOT_DIR");
    screens_ = screens != nullptr ? screens : "";
    setenv("VRN_SNAPSHOT_DIR", run.c_str(), 1);
  }
  ~SnapshotFolder() { setenv("VRN_SNAPSHOT_DIR", screens_.c_str(), 1); }
  const std::string& screens() const { return screens_; }

 private:
  std::string screens_;
};

}  // namespace

void RunMainProgram(const std::string& dataFile, const std::string& png, const std::function<void(HWND)>& whileOpen) {
  static const std::string session = RuntimeFolder();
  setenv("VRN_RUNTIME_DIR", session.c_str(), 1);
  ScratchFolder scratch;
  SnapshotFolder snapshots(scratch.path());
  const std::string picture = scratch.Path("vornap4_first_screen.png");
  ChildProcess program("vornap4", {dataFile});
  ASSERT_TRUE(program.started());
  char frameClass[64] = {};
  GetAppWndCalssName(0, 0, frameClass);
  HWND frame = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        frame = FindWindowA(frameClass, nullptr);
        return frame != 0 && std::filesystem::exists(picture);
      },
      std::chrono::seconds(30)));
  // The picture is complete once its size stops growing.
  std::uintmax_t size = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        std::uintmax_t now = std::filesystem::file_size(picture);
        bool still = now > 0 && now == size;
        size = now;
        return still;
      },
      std::chrono::seconds(10)));
  if (!snapshots.screens().empty()) {
    std::filesystem::copy_file(picture, snapshots.screens() + "/" + png, std::filesystem::copy_options::overwrite_existing);
  }
  if (whileOpen) whileOpen(frame);
  ASSERT_TRUE(PostMessageA(frame, WM_CLOSE, 0, 0));
  EXPECT_EQ(program.Wait(30000), 0);
}
