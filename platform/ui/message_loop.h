// Sending and posting messages, and the message loop. Posted messages wait in the queue of the
// thread that owns the window and come out of GetMessageA/PeekMessageA in the order they were
// posted; a message sent from another thread waits until the owner has handled it.
#pragma once

#include "platform/ui/ui_types.h"

// Calls the window's procedure and returns its result; from another thread, blocks until the
// owning thread has handled the message. 0 with ERROR_INVALID_WINDOW_HANDLE for no window.
VRN_API LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message for the window's thread and returns at once. A null window posts to the
// calling thread's own queue.
VRN_API BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message with no window for the thread with that id (GetCurrentThreadId). FALSE with
// ERROR_INVALID_THREAD_ID when the thread has no message queue: it never made one or has ended.
VRN_API BOOL PostThreadMessageA(DWORD thread, UINT message, WPARAM wParam, LPARAM lParam);
// Waits for the next posted message (for `window` and the range when given; 0, 0 for all) and
// returns FALSE for WM_QUIT, TRUE otherwise. Qt events are handled while waiting.
VRN_API BOOL GetMessageA(LPMSG message, HWND window, UINT first, UINT last);
// Like GetMessageA without waiting: TRUE when a message was there. PM_REMOVE takes it out.
VRN_API BOOL PeekMessageA(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
// Waits until a message or a Qt event arrives.
VRN_API BOOL WaitMessage();
// Turns a key-down message into the WM_CHAR messages of its characters (code page 932
// bytes), which come out of the queue next. TRUE when it did.
VRN_API BOOL TranslateMessage(const MSG* message);
// Delivers a retrieved message to its window's procedure (a WM_TIMER with a callback to the
// callback) and returns the procedure's result.
VRN_API LRESULT DispatchMessageA(const MSG* message);
// Posts WM_QUIT to the calling thread's queue; GetMessageA then returns FALSE.
VRN_API void PostQuitMessage(int exitCode);
// Calls a window procedure with a message; the way a subclass passes on what it does not handle.
VRN_API LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                                LPARAM lParam);
// TRUE while the current message came from another thread by SendMessageA.
VRN_API BOOL InSendMessage();
// The process that sent the message being handled: this process for a send from another of
// its threads, the sending process (as the kernel names the peer of its socket) for a send from
// another process; 0 for a message the window's own thread sent or posted, or when the sending
// process cannot be told.
VRN_API DWORD InSendMessageProcessId();
// The time of the message last retrieved, in milliseconds of the tick count.
VRN_API LONG GetMessageTime();
// Where the mouse was (screen coordinates, x in the low word, y in the high word) for the
// message last retrieved, or for the mouse input being hit-tested while WM_NCHITTEST,
// WM_MOUSEACTIVATE and WM_SETCURSOR are answered.
VRN_API DWORD GetMessagePos();
