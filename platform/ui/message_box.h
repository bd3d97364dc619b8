// The programs' answer to the base layer's questions: a real Qt message box, installed as the
// process's question responder when the program has a display (tests keep their scripted
// responder, and without a display the default button answers).
#pragma once

#include "platform/base/message_box.h"

class QtQuestionResponder : public QuestionResponder {
 public:
  // Shows the box: caption, text, icon, the button set and default button of the type; the
  // owner is disabled while it is up. Returns the Win32 id of the button pressed.
  int Answer(const MessageBoxRequest& request) override;
  void Beep(UINT type) override;
};

// Installs the Qt responder unless one is installed already or there is no display.
void InstallQtQuestionResponder();
