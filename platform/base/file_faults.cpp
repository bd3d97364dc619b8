#include "platform/base/file_faults.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/base/last_error.h"

namespace {

struct Rule {
  FileFaultRule rule;
  int seen = 0;
  bool diskBudget = false;  // FillDiskAfter: `left` bytes remain
  ULONGLONG left = 0;
};

struct SeenCall {
  FileOperation operation;
  std::string path;
  std::string target;
};

struct FaultState {
  std::mutex lock;
  FileFaultHook hook;
  std::vector<Rule> rules;
  bool counting = false;
  std::vector<SeenCall> calls;
};

FaultState& State() {
  static FaultState* state = new FaultState;  // never destroyed: files may close at exit
  return *state;
}

// Set while anything is installed, so that ordinary runs skip the lock.
std::atomic<bool> g_active{false};

void UpdateActive(const FaultState& state) {
  g_active.store(state.hook || !state.rules.empty() || state.counting);
}

bool Matches(FileOperation wanted, const std::string& pathPart, FileOperation operation,
             const std::string& path, const std::string& target) {
  if (wanted != FileOperation::Any && wanted != operation) return false;
  if (pathPart.empty()) return true;
  return path.find(pathPart) != std::string::npos ||
         (!target.empty() && target.find(pathPart) != std::string::npos);
}

bool IsTransfer(FileOperation operation) {
  return operation == FileOperation::Read || operation == FileOperation::Write;
}

// Combines two decisions: the smaller transfer and the first error win.
void Merge(FileFault& into, const FileFault& other) {
  into.bytes = std::min(into.bytes, other.bytes);
  if (into.error == 0) into.error = other.error;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.hook = std::move(hook);
  UpdateActive(state);
}

void AddFileFault(const FileFaultRule& rule) {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.rules.push_back(Rule{rule});
  UpdateActive(state);
}

void FailNthFileCall(FileOperation operation, const std::string& pathPart, int n, DWORD error) {
  FileFaultRule rule;
  rule.operation = operation;
  rule.pathPart = pathPart;
  rule.nth = n;
  rule.error = error;
  AddFileFault(rule);
}

void ShortenNthRead(const std::string& pathPart, int n, DWORD bytes) {
  FileFaultRule rule;
  rule.operation = FileOperation::Read;
  rule.pathPart = pathPart;
  rule.nth = n;
  rule.transferLimit = bytes;
  AddFileFault(rule);
}

void FillDiskAfter(const std::string& pathPart, ULONGLONG bytesLeft) {
  Rule rule;
  rule.rule.operation = FileOperation::Write;
  rule.rule.pathPart = pathPart;
  rule.rule.error = ERROR_DISK_FULL;
  rule.diskBudget = true;
  rule.left = bytesLeft;
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.rules.push_back(std::move(rule));
  UpdateActive(state);
}

void StartCountingFileCalls() {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.counting = true;
  state.calls.clear();
  UpdateActive(state);
}

int CountFileCalls(FileOperation operation, const std::string& pathPart) {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  return static_cast<int>(
      std::count_if(state.calls.begin(), state.calls.end(), [&](const SeenCall& call) {
        return Matches(operation, pathPart, call.operation, call.path, call.target);
      }));
}

void ResetFileFaults() {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.hook = nullptr;
  state.rules.clear();
  state.counting = false;
  state.calls.clear();
  UpdateActive(state);
}

FileFault CheckFileFault(FileOperation operation, const std::string& path, DWORD bytes,
                         const std::string& target) {
  FileFault result{0, bytes};
  if (!g_active.load(std::memory_order_relaxed)) return result;
  FileFaultHook hook;
  {
    FaultState& state = State();
    std::lock_guard guard(state.lock);
    if (state.counting) state.calls.push_back(SeenCall{operation, path, target});
    for (Rule& rule : state.rules) {
      if (!Matches(rule.rule.operation, rule.rule.pathPart, operation, path, target)) continue;
      FileFault fault{0, bytes};
      if (rule.diskBudget) {
        if (bytes > rule.left) {
          fault.bytes = static_cast<DWORD>(rule.left);
          fault.error = rule.rule.error;
        }
        rule.left -= fault.bytes;
      } else {
        ++rule.seen;
        if (rule.seen < rule.rule.nth || (rule.seen > rule.rule.nth && !rule.rule.repeat)) continue;
        fault.error = rule.rule.error;
        if (IsTransfer(operation)) fault.bytes = std::min(bytes, rule.rule.transferLimit);
      }
      Merge(result, fault);
    }
    hook = state.hook;
  }
  if (hook) {
    FileFault fault = hook(FileCall{operation, path, target, bytes});
    if (!IsTransfer(operation)) fault.bytes = bytes;
    Merge(result, fault);
  }
  if (!IsTransfer(operation)) result.bytes = bytes;
  return result;
}
