#include "util/main_frame_requests.h"

#include "platform/base/record_time.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_messages.h"
#include "util/main_window_box.h"

namespace {

// Reload commands of the frame; it re-reads the schedule module on either of the two.
constexpr UINT kReloadMemo = 40160;
constexpr UINT kReloadSchedule = 40162;
constexpr UINT kReloadScheduleOther = 40163;
constexpr UINT kReloadAddress = 40164;

// View commands of the frame.
constexpr UINT kViewSchedule = 32949;
constexpr UINT kViewToDo = 32941;
constexpr UINT kViewAddress = 32793;
constexpr UINT kViewMemo = 32794;

// The frame is asked about module 5 under module 1.
constexpr int kFifthModule = 5;
constexpr int kFifthModuleAskedAs = 1;

// The dates the modules keep their records within.
constexpr SYSTEMTIME kFirstDay{1988, 1, 0, 1, 0, 0, 0, 0};
constexpr SYSTEMTIME kLastDay{2031, 12, 0, 31, 0, 0, 0, 0};

// The frame's answer; 0 without a frame.
LRESULT SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND frame = TopLevelAboveMainWindow();
  if (frame == 0) return 0;
  return SendMessageA(frame, message, wParam, lParam);
}

void SendCommandToFrame(UINT command) { SendToFrame(WM_COMMAND, WPARAM(command), 0); }

// Both days lie well inside the record-time range in every time zone, so this cannot fail.
int32_t LocalMidnight(const SYSTEMTIME& day) {
  int32_t time = 0;
  RecordTimeFromLocalTime(day, &time);
  return time;
}

// Module in the high word, kind in the low word.
WPARAM ModuleAndKind(int module, int kind) { return MAKEWPARAM(kind, module); }

}  // namespace

int U_CheckInstall(int module) {
  if (module == kFifthModule) module = kFifthModuleAskedAs;
  return int(SendToFrame(WM_MAIN_CHECKINSTALL, WPARAM(module), 0));
}

int U_GetActiveFunction() { return int(SendToFrame(WM_MAIN_GETACTIVEFUNCTION, 0, 0)); }

HGLOBAL U_GetSendData(int kind, LPARAM scope, int module) {
  if (U_CheckInstall(module) == 0) return 0;
  return HGLOBAL(SendToFrame(WM_MODULE_GETSENDDATA, ModuleAndKind(module, kind), scope));
}

HGLOBAL U_GetSendRangeData(int kind, int32_t* range, int module) {
  if (range == nullptr) return 0;
  if (U_CheckInstall(module) == 0) return 0;
  if (range[0] == 0) range[0] = LocalMidnight(kFirstDay);
  if (range[1] == 0) range[1] = LocalMidnight(kLastDay);
  return HGLOBAL(SendToFrame(WM_MODULE_SENDRANGEDATA, ModuleAndKind(module, kind),
                             reinterpret_cast<LPARAM>(range)));
}

void U_SendRedraw(unsigned type) {
  switch (type) {
    case 0:
    case 1:
    case 5:
    case 7:
    case 8:
      SendCommandToFrame(kReloadSchedule);
      break;
    case 2:
      SendCommandToFrame(kReloadScheduleOther);
      break;
    case 3:
      SendCommandToFrame(kReloadAddress);
      break;
    case 4:
      SendCommandToFrame(kReloadMemo);
      break;
    default:
      break;
  }
}

void U_SendDispFunc(unsigned type) {
  switch (type) {
    case 1:
      SendCommandToFrame(kViewSchedule);
      break;
    case 2:
      SendCommandToFrame(kViewToDo);
      break;
    case 3:
      SendCommandToFrame(kViewAddress);
      break;
    case 4:
      SendCommandToFrame(kViewMemo);
      break;
    default:
      break;
  }
}

LRESULT U_UpdateAlarm() { return SendToFrame(WM_MAIN_UPDATEALARM, 0xFFFF, 0); }
