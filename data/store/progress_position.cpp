#include "data/store/progress_position.h"

#include "data/core/window_services.h"

void SetProgressPosition(HWND progress, WPARAM position) {
  const WindowServices* windows = InstalledWindowServices();
  if (progress == 0 || windows == nullptr || windows->sendMessage == nullptr) return;
  windows->sendMessage(progress, PBM_SETPOS, position, 0);
}
