// CAnimateCtrl: the class library's animation control, thin members over its messages. Clips
// by number or name come from the current resource module's "AVI" resources.
#pragma once

#include "platform/afx/cwnd.h"
#include "platform/afx/module_state.h"
#include "platform/ui/animate_control.h"

class CAnimateCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(ANIMATE_CLASSA, "", style, rect, parent, id);
  }
  // A clip resource by name, or a clip file's path.
  BOOL Open(LPCSTR name) {
    return BOOL(SendMessage(ACM_OPENA, WPARAM(AfxFindResourceHandle(name, "AVI")), LPARAM(name)));
  }
  BOOL Open(UINT id) { return Open(MAKEINTRESOURCEA(int(id))); }
  BOOL Close() { return BOOL(SendMessage(ACM_OPENA, 0, 0)); }
  // Frames `from` to `to` (-1: the last), `repeat` times (-1: until stopped).
  BOOL Play(UINT from, UINT to, UINT repeat) {
    return BOOL(SendMessage(ACM_PLAY, WPARAM(int(repeat)), MAKELPARAM(int(from), int(to))));
  }
  BOOL Stop() { return BOOL(SendMessage(ACM_STOP)); }
  // Shows one frame.
  BOOL Seek(UINT frame) { return Play(frame, frame, 1); }
};
