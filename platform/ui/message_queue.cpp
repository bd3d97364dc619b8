#include "platform/ui/message_queue.h"

#include "platform/ui/answer_script.h"
#include "platform/ui/application_look.h"

#include <QApplication>
#include <QEvent>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/base/named_threads.h"
#include "platform/base/threads.h"
#include "platform/ui/bus_thread.h"
#include "platform/ui/cursor_position.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/non_client.h"
#include "platform/ui/pooled_threads.h"
#include "platform/ui/session_bus.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_styles.h"

namespace {

// How deep the calling thread is in window procedures, and at which depths a GetMessageA or
// PeekMessageA is waiting inside Qt's event processing. A posted message that arrives while the
// innermost loop is one of ours waits for it; inside any other loop (a Qt dialog's, or Qt
// events handled with no loop of ours), it is dispatched at once so that nothing stalls.
thread_local int procedureDepth = 0;
thread_local std::vector<int> waitingDepths;
thread_local int inCrossThreadSend = 0;
// Who sent the message being handled (0: this thread), and for whom this thread sends.
thread_local DWORD currentSender = 0;
thread_local DWORD sendingFor = 0;

// Handles one message on behalf of `sender`, putting back the outer message's sender after.
class SenderScope {
 public:
  explicit SenderScope(DWORD sender) : outer_(currentSender) { currentSender = sender; }
  ~SenderScope() { currentSender = outer_; }
  SenderScope(const SenderScope&) = delete;
  SenderScope& operator=(const SenderScope&) = delete;

 private:
  DWORD outer_;
};
thread_local LONG lastMessageTime = 0;
thread_local POINT lastMessagePos{0, 0};
// The key press last retrieved, whose characters TranslateMessage posts.
thread_local QueuedMessage lastKeyDown;
thread_local BYTE keyModifiers = 0;
thread_local bool keyMessageRetrieved = false;

const QEvent::Type kWakeEvent = QEvent::Type(QEvent::registerEventType());


void ProcessSentMessages(ThreadQueue& queue);
void DispatchPostedAtOnce(ThreadQueue& queue);

class QueueWaker : public QObject {
 public:
  explicit QueueWaker(ThreadQueue* queue) : queue_(queue) {}
  bool event(QEvent* e) override {
    if (e->type() != kWakeEvent) return QObject::event(e);
    {
      std::lock_guard guard(queue_->lock);
      queue_->wakePending = false;
    }
    ProcessSentMessages(*queue_);
    if (waitingDepths.empty() || waitingDepths.back() != procedureDepth) {
      DispatchPostedAtOnce(*queue_);
    }
    return true;
  }

