// The title strip "住所録" in the top-left corner of the address screen: navy with white
// italic text on a black shadow, in fixed colours whatever the colour scheme; a click on it
// asks the host for its jump command.
#pragma once

#include "platform/afx/control_classes.h"

class CCaptionBar : public CButton {
 public:
  CCaptionBar(CWnd* parent, UINT id);
  ~CCaptionBar() override;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  virtual void PaintCaption();

 protected:
  void OnPaint() { PaintCaption(); }
  void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
