#include "platform/afx/wait_cursor.h"

#include "platform/afx/message_map.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/icons.h"

namespace {

int waitCount = 0;
HCURSOR cursorBeforeWait = 0;

}  // namespace

void AfxDoWaitCursor(int code) {
  if (code > 0) {
    HCURSOR previous = SetCursor(LoadCursorA(0, LPCSTR(IDC_WAIT)));
    if (waitCount++ == 0) cursorBeforeWait = previous;
  } else if (code < 0) {
    if (waitCount == 0) return;  // an end without a begin changes nothing
    if (--waitCount == 0) SetCursor(cursorBeforeWait != 0 ? cursorBeforeWait : LoadCursorA(0, LPCSTR(IDC_ARROW)));
  } else if (waitCount > 0) {
    SetCursor(LoadCursorA(0, LPCSTR(IDC_WAIT)));
  }
}

BOOL AfxWaitCursorShown() { return waitCount > 0 ? TRUE : FALSE; }

CWaitCursor::CWaitCursor() { AfxDoWaitCursor(1); }

CWaitCursor::~CWaitCursor() { AfxDoWaitCursor(-1); }

void CWaitCursor::Restore() { AfxDoWaitCursor(0); }

void CCmdTarget::BeginWaitCursor() { AfxDoWaitCursor(1); }

void CCmdTarget::EndWaitCursor() { AfxDoWaitCursor(-1); }

void CCmdTarget::RestoreWaitCursor() { AfxDoWaitCursor(0); }
