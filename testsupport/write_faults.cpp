#include "testsupport/write_faults.h"

#include <atomic>

#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"

struct FailingWrite::State {
  std::vector<std::string> parts;
  int nth;
  std::atomic<int> seen{0};
};

FailingWrite::FailingWrite(std::vector<std::string> pathParts, int nth) : state_(std::make_shared<State>()) {
  state_->parts = std::move(pathParts);
  state_->nth = nth;
  std::shared_ptr<State> state = state_;
  SetFileFaultHook([state](const FileCall& call) {
    FileFault fault;
    if (call.operation != FileOperation::Write) return fault;
    bool watched = false;
    for (const std::string& part : state->parts) watched = watched || call.path.find(part) != std::string::npos;
    if (watched && ++state->seen == state->nth) {
      fault.error = ERROR_DISK_FULL;
      fault.bytes = 0;
    }
    return fault;
  });
}

FailingWrite::~FailingWrite() { SetFileFaultHook({}); }

bool FailingWrite::Fired() const { return state_->seen >= state_->nth; }

struct FullDisk::State {
  std::vector<std::string> parts;
  std::atomic<int> failed{0};
};

FullDisk::FullDisk(std::vector<std::string> pathParts) : state_(std::make_shared<State>()) {
  state_->parts = std::move(pathParts);
  std::shared_ptr<State> state = state_;
  SetFileFaultHook([state](const FileCall& call) {
    FileFault fault;
    if (call.operation != FileOperation::Write) return fault;
    for (const std::string& part : state->parts) {
      if (call.path.find(part) == std::string::npos) continue;
      ++state->failed;
      fault.error = ERROR_DISK_FULL;
      fault.bytes = 0;
      break;
    }
    return fault;
  });
}

FullDisk::~FullDisk() { SetFileFaultHook({}); }

int FullDisk::Failed() const { return state_->failed; }
