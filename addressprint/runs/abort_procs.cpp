#include "addressprint/runs/abort_procs.h"

#include "platform/ui/dialog.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/ui.h"

namespace {

struct RunState {
  int stop = 0;
  HWND status = 0;
};
RunState g_runs[3];

RunState& State(RunKind kind) { return g_runs[int(kind)]; }

BOOL Proc(RunKind kind) {
  PumpRunMessages(kind);
  return State(kind).stop == 0 ? TRUE : FALSE;
}

}  // namespace

int& AbortFlag(RunKind kind) { return State(kind).stop; }
void SetAbortStatusWindow(RunKind kind, HWND window) { State(kind).status = window; }
HWND AbortStatusWindow(RunKind kind) { return State(kind).status; }

void PumpRunMessages(RunKind kind) {
  MSG message;
  while (State(kind).stop == 0 && ::PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
    const HWND status = State(kind).status;
    if (status != 0 && ::IsDialogMessageA(status, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

BOOL RunAbortProc(HDC, int) { return Proc(RunKind::kWholeRun); }
BOOL ConfirmedRunAbortProc(HDC, int) { return Proc(RunKind::kConfirmed); }
BOOL UnconfirmedRunAbortProc(HDC, int) { return Proc(RunKind::kUnconfirmed); }