 private:
  ThreadQueue* queue_;
};

struct QueueTable {
  std::mutex lock;
  std::map<DWORD, std::shared_ptr<ThreadQueue>> queues;  // by GetCurrentThreadId
};

QueueTable& Queues() {
  static QueueTable* table = new QueueTable;
  return *table;
}

// Takes the thread's queue out of the table when the thread ends, so that a program serving
// request after request on threads of their own does not grow without bound. Whoever still
// holds the queue finds it ended: posts fail, and sends waiting on it are let go.
void EndThreadQueue(DWORD thread) {
  std::shared_ptr<ThreadQueue> queue;
  {
    QueueTable& table = Queues();
    std::lock_guard guard(table.lock);
    auto it = table.queues.find(thread);
    if (it == table.queues.end()) return;
    // The Qt thread's queue stays with its waker, which lives as long as the application.
    if (it->second->waker != nullptr) return;
    queue = it->second;
    table.queues.erase(it);
  }
  std::deque<std::shared_ptr<SentMessage>> unanswered;
  {
    std::lock_guard guard(queue->lock);
    queue->ended = true;
    queue->posted.clear();
    unanswered.swap(queue->sent);
  }
  for (auto& sent : unanswered) {
    std::lock_guard guard(sent->replyTo->lock);
    sent->result = 0;
    sent->done = true;
    sent->replyTo->wake.notify_all();
  }
}

struct QueueOwner {
  DWORD thread = 0;
  ~QueueOwner() {
    if (thread != 0) EndThreadQueue(thread);
  }
};
thread_local QueueOwner queueOwner;

// Wakes the queue's thread; the caller holds the queue's lock.
void WakeLocked(ThreadQueue& queue) {
  queue.wake.notify_all();
  if (queue.waker != nullptr && !queue.wakePending) {
    queue.wakePending = true;
    QCoreApplication::postEvent(queue.waker, new QEvent(kWakeEvent));
  }
}

bool Matches(const MSG& msg, HWND hwnd, UINT first, UINT last) {
  if (msg.message == WM_QUIT) return true;
  if (hwnd != 0 && msg.hwnd != hwnd) return false;
  if (first == 0 && last == 0) return true;
  return msg.message >= first && msg.message <= last;
}

void ProcessSentMessages(ThreadQueue& queue) {
  for (;;) {
    std::shared_ptr<SentMessage> sent;
    {
      std::lock_guard guard(queue.lock);
      if (queue.sent.empty()) return;
      sent = queue.sent.front();
      queue.sent.pop_front();
    }
    std::shared_ptr<Window> window = FindWindowObject(sent->hwnd);
    LRESULT result = 0;
    if (window) {
      SenderScope sender(sent->senderProcess);
      ++inCrossThreadSend;
      result = InvokeWindowProc(window, sent->message, sent->wParam, sent->lParam);
      --inCrossThreadSend;
    }
    std::lock_guard guard(sent->replyTo->lock);
    sent->result = result;
    sent->done = true;
    sent->replyTo->wake.notify_all();
  }
}

// Takes the first posted message that matches; false when there is none.
bool TakePosted(ThreadQueue& queue, HWND hwnd, UINT first, UINT last, bool remove,
                QueuedMessage* out) {
  std::lock_guard guard(queue.lock);
  for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
    if (!Matches(it->msg, hwnd, first, last)) continue;
    *out = *it;
    if (remove) queue.posted.erase(it);
    return true;
  }
  if (queue.quit) {
    out->msg = MSG{};
    out->msg.message = WM_QUIT;
    out->msg.wParam = WPARAM(queue.quitCode);
    out->text.clear();
    if (remove) queue.quit = false;
    return true;
  }
  return false;
}

void Retrieved(const QueuedMessage& message) {
  lastMessageTime = LONG(message.msg.time);
  lastMessagePos = message.msg.pt;
  if (message.msg.message >= WM_KEYFIRST && message.msg.message <= WM_KEYLAST) {
    keyModifiers = message.modifiers;
    keyMessageRetrieved = true;
  }
  // A mouse message tells the keys held with it too: Shift and Ctrl in its key flags, Alt as Qt
  // last saw it. A list box or edit that Qt keeps the keys of posts no key message, and a drop
  // asks for Ctrl and Alt at the button's release.
  if (message.msg.message >= WM_MOUSEMOVE && message.msg.message <= WM_MBUTTONDBLCLK) {
    BYTE held = 0;
    if (message.msg.wParam & MK_SHIFT) held |= kShiftDown;
    if (message.msg.wParam & MK_CONTROL) held |= kControlDown;
    if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) held |= kAltDown;
    keyModifiers = held;
    keyMessageRetrieved = true;
  }
  if (message.msg.message == WM_KEYDOWN || message.msg.message == WM_SYSKEYDOWN) {
    lastKeyDown = message;
  }
}

