#include "platform/ui/timers.h"

#include <QTimer>
#include <map>

#include "platform/base/last_error.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

struct TimerEntry {
  QTimer* timer = nullptr;
  TIMERPROC callback = nullptr;
  std::shared_ptr<ThreadQueue> queue;
};

std::map<std::pair<HWND, UINT_PTR>, TimerEntry>& Timers() {
  static auto* timers = new std::map<std::pair<HWND, UINT_PTR>, TimerEntry>;
  return *timers;
}

UINT_PTR nextThreadTimer = 0x7000;

void Fire(HWND hwnd, UINT_PTR id) {
  auto it = Timers().find({hwnd, id});
  if (it == Timers().end()) return;
  TimerEntry& entry = it->second;
  auto same = [&](const MSG& m) {
    return m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == id;
  };
  if (HasPostedMessage(*entry.queue, same)) return;
  QueuedMessage queued;
  queued.msg.hwnd = hwnd;
  queued.msg.message = WM_TIMER;
  queued.msg.wParam = id;
  queued.msg.lParam = reinterpret_cast<LPARAM>(entry.callback);
  queued.msg.time = MessageTickCount();
  PostQueuedMessage(entry.queue, std::move(queued));
}

void Drop(std::map<std::pair<HWND, UINT_PTR>, TimerEntry>::iterator it) {
  HWND hwnd = it->first.first;
  UINT_PTR id = it->first.second;
  RemovePostedMessages(*it->second.queue, [&](const MSG& m) {
    return m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == id;
  });
  delete it->second.timer;
  Timers().erase(it);
}

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds, TIMERPROC callback) {
  EnsureApplication();
  if (hwnd != 0 && !FindWindowObject(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (hwnd == 0) {
    id = nextThreadTimer++;
  }
  auto key = std::make_pair(hwnd, id);
  auto it = Timers().find(key);
  if (it == Timers().end()) {
    TimerEntry entry;
    entry.timer = new QTimer;
    entry.queue = CurrentThreadQueue();
    QObject::connect(entry.timer, &QTimer::timeout, [hwnd, id] { Fire(hwnd, id); });
    it = Timers().emplace(key, entry).first;
  }
  it->second.callback = callback;
  it->second.timer->start(int(std::max<UINT>(milliseconds, 1)));
  return hwnd == 0 ? id : (id != 0 ? id : 1);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto it = Timers().find({hwnd, id});
  if (it == Timers().end()) return FailWith(ERROR_TIMER_NOT_FOUND);
  Drop(it);
  return TRUE;
}

void KillWindowTimers(HWND hwnd) {
  for (auto it = Timers().begin(); it != Timers().end();) {
    auto next = std::next(it);
    if (it->first.first == hwnd) Drop(it);
    it = next;
  }
}
