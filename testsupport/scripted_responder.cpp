#include "testsupport/scripted_responder.h"

ScriptedResponder::ScriptedResponder() : previous_(SetQuestionResponder(this)) {}

ScriptedResponder::~ScriptedResponder() { SetQuestionResponder(previous_); }

void ScriptedResponder::Script(std::initializer_list<int> answers) {
  script_.insert(script_.end(), answers.begin(), answers.end());
}

int ScriptedResponder::Answer(const MessageBoxRequest& request) {
  asked_.push_back(request);
  if (script_.empty()) return DefaultAnswer(request.type);
  int answer = script_.front();
  script_.pop_front();
  return answer;
}

void ScriptedResponder::Beep(UINT type) { beeps_.push_back(type); }
