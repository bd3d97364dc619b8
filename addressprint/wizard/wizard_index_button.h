// One index button of the wizard's address page: an owner-drawn push button that stays
// pressed while its group is the one listed.
#pragma once

#include <string>

#include "platform/afx/afx.h"

class WizardIndexButton : public CButton {
 public:
  // Style 0 gothic 10 points, 1 mincho 9 points italic, 2 mincho 8.5 points left-aligned.
  WizardIndexButton(const char* caption, UINT id, int style);
  ~WizardIndexButton() override;

  // Made as a child of `parent` at 32 x 32 pixels; the page places it afterwards.
  BOOL Make(CWnd* parent);
  void SetPressed(bool pressed);
  bool Pressed() const { return pressed_; }
  UINT Id() const { return id_; }

  void DrawItem(LPDRAWITEMSTRUCT draw) override;

 private:
  std::string caption_;
  UINT id_;
  int style_;
  bool pressed_ = false;
  HFONT font_ = 0;
};
