#include "platform/ui/pooled_threads.h"

#include <QThreadPool>

#include "platform/base/named_threads.h"

namespace {

constexpr char kPoolThreadName[] = "Thread (pooled)";  // as Qt names them
constexpr DWORD kEndLimitMs = 2000;

}  // namespace

void EndPooledThreads() {
  // The application deletes the pool as it ends, and the pool waits for its threads only until
  // their work is done: once the pool is gone its threads may still be ending, so they are
  // waited for by name either way.
  if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
  WaitForThreadsNamed(kPoolThreadName, kEndLimitMs);
}
