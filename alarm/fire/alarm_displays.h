// The alarm display windows still open, and the alarm display library that shows them: the
// program does not end while a display is open, at most five are open at a time, and the
// library is loaded (from the program folder only) while one is.
#pragma once

#include <cstdint>

#include "platform/ui/ui_types.h"

inline constexpr int kMaxAlarmDisplays = 5;

// The count of open displays, for the whole process.
int PendingAlarmDisplays();
void SetPendingAlarmDisplays(int count);
// One display closed (never below zero); the library is freed when none is left open.
void AlarmDisplayClosed();

// DisplayAlerm of the alarm display library.
using DisplayAlermProc = int16_t (*)(HWND owner, const char* aviFile, const char* wavFile, const char* title,
                                     const char* timeText, const char* message, int32_t repeat, int32_t modal);

struct AlarmDisplayTexts {
  const char* aviFile;
  const char* wavFile;
  const char* title;
  const char* timeText;
  const char* message;
  int32_t repeat;
};

// Opens one display owned by `owner`, counted until the owner is told WM_ALARM_CLOSED; false,
// with MessageBeep(0), when the library or its DisplayAlerm is missing or five are open.
// `beforeShow` is called just before the display is asked for.
bool OpenAlarmDisplay(HWND owner, const AlarmDisplayTexts& texts, void (*beforeShow)(HWND owner) = nullptr);

// For tests: the library stands in as `display` (null: a library without DisplayAlerm), or is
// missing with `present` false; StandInAlarmDisplayLibrary(true, nullptr, false) restores the real one.
void StandInAlarmDisplayLibrary(bool present, DisplayAlermProc display, bool standIn = true);
// Whether the library is loaded now.
bool AlarmDisplayLibraryLoaded();
