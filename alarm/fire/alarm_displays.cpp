#include "alarm/fire/alarm_displays.h"

namespace {
int g_pendingDisplays = 0;
}

int PendingAlarmDisplays() { return g_pendingDisplays; }
void SetPendingAlarmDisplays(int count) { g_pendingDisplays = count < 0 ? 0 : count; }
void AlarmDisplayClosed() {
  if (g_pendingDisplays > 0) --g_pendingDisplays;
}
