// The second process of the pool tests: a program whose last image work leaves a thread of Qt's
// pool slow to end, which says how many pool threads are left once its application has ended.
#include <QThreadPool>
#include <atomic>
#include <string>

#include "platform/base/named_threads.h"
#include "platform/base/tick_count.h"
#include "platform/ui/message_queue.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

// Ends its thread a while after the thread's work, as a loaded machine does.
struct SlowThreadEnd {
  ~SlowThreadEnd() { Sleep(300); }
};

}  // namespace

HELPER_COMMAND(pool_at_end) {
  EnsureApplication();
  std::atomic<bool> ran{false};
  QThreadPool::globalInstance()->start([&ran] {
    thread_local SlowThreadEnd slow;
    ran = true;
  });
  while (!ran) Sleep(1);
  EndApplication();
  WriteParentLine("pooled " + std::to_string(CountThreadsNamed("Thread (pooled)")));
  return 0;
}
