// Steps a person takes while a modal window (a dialog, a property sheet) runs: each step runs
// from inside the modal loop once the input of the step before has been handled, so that it
// can click and type and look at what the window shows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class ModalScript {
 public:
  // Starts the steps with the next message loop of the thread that waits.
  explicit ModalScript(std::vector<std::function<void()>> steps);
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Whether every step ran.
  bool Done() const;

  struct Steps;

 private:
  std::shared_ptr<Steps> steps_;
};
