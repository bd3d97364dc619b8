#include "data/server/server_searches.h"

#include <atomic>
#include <new>

#include "data/core/debug_log.h"
#include "data/server/net_client.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"

namespace {

std::atomic<int> runningSearches{0};

struct SearchJob {
  int timeout;
  ServerListCallback callback;
  void* context;
  bool receivers;
};

void SearchWorker(void* argument) {
  SearchJob* job = static_cast<SearchJob*>(argument);
  const char* name = job->receivers ? "[GetReceiverInfo]" : "[GetServerName]";
  int base = job->receivers ? 800 : 700;
  DebugPrintf("%s: Start Thread", name);
  job->callback(base + 1, 0, 0, job->context);
  HGLOBAL list = 0;
  int count = 0, error = 0;
  int result = job->receivers ? Net().GetReceiverInfo(job->timeout, &list, &count, &error)
                              : Net().GetServerName(job->timeout, &list, &count, &error);
  if (result != 0) {
    job->callback(result, 0, 0, job->context);
  } else {
    job->callback(base + 2, list, count, job->context);
    job->callback(base, 0, 0, job->context);
  }
  DebugPrintf("%s: Exit Thread sts=%d", name, result);
  delete job;
  --runningSearches;
}

int StartSearch(int timeoutSeconds, ServerListCallback callback, void* context, bool receivers) {
  if (callback == nullptr) return -1;
  SearchJob* job = new (std::nothrow) SearchJob{timeoutSeconds, callback, context, receivers};
  if (job == nullptr) return -1;
  ++runningSearches;
  uintptr_t thread = _beginthread(SearchWorker, 0, job);
  if (thread == 0 || thread == static_cast<uintptr_t>(-1)) {
    delete job;
    --runningSearches;
    return -1;
  }
  return static_cast<int>(thread);
}

}  // namespace

int GetServerName(int timeoutSeconds, ServerListCallback callback, void* context) {
  SetLoginTimeout(timeoutSeconds);
  return StartSearch(timeoutSeconds, callback, context, false);
}

int GetReceiverInfo(int timeoutSeconds, ServerListCallback callback, void* context) {
  return StartSearch(timeoutSeconds, callback, context, true);
}

bool WaitForSearches(DWORD limitMs) {
  DWORD start = GetTickCount();
  while (runningSearches.load() > 0 && GetTickCount() - start < limitMs) Sleep(10);
  return runningSearches.load() == 0;
}
