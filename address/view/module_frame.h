// The module's main window, which the view's panes post and send their requests to: the host's
// frame, parent of the view.
#pragma once

#include "platform/afx/cwnd.h"

inline HWND ModuleFrameOf(const CWnd* view) { return view != nullptr ? ::GetParent(view->m_hWnd) : 0; }
