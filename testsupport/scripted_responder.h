// A question responder for tests: installed for its lifetime, it records every message box and
// beep, and answers from a script (then with the box's default button).
#pragma once

#include <deque>
#include <vector>

#include "platform/base/message_box.h"

class ScriptedResponder : public QuestionResponder {
 public:
  ScriptedResponder();
  ~ScriptedResponder() override;

  // Appends answers, used in order by the next boxes.
  void Script(std::initializer_list<int> answers);
  const std::vector<MessageBoxRequest>& asked() const { return asked_; }
  const std::vector<UINT>& beeps() const { return beeps_; }
  // Answers still unused.
  size_t pending() const { return script_.size(); }

  int Answer(const MessageBoxRequest& request) override;
  void Beep(UINT type) override;

 private:
  QuestionResponder* previous_;
  std::deque<int> script_;
  std::vector<MessageBoxRequest> asked_;
  std::vector<UINT> beeps_;
};
