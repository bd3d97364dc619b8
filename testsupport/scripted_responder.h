// A scripted message-box responder for tests: answers each question with the next scripted
// answer (the box's default button once the script is used up) and records what was asked.
// Installed while it lives.
#pragma once

#include <deque>
#include <vector>

#include "platform/ui/message_box.h"

class ScriptedResponder {
 public:
  ScriptedResponder();
  ~ScriptedResponder();
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  // Queues the answer to the next question.
  void Answer(int button) { answers_.push_back(button); }
  // Every question asked, in order.
  const std::vector<MessageBoxQuestion>& questions() const { return questions_; }
  // Whether the owner's top-level window was enabled when each question was asked.
  const std::vector<bool>& ownerEnabled() const { return ownerEnabled_; }

 private:
  std::deque<int> answers_;
  std::vector<MessageBoxQuestion> questions_;
  std::vector<bool> ownerEnabled_;
  MessageBoxResponder previous_;
};

// Arranges for the next real Qt message box to be answered by pressing the button with a
// Win32 id, recording its caption and text (code page 932). Call before the box is shown.
void PressNextQtMessageBoxButton(int button, std::string* caption, std::string* text);
