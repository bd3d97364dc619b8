// The per-thread message queues behind the message loop, for the layer's own sources.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ui/ui_types.h"

class QObject;
struct Window;

struct QueuedMessage {
  MSG msg{};
  std::string text;  // the characters of a key press, for TranslateMessage (code page 932)
  BYTE modifiers = 0;  // kShiftDown | kControlDown | kAltDown with a key message
};

inline constexpr BYTE kShiftDown = 1;
inline constexpr BYTE kControlDown = 2;
inline constexpr BYTE kAltDown = 4;
// The modifier keys that were down with the key message last retrieved.
BYTE CurrentKeyModifiers();
// Whether this thread has retrieved any key message yet.
bool KeyMessageRetrieved();
// Whether this is the thread of the program's Qt application (none: false).
bool OnQtThread();

struct SentMessage {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  bool done = false;
  std::shared_ptr<struct ThreadQueue> replyTo;
  DWORD senderProcess = 0;
};

// Names the process on whose behalf the calling thread sends from now on (0: this one,
// kUnknownSender: one that cannot be told); the thread that serves another process's requests
// sets it.
inline constexpr DWORD kUnknownSender = 0xFFFFFFFF;
void SendOnBehalfOf(DWORD process);

struct ThreadQueue {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<QueuedMessage> posted;
  std::deque<std::shared_ptr<SentMessage>> sent;
  bool quit = false;
  int quitCode = 0;
  std::thread::id thread;
  QObject* waker = nullptr;  // on the Qt thread: the object whose event wakes the loop
  bool wakePending = false;
  bool ended = false;  // its thread has ended: nothing more is taken in
};

// The queue of the calling thread, made on first use and dropped when the thread ends.
std::shared_ptr<ThreadQueue> CurrentThreadQueue();
// How many threads have a queue now.
size_t ThreadQueueCount();
// Posts a message carrying the characters of a key press; false when the queue's thread ended.
bool PostQueuedMessage(const std::shared_ptr<ThreadQueue>& queue, QueuedMessage message);
// Calls a window's procedure on the calling thread, keeping the window alive meanwhile.
LRESULT InvokeWindowProc(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam,
                         LPARAM lParam);
// Removes posted messages that match; returns how many went.
int RemovePostedMessages(ThreadQueue& queue, const std::function<bool(const MSG&)>& match);
// True when a posted message matches.
bool HasPostedMessage(ThreadQueue& queue, const std::function<bool(const MSG&)>& match);
// The tick count that stamps messages.
DWORD MessageTickCount();
// Makes the Qt application object when the program has none yet.
void EnsureApplication();
// Handles the Qt events waiting now, user input left for later, as a loop of ours does: posted
// messages stay queued for the program's own loop.
void HandlePendingQtEvents();
// Deletes the Qt application that EnsureApplication made, when it made one: a program ends
// it after its last window, so that Qt gives back what it holds.
void EndApplication();
