// The alarm program's application and hidden frame in the test's process, on the stand-in
// notification area, for the tests and benchmarks that drive the frame directly.
#pragma once

#include <memory>

#include "platform/base/types.h"

class CAlarmApp;
class CMainFrame;

class AlarmProgramInProcess {
 public:
  AlarmProgramInProcess();
  ~AlarmProgramInProcess();
  AlarmProgramInProcess(const AlarmProgramInProcess&) = delete;
  AlarmProgramInProcess& operator=(const AlarmProgramInProcess&) = delete;

  // The application started and its frame made; false when either failed.
  bool Start();
  // The frame destroyed, the application ended and the count of open displays cleared; the
  // program may be started again.
  void Stop();
  CMainFrame* frame() const { return frame_; }

  // Messages handled until the queue has stayed empty for three rounds, so that what the
  // handled messages post is handled too.
  static void Pump();

 private:
  std::unique_ptr<CAlarmApp> app_;
  CMainFrame* frame_ = nullptr;
  HWND frameWindow_ = 0;
  bool trayWasOn_ = false;
};
