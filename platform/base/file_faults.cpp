/*
 * Decides for each file call whether it runs, fails or moves fewer bytes, from one state that all
 * threads share under a lock. CheckFileFault records the call, lets an armed power cut decide
 * first, then merges the answers of the matching rules and the hook. For the power cut,
 * NoteUnsyncedChange keeps what each change is about to replace and NoteSynced discards it, so
 * that the cut can roll files back to their last sync. Functions that install or remove something
 * refresh an atomic flag, which lets the calls from the file functions return early while nothing
 * is installed.
 */
#include "platform/base/file_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/last_error.h"

namespace {

// A rule with its progress: an ordinary rule counts matching calls in `seen`, while a disk budget
// ignores `seen` and `nth` and spends `left`.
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

// What one change of a file replaced: the bytes from `offset` and the file's size before it.
struct Undo {
  off_t offset;
  std::string bytes;
  off_t sizeBefore;
};

// A file changed since its last sync, reached through a descriptor of its own so that it can
// be put back whatever it is called by then.
struct Unsynced {
  int fd;
  std::vector<Undo> changes;
};

struct PowerCut {
  bool armed = false;
  bool cut = false;
  std::string pathPart;
  int nth = 0;
  int seen = 0;
  PowerLoss loss = PowerLoss::DropUnsynced;
  // Keyed by device and inode, so that a file reached by several names or descriptors has one
  // history, in the order of its changes.
  std::map<std::pair<dev_t, ino_t>, Unsynced> files;
};

struct FaultState {
  std::mutex lock;
  FileFaultHook hook;
  std::vector<Rule> rules;
  bool counting = false;
  std::vector<SeenCall> calls;
  PowerCut power;
};

FaultState& State() {
  static FaultState* state = new FaultState;  // never destroyed: files may close at exit
  return *state;
}

// Set while anything is installed, so that ordinary runs skip the lock.
std::atomic<bool> g_active{false};

// Call with the state's lock held, after each change to the hook, the rules, the counting or the
// power cut. `armed` stays true after the cut, so later calls still get here and fail.
void UpdateActive(const FaultState& state) {
  g_active.store(state.hook || !state.rules.empty() || state.counting || state.power.armed);
}

std::pair<dev_t, ino_t> IdentityOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

// The map owns its descriptors, and clearing it does not close them, so they are closed first.
void ForgetUnsynced(PowerCut& power) {
  for (auto& [identity, file] : power.files) close(file.fd);
  power.files.clear();
}

// Puts back what every change since the last sync replaced, the latest first.
void DropUnsynced(PowerCut& power) {
  for (auto& [identity, file] : power.files) {
    // If two writes turned A into B and then B into C, the later undo holds B and the earlier one
    // A; only going backwards ends at A.
    for (auto change = file.changes.rbegin(); change != file.changes.rend(); ++change) {
      // A test machine's own failure here leaves the file as the change made it.
      if (!change->bytes.empty()) (void)!pwrite(file.fd, change->bytes.data(), change->bytes.size(), change->offset);
      (void)!ftruncate(file.fd, change->sizeBefore);
    }
  }
  ForgetUnsynced(power);
}

// Calls that could change a file, which fail once the power is gone.
bool ChangesFiles(FileOperation operation) {
  // Open is not in this list, as it can create or empty a file. An operation added to the enum
  // counts as a change until it is listed here.
  switch (operation) {
    case FileOperation::Read:
    case FileOperation::Seek:
    case FileOperation::GetSize:
    case FileOperation::Lock:
    case FileOperation::Unlock:
    case FileOperation::GetAttributes:
    case FileOperation::Find:
    case FileOperation::DiskSpace:
      return false;
    default:
      return true;
  }
}

// The power cut's decision on a call; `decided` tells whether it has one.
FileFault PowerDecision(PowerCut& power, FileOperation operation, const std::string& path,
                        DWORD bytes, bool* decided) {
  *decided = false;
  if (!power.armed) return {};
  if (!power.cut) {
    bool counted = operation == FileOperation::Write &&
                   (power.pathPart.empty() || path.find(power.pathPart) != std::string::npos);
    // With `nth` 3 the first two matching writes go on to the rules, and the third cuts the power.
    if (!counted || ++power.seen < power.nth) return {};
    power.cut = true;
    if (power.loss == PowerLoss::DropUnsynced) {
      DropUnsynced(power);
      bytes = 0;
    } else {
      // The files stay as the earlier changes left them; only the undo data and its descriptors
      // go.
      ForgetUnsynced(power);
      // A torn write of 7 bytes moves 3. The error comes with the count, so the caller writes that
      // part and then fails.
      bytes = power.loss == PowerLoss::TearInOrder ? bytes / 2 : 0;
    }
    *decided = true;
    return {ERROR_NOT_READY, bytes};
  }
  if (!ChangesFiles(operation)) return {};
  *decided = true;
  return {ERROR_NOT_READY, 0};
}

bool Matches(FileOperation wanted, const std::string& pathPart, FileOperation operation,
             const std::string& path, const std::string& target) {
  if (wanted != FileOperation::Any && wanted != operation) return false;
  if (pathPart.empty()) return true;
  // Either path of a copy or move may match; an empty target is no second path.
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
  // `error` stays 0, so the read is cut short but succeeds.
  rule.transferLimit = bytes;
  AddFileFault(rule);
}

void FillDiskAfter(const std::string& pathPart, ULONGLONG bytesLeft) {
  // Built as a Rule here because AddFileFault takes only the public part, which has no budget.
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
  // A second start counts from zero again.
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

void CutPowerAtNthWrite(const std::string& pathPart, int nth, PowerLoss loss) {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  // Closes the descriptors of an earlier arming before the assignment below drops the map that
  // holds them.
  ForgetUnsynced(state.power);
  state.power = PowerCut{};
  state.power.armed = true;
  state.power.pathPart = pathPart;
  state.power.nth = nth;
  state.power.loss = loss;
  UpdateActive(state);
}

bool PowerIsCut() {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  return state.power.cut;
}

// Must be called before the change, while the file still has its old bytes and size. After the cut
// nothing more is recorded.
void NoteUnsyncedChange(int fd, ULONGLONG offset, ULONGLONG length) {
  if (!g_active.load(std::memory_order_relaxed)) return;
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  PowerCut& power = state.power;
  struct stat st;
  if (!power.armed || power.cut || fstat(fd, &st) != 0) return;
  auto found = power.files.find(IdentityOf(st));
  if (found == power.files.end()) {
    // An open file description of its own: a duplicate of the caller's would keep the
    // caller's share and range locks alive after it closes the file.
    int own = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDWR | O_CLOEXEC);
    if (own < 0) return;
    found = power.files.emplace(IdentityOf(st), Unsynced{own, {}}).first;
  }
  Undo undo{static_cast<off_t>(offset), {}, st.st_size};
  if (static_cast<off_t>(offset) < st.st_size) {
    // Only bytes inside the file can be replaced: 4 bytes written at offset 8 of a 10-byte file
    // save 2, and `sizeBefore` later cuts the file from 12 back to 10. A write starting at or past
    // the end saves just the size.
    undo.bytes.resize(static_cast<size_t>(std::min<ULONGLONG>(length, ULONGLONG(st.st_size) - offset)));
    ssize_t got = pread(fd, undo.bytes.data(), undo.bytes.size(), undo.offset);
    undo.bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  found->second.changes.push_back(std::move(undo));
}

void NoteSynced(int fd) {
  if (!g_active.load(std::memory_order_relaxed)) return;
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  struct stat st;
  if (state.power.cut || fstat(fd, &st) != 0) return;
  auto found = state.power.files.find(IdentityOf(st));
  if (found == state.power.files.end()) return;
  // With its history gone, the file's present contents are what a later cut falls back to; the
  // next change starts a new entry.
  close(found->second.fd);
  state.power.files.erase(found);
}

void ResetFileFaults() {
  FaultState& state = State();
  std::lock_guard guard(state.lock);
  state.hook = nullptr;
  state.rules.clear();
  state.counting = false;
  state.calls.clear();
  ForgetUnsynced(state.power);
  state.power = PowerCut{};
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
    bool decided = false;
    FileFault power = PowerDecision(state.power, operation, path, bytes, &decided);
    // A call the power cut has decided neither advances the rules nor reaches the hook.
    if (decided) return power;
    for (Rule& rule : state.rules) {
      if (!Matches(rule.rule.operation, rule.rule.pathPart, operation, path, target)) continue;
      FileFault fault{0, bytes};
      if (rule.diskBudget) {
        if (bytes > rule.left) {
          // With 10 bytes left, a write of 16 moves 10 and fails, and the budget is then 0. A
          // write of exactly 10 would succeed.
          fault.bytes = static_cast<DWORD>(rule.left);
          fault.error = rule.rule.error;
        }
        rule.left -= fault.bytes;
      } else {
        ++rule.seen;
        // With `nth` 2 the first match passes, the second is faulted, and the third only with
        // `repeat`.
        if (rule.seen < rule.rule.nth || (rule.seen > rule.rule.nth && !rule.rule.repeat)) continue;
        fault.error = rule.rule.error;
        if (IsTransfer(operation)) fault.bytes = std::min(bytes, rule.rule.transferLimit);
      }
      Merge(result, fault);
    }
    // Copied under the lock but called after its release, so that the hook may use functions such
    // as PowerIsCut, which take the same non-recursive lock.
    hook = state.hook;
  }
  if (hook) {
    FileFault fault = hook(FileCall{operation, path, target, bytes});
    if (!IsTransfer(operation)) fault.bytes = bytes;
    // A hook that leaves `bytes` at its default of 0xFFFFFFFF does not enlarge the transfer, as
    // the merge keeps the smaller count.
    Merge(result, fault);
  }
  if (!IsTransfer(operation)) result.bytes = bytes;
  return result;
}
