/*
 * Runs the alarm application inside the test process with the notification area replaced, and puts
 * the earlier setting back on destruction. Start must succeed before the frame is used.
 */
#include "alarm/tests/alarm_in_process.h"

#include "alarm/app/alarm_app.h"
#include "alarm/fire/alarm_displays.h"
#include "alarm/frame/main_frame.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/ui.h"

AlarmProgramInProcess::AlarmProgramInProcess() : trayWasOn_(UseStandInNotificationArea(true)) {}

AlarmProgramInProcess::~AlarmProgramInProcess() {
  Stop();
  UseStandInNotificationArea(trayWasOn_);
}

bool AlarmProgramInProcess::Start() {
  app_ = std::make_unique<CAlarmApp>();
  if (!app_->InitInstance()) return false;
  frame_ = dynamic_cast<CMainFrame*>(app_->m_pMainWnd);
  // The handle is kept apart from the pointer, because Stop must test the window without touching
  // a frame that may be deleted.
  frameWindow_ = frame_ != nullptr ? frame_->m_hWnd : 0;
  return frame_ != nullptr;
}

void AlarmProgramInProcess::Stop() {
  // A frame whose window has gone deleted itself with it.
  if (frameWindow_ != 0 && ::IsWindow(frameWindow_)) frame_->DestroyWindow();
  frame_ = nullptr;
  frameWindow_ = 0;
  // Messages left by the destroyed window are handled while the application object still exists.
  Pump();
  if (app_ != nullptr) app_->ExitInstance();
  app_.reset();
  SetPendingAlarmDisplays(0);
}

void AlarmProgramInProcess::Pump() {
  for (int idle = 0; idle < 3;) {
    MSG msg;
    if (!PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      ++idle;
      continue;
    }
    idle = 0;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
