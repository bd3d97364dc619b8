// The abort procedures of the library's own print runs. Each kind of run has its stop flag and
// its status window; the procedure hands waiting messages to that window (its Cancel button
// sets the flag) or dispatches them, and says whether the document goes on.
#pragma once

#include "platform/ui/ui_types.h"

enum class RunKind { kWholeRun, kConfirmed, kUnconfirmed };

int& AbortFlag(RunKind kind);
void SetAbortStatusWindow(RunKind kind, HWND window);
HWND AbortStatusWindow(RunKind kind);

BOOL RunAbortProc(HDC dc, int error);
BOOL ConfirmedRunAbortProc(HDC dc, int error);
BOOL UnconfirmedRunAbortProc(HDC dc, int error);

// Hands every waiting message to the run's status window or dispatches it.
void PumpRunMessages(RunKind kind);
