// The host program's frame for the schedule module's benchmarks: a window whose client area the
// module built into the benchmark fills, its messages handled as the host's loop does.
#pragma once

#include "platform/ui/ui.h"

// Makes and shows the host window (1024 x 768), tells the module its size and the opened data
// file, and moves the module's current date to the given day.
void StartModuleHost(int year, int month, int day);
void StopModuleHost();
LRESULT ModuleMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Handles the queued messages, the module's pre-translation first.
void PumpModule();
// Shows a schedule view as the host's view command does, and waits for its painting.
void ShowModuleView(int view, UINT command);
