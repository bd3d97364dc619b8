// The host program's frame for the address module's benchmarks: a data file of 20,000 addresses
// of every kind with readings over every index tab, and a window whose client area the module
// built into the benchmark fills, its messages handled as the host's loop does.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class CAdrsView;

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr int kBenchAddresses = 20000;

// Writes the addresses into a new data file saved at `path`.
void BuildAddressBenchFile(const std::string& path);
// The host's window class, its messages going to `proc`.
void RegisterAddressHostClass(WNDPROC proc = &DefWindowProcA);

// A host window as the main program's frame, the module told of its size and the opened file,
// the address book shown and painted.
void OpenAddressModule();
void CloseAddressModule();
HWND AddressHost();
CAdrsView* AddressView();
// Handles the queued messages, the module's pre-translation first.
void PumpAddressModule();
// Repaints the whole host window and waits for it.
void PaintAddressModule();
// Whether no shown window of the process has a part left to paint.
bool AllShownWindowsPainted();
