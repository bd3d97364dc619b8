/*
 * Keeps the main window's clock ticking from a worker thread that draws nothing itself: it wakes
 * on a timed wait and posts the colon state to the clock button's parent. Create starts the loop,
 * Run leaves it once the stop event is set, and Stop joins the thread and frees the object, so a
 * pointer from Create is dead after Stop. DrawClock is static and uses no thread state; it copies
 * glyphs from the digit bitmap to fixed offsets in the rectangle it is given.
 */
#include "main/date_time_thread.h"

#include "main/main_app.h"
#include "main/resource_ids.h"
#include "platform/base/event.h"
#include "platform/base/handle_table.h"
#include "platform/base/threads.h"

namespace {

constexpr DWORD kRepaintMs = 500;

// Places in the digit bitmap.
constexpr int kWeekdayRow = 0;
constexpr int kWeekdayWidth = 19;
constexpr int kSmallRow = 10;
constexpr int kSmallWidth = 6;
constexpr int kSmallSeparatorX = 60;
constexpr int kLargeRow = 20;
constexpr int kLargeWidth = 10;
constexpr int kLargeHeight = 15;
constexpr int kColonX = 100;
constexpr int kBlankX = 110;
constexpr int kGlyphHeight = 10;

// Digits 1 to 9 stand in that order, 0 after them.
int DigitSlot(int digit) { return digit == 0 ? 9 : digit - 1; }

}  // namespace

IMPLEMENT_DYNAMIC(CDateTimeThread, CWinThread)

CDateTimeThread::CDateTimeThread() { m_stopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr); }

CDateTimeThread::~CDateTimeThread() {
  if (m_stopEvent != 0) CloseHandle(m_stopEvent);
}

CDateTimeThread* CDateTimeThread::Create(CWnd* clockButton) {
  auto* thread = new CDateTimeThread;
  thread->m_pMainWnd = clockButton;
  thread->m_frame = ::GetParent(clockButton->m_hWnd);
  // Stop still needs the object and its thread handle after Run has returned, so the object must
  // not delete itself then.
  thread->m_bAutoDelete = FALSE;
  // Starting suspended lets the idle priority take effect before Run's first wait.
  if (thread->m_stopEvent == 0 || !thread->CreateThread(CREATE_SUSPENDED)) {
    delete thread;
    return nullptr;
  }
  thread->SetThreadPriority(THREAD_PRIORITY_IDLE);
  thread->ResumeThread();
  return thread;
}

int CDateTimeThread::Run() {
  while (WaitForSingleObject(m_stopEvent, kRepaintMs) == WAIT_TIMEOUT) PaintClock();
  return 0;
}

void CDateTimeThread::PaintClock() {
  // The message is posted, not sent, so the global lock is not held while the frame paints.
  EnterCriticalSection(&g_criticalSection);
  if (m_frame != 0) ::PostMessageA(m_frame, WM_MAIN_PAINTCLOCK, WPARAM(BOOL(m_colon)), 0);
  m_colon = !m_colon;
  LeaveCriticalSection(&g_criticalSection);
}

void CDateTimeThread::Stop() {
  // The event is manual-reset and stays set, so a signal that arrives during a repaint still ends
  // the next wait at once.
  SetEvent(m_stopEvent);
  WaitForSingleObject(m_hThread, INFINITE);
  delete this;
}

void CDateTimeThread::DrawClock(HDC dc, const RECT& area, const std::tm& now, BOOL colon) {
  HINSTANCE resources = AfxFindResourceHandle(MAKEINTRESOURCEA(int(IDB_CLOCK_DIGITS)), RT_BITMAP);
  HBITMAP digits = ::LoadBitmapA(resources, MAKEINTRESOURCEA(int(IDB_CLOCK_DIGITS)));
  if (digits == 0) return;
  HDC glyphs = ::CreateCompatibleDC(dc);
  HGDIOBJ previous = ::SelectObject(glyphs, digits);
  const int x = area.left;
  const int top = area.top + 1;
  auto small = [&](int left, int digit) {
    ::BitBlt(dc, x + left, top, kSmallWidth, kGlyphHeight, glyphs, DigitSlot(digit) * kSmallWidth, kSmallRow, SRCCOPY);
  };
  // tm_year counts from 1900: 2005 is 105, which leaves 5 and is drawn as 05.
  int year = now.tm_year % 100;
  small(1, year / 10);
  small(7, year % 10);
  ::BitBlt(dc, x + 13, top, kSmallWidth, kGlyphHeight, glyphs, kSmallSeparatorX, kSmallRow, SRCCOPY);
  small(19, (now.tm_mon + 1) / 10);
  small(25, (now.tm_mon + 1) % 10);
  ::BitBlt(dc, x + 31, top, 4, kGlyphHeight, glyphs, kSmallSeparatorX, kSmallRow, SRCCOPY);
  small(35, now.tm_mday / 10);
  small(41, now.tm_mday % 10);
  ::BitBlt(dc, x + 53, top, kWeekdayWidth, kGlyphHeight, glyphs, now.tm_wday * kWeekdayWidth, kWeekdayRow, SRCCOPY);

  const int second = area.top + 21;
  // Digit 0 has slot 9 and so starts at 90, just before the colon at 100 and the blank at 110.
  auto large = [&](int left, int sourceX) {
    ::BitBlt(dc, x + left, second, kLargeWidth, kLargeHeight, glyphs, sourceX, kLargeRow, SRCCOPY);
  };
  // A leading zero of the hour is left blank; the minute keeps its own.
  large(10, now.tm_hour / 10 == 0 ? kBlankX : DigitSlot(now.tm_hour / 10) * kLargeWidth);
  large(20, DigitSlot(now.tm_hour % 10) * kLargeWidth);
  large(30, colon ? kColonX : kBlankX);
  large(40, DigitSlot(now.tm_min / 10) * kLargeWidth);
  large(50, DigitSlot(now.tm_min % 10) * kLargeWidth);
  ::SelectObject(glyphs, previous);
  ::DeleteDC(glyphs);
  ::DeleteObject(digits);
}
