#include "platform/ui/pooled_threads.h"

#include <QThreadPool>

#include "platform/base/named_threads.h"

namespace {

constexpr char kPoolThreadName[] = "Thread (pooled)";  // as Qt names them
constexpr DWORD kEndLimitMs = 2000;

}  // namespace

void EndPooledThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr) return;
  pool->waitForDone();
  WaitForThreadsNamed(kPoolThreadName, kEndLimitMs);
}
