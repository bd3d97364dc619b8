// Lets a control watch the messages of another window, as an up-down control takes the arrow
// keys of its buddy and a tooltip the mouse messages of its tools: a procedure of the layer is
// put in front of the window's own, and each watcher sees a message before that procedure.
#pragma once

#include <functional>

#include "platform/ui/ui_types.h"

// Answers a message of the watched window itself (true, with `result`) or lets it pass on.
using MessageWatcher = std::function<bool(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)>;

// Adds (or replaces) the watcher that `watcher` keeps on a window; false for no window.
bool WatchWindow(HWND window, HWND watcher, MessageWatcher handler);
// Removes that watcher; the window's own procedure comes back when no one watches any more
// and no one has put a procedure in front of the layer's since.
void UnwatchWindow(HWND window, HWND watcher);