void DispatchPostedAtOnce(ThreadQueue& queue) {
  QueuedMessage message;
  for (;;) {
    {
      std::lock_guard guard(queue.lock);
      auto it = std::find_if(queue.posted.begin(), queue.posted.end(),
                             [](const QueuedMessage& m) { return m.msg.hwnd != 0 && m.msg.message != WM_QUIT; });
      if (it == queue.posted.end()) return;
      message = *it;
      queue.posted.erase(it);
    }
    Retrieved(message);
    TranslateMessage(&message.msg);
    DispatchMessageA(&message.msg);
  }
}

// Handles Qt events once; waits for one when `wait` is set and nothing is pending.
void ProcessQtEvents(bool wait) {
  waitingDepths.push_back(procedureDepth);
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
  waitingDepths.pop_back();
}

}  // namespace

void HandlePendingQtEvents() {
  waitingDepths.push_back(procedureDepth);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  waitingDepths.pop_back();
}

namespace {

void FillMessage(MSG& msg, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = MessageTickCount();
  QPoint cursor = OnQtThread() ? CursorPosition() : QPoint();
  msg.pt = POINT{cursor.x(), cursor.y()};
}

// The characters a key press without recorded text stands for.
std::string CharactersOfKey(const MSG& msg) {
  UINT key = UINT(msg.wParam);
  bool shift = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  if (key >= 'A' && key <= 'Z') return std::string(1, char(shift ? key : key - 'A' + 'a'));
  if (key >= '0' && key <= '9' && !shift) return std::string(1, char(key));
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) return std::string(1, char('0' + key - VK_NUMPAD0));
  switch (key) {
    case VK_SPACE: return " ";
    case VK_RETURN: return "\r";
    case VK_BACK: return "\b";
    case VK_TAB: return "\t";
    case VK_ESCAPE: return "\x1b";
    default: return {};
  }
}

}  // namespace

BYTE CurrentKeyModifiers() { return keyModifiers; }

bool KeyMessageRetrieved() { return keyMessageRetrieved; }

