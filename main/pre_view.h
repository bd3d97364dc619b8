// CPreView: the main program's view. It draws nothing itself: the modules draw their screens
// in the frame, and the view stays hidden behind them until printing needs it.
#pragma once

#include "platform/afx/afx.h"

class CPreView : public CView {
  DECLARE_DYNCREATE(CPreView)

 public:
  void OnDraw(CDC*) override {}
  // Only a deactivation is passed on: the view never takes the focus from the modules.
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

 protected:
  // Keys reach the frame, which passes them to the module of the screen.
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
};
