#include "testsupport/modal_script.h"

#include "testsupport/qt_input.h"

struct ModalScript::Steps {
  std::vector<std::function<void()>> steps;
  size_t next = 0;
};

namespace {

// Runs the next step once the loop is idle again, and then the one after.
void RunNext(std::weak_ptr<ModalScript::Steps> weak);

}  // namespace

ModalScript::ModalScript(std::vector<std::function<void()>> steps) : steps_(std::make_shared<Steps>()) {
  steps_->steps = std::move(steps);
  RunNext(steps_);
}

bool ModalScript::Done() const { return steps_->next == steps_->steps.size(); }

namespace {

void RunNext(std::weak_ptr<ModalScript::Steps> weak) {
  OnceIdle([weak] {
    std::shared_ptr<ModalScript::Steps> s = weak.lock();
    if (!s || s->next >= s->steps.size()) return;
    s->steps[s->next++]();
    RunNext(weak);
  });
}

}  // namespace