DWORD MessageTickCount() {
  using namespace std::chrono;
  return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
// The thread that made the application: Qt runs its start-up routines there. Qt is not asked
// which thread is current, as that makes it adopt every thread of ours that posts a message,
// and a detached thread still ending as the program exits would leave its records behind.
std::atomic<std::thread::id> qtThread;
void RememberQtThread() { qtThread = std::this_thread::get_id(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(RememberQtThread)

bool OnQtThread() { return QCoreApplication::instance() != nullptr && std::this_thread::get_id() == qtThread.load(); }

namespace {
// The application EnsureApplication made; none when the program made its own.
QApplication* made = nullptr;
}  // namespace

void EnsureApplication() {
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    ApplyApplicationLook(*application);
    return;
  }
  static int argc = 1;
  static char name[] = "vrn";
  static char* argv[] = {name, nullptr};
  NameSessionBus();
  WaitForBusThreadAtExit();
  made = new QApplication(argc, argv);  // lives until EndApplication
  ApplyApplicationLook(*made);
  if (!InstallAnswerScript()) InstallQtQuestionResponder();
}

void EndApplication() {
  if (made != nullptr) {
    delete made;
    made = nullptr;
    // The X connection's reader thread: Qt waits for its loop to return, not for its end.
    WaitForThreadsNamed("QXcbEventQueue", 2000);
  }
  EndPooledThreads();
}

std::shared_ptr<ThreadQueue> CurrentThreadQueue() {
  QueueTable& table = Queues();
  DWORD thread = GetCurrentThreadId();
  std::lock_guard guard(table.lock);
  auto& queue = table.queues[thread];
  if (!queue) {
    queue = std::make_shared<ThreadQueue>();
    queue->thread = std::this_thread::get_id();
    queueOwner.thread = thread;
  }
  if (queue->waker == nullptr && OnQtThread()) queue->waker = new QueueWaker(queue.get());
  return queue;
}

size_t ThreadQueueCount() {
  QueueTable& table = Queues();
  std::lock_guard guard(table.lock);
  return table.queues.size();
}

bool PostQueuedMessage(const std::shared_ptr<ThreadQueue>& queue, QueuedMessage message) {
  std::lock_guard guard(queue->lock);
  if (queue->ended) return false;
  queue->posted.push_back(std::move(message));
  WakeLocked(*queue);
  return true;
}

int RemovePostedMessages(ThreadQueue& queue, const std::function<bool(const MSG&)>& match) {
  std::lock_guard guard(queue.lock);
  return int(std::erase_if(queue.posted, [&](const QueuedMessage& m) { return match(m.msg); }));
}

bool HasPostedMessage(ThreadQueue& queue, const std::function<bool(const MSG&)>& match) {
  std::lock_guard guard(queue.lock);
  return std::any_of(queue.posted.begin(), queue.posted.end(),
                     [&](const QueuedMessage& m) { return match(m.msg); });
}

LRESULT InvokeWindowProc(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam,
                         LPARAM lParam) {
  std::shared_ptr<Window> keep = window;
  WNDPROC proc = keep->proc;
  if (proc == nullptr) return 0;
  ++procedureDepth;
  LRESULT result = proc(keep->hwnd, message, wParam, lParam);
  --procedureDepth;
  return result;
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam,
                        LPARAM lParam) {
  if (procedure == nullptr) return 0;
  ++procedureDepth;
  LRESULT result = procedure(hwnd, message, wParam, lParam);
  --procedureDepth;
  return result;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (auto& w : AllWindowObjects()) {
      if (w->parent == 0 && !w->destroying) SendMessageA(w->hwnd, message, wParam, lParam);
    }
    return 0;
  }
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    LRESULT result = 0;
    if (SendRemoteMessage(hwnd, message, wParam, lParam, &result)) return result;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (window->thread == std::this_thread::get_id()) {
    SenderScope sender(0);
    return InvokeWindowProc(window, message, wParam, lParam);
  }
  std::shared_ptr<ThreadQueue> own = CurrentThreadQueue();
  auto sent = std::make_shared<SentMessage>();
  sent->senderProcess = sendingFor != 0 ? sendingFor : DWORD(getpid());
  sent->hwnd = hwnd;
  sent->message = message;
  sent->wParam = wParam;
  sent->lParam = lParam;
  sent->replyTo = own;
  {
    std::lock_guard guard(window->queue->lock);
    if (window->queue->ended) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    window->queue->sent.push_back(sent);
    WakeLocked(*window->queue);
  }
  // While waiting, handle what other threads send to this one, so that two threads sending
  // to each other do not deadlock.
  for (;;) {
    ProcessSentMessages(*own);
    std::unique_lock guard(own->lock);
    if (sent->done) return sent->result;
    if (!own->sent.empty()) continue;
    own->wake.wait_for(guard, std::chrono::milliseconds(100));
    if (sent->done) return sent->result;
    if (!FindWindowObject(hwnd)) {
      guard.unlock();
      std::lock_guard targetGuard(window->queue->lock);
      std::erase(window->queue->sent, sent);
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
  }
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (auto& w : AllWindowObjects()) {
      if (w->parent == 0 && !w->destroying) PostMessageA(w->hwnd, message, wParam, lParam);
    }
    return TRUE;
  }
  std::shared_ptr<ThreadQueue> queue;
  if (hwnd == 0) {
    queue = CurrentThreadQueue();
  } else {
    std::shared_ptr<Window> window = FindWindowObject(hwnd);
    if (!window) {
      if (PostRemoteMessage(hwnd, message, wParam, lParam)) return TRUE;
      return FailWith(ERROR_INVALID_WINDOW_HANDLE);
    }
    queue = window->queue;
  }
  QueuedMessage queued;
  FillMessage(queued.msg, hwnd, message, wParam, lParam);
  if (!PostQueuedMessage(queue, std::move(queued))) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  return TRUE;
}

BOOL PostThreadMessageA(DWORD thread, UINT message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> queue;
  {
    QueueTable& table = Queues();
    std::lock_guard guard(table.lock);
    auto it = table.queues.find(thread);
    if (it != table.queues.end()) queue = it->second;
  }
  QueuedMessage queued;
  FillMessage(queued.msg, 0, message, wParam, lParam);
  if (!queue || !PostQueuedMessage(queue, std::move(queued))) return FailWith(ERROR_INVALID_THREAD_ID);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  std::lock_guard guard(queue->lock);
  queue->quit = true;
  queue->quitCode = exitCode;
  WakeLocked(*queue);
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  ProcessSentMessages(*queue);
  if (OnQtThread()) ProcessQtEvents(false);
  QueuedMessage message;
  if (!TakePosted(*queue, hwnd, first, last, (remove & PM_REMOVE) != 0, &message)) return FALSE;
  if (remove & PM_REMOVE) Retrieved(message);
  if (msg != nullptr) *msg = message.msg;
  return TRUE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  bool qt = OnQtThread();
  QueuedMessage message;
  for (;;) {
    ProcessSentMessages(*queue);
    if (TakePosted(*queue, hwnd, first, last, true, &message)) break;
    if (qt) {
      ProcessQtEvents(true);
    } else {
      std::unique_lock guard(queue->lock);
      if (queue->posted.empty() && queue->sent.empty() && !queue->quit) queue->wake.wait(guard);
    }
  }
  Retrieved(message);
  if (msg != nullptr) *msg = message.msg;
  return message.msg.message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage() {
  std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  if (OnQtThread()) {
    std::unique_lock guard(queue->lock);
    bool pending = !queue->posted.empty() || !queue->sent.empty() || queue->quit;
    guard.unlock();
    if (!pending) ProcessQtEvents(true);
    return TRUE;
  }
  std::unique_lock guard(queue->lock);
  if (queue->posted.empty() && queue->sent.empty() && !queue->quit) queue->wake.wait(guard);
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
    return FALSE;
  }
  bool recorded = lastKeyDown.msg.hwnd == msg->hwnd && lastKeyDown.msg.wParam == msg->wParam &&
                  lastKeyDown.msg.time == msg->time && lastKeyDown.msg.message == msg->message;
  std::string text = recorded ? lastKeyDown.text : CharactersOfKey(*msg);
  lastKeyDown = QueuedMessage{};
  if (text.empty()) return FALSE;
  std::shared_ptr<Window> window = FindWindowObject(msg->hwnd);
  std::shared_ptr<ThreadQueue> queue = window ? window->queue : CurrentThreadQueue();
  UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  // The characters come out next, before any later input such as the key's release.
  std::lock_guard guard(queue->lock);
  auto at = queue->posted.begin();
  for (unsigned char c : text) {
    QueuedMessage queued;
    queued.msg = *msg;
    queued.msg.message = charMessage;
    queued.msg.wParam = c;
    at = std::next(queue->posted.insert(at, std::move(queued)));
  }
  WakeLocked(*queue);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (msg == nullptr) return 0;
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    auto callback = reinterpret_cast<TIMERPROC>(msg->lParam);
    callback(msg->hwnd, WM_TIMER, msg->wParam, MessageTickCount());
    return 0;
  }
  if (msg->hwnd == 0) return 0;
  std::shared_ptr<Window> window = FindWindowObject(msg->hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  SenderScope sender(0);
  return InvokeWindowProc(window, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() { return inCrossThreadSend > 0 ? TRUE : FALSE; }

DWORD InSendMessageProcessId() { return currentSender == kUnknownSender ? 0 : currentSender; }

void SendOnBehalfOf(DWORD process) { sendingFor = process; }

LONG GetMessageTime() { return lastMessageTime; }

DWORD GetMessagePos() {
  POINT p = lastMessagePos;
  HitTestPoint(&p);
  return MAKELONG(WORD(p.x), WORD(p.y));
}
