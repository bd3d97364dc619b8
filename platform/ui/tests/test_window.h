// A window class for tests: its procedure records every message and lets a test answer any
// of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The messages every test window has received, in order.
std::vector<LoggedMessage>& MessageLog();
// The messages of one kind in the log.
std::vector<LoggedMessage> Logged(UINT message);
// A test's answer to a message: a value to return, or nothing to pass it to DefWindowProcA.
using MessageHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
void SetMessageHandler(MessageHandler handler);
// The class name (registered on first use) with CS_DBLCLKS and a white background.
const char* TestWindowClass();
// A visible top-level window of the test class with a client area of the size given (and a
// caption and sizing frame around it); clears the log afterwards unless told not to.
HWND MakeTopLevel(int width = 200, int height = 100, bool clearLog = true);
HWND MakeChild(HWND parent, int id, int x, int y, int width, int height, DWORD style = WS_VISIBLE);
// Dispatches every posted message that is waiting, and the Qt events.
void PumpMessages();
// Shows a bitmap in a window of its size and renders it as SnapshotWindow does, so that a test
// can keep it as a PNG (beside a PDF's rendering, say).
void SnapshotBitmap(HBITMAP bitmap, const std::string& name);
// Clears the log and the handler, and destroys every window the test left.
void ResetTestWindows();
