// TDspAlerm1: the window of one due alarm. It shows the alarm's title, time and message, plays
// its clip in a square panel at the left (the panel goes when no clip opens) and its sound once,
// stays above other windows and closes on OK, Enter or Escape. When it is destroyed it posts
// WM_ALARM_CLOSED to the owner it was given; each window keeps its own owner, so two alarm
// windows of one process each tell their own.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

inline constexpr UINT WM_ALARM_CLOSED_NOTICE = 0x052D;

// The window's items.
inline constexpr int IDC_ALARM_CLIP_PANEL = 1001;  // Panel1, with Panel2 inside
inline constexpr int IDC_ALARM_CLIP = 1002;        // the clip, in Panel2
inline constexpr int IDC_ALARM_TITLE = 1003;       // Edit1
inline constexpr int IDC_ALARM_TIME = 1004;        // Edit2
inline constexpr int IDC_ALARM_MESSAGE = 1005;     // Memo1

// The client size with the clip panel, and the panel's width.
inline constexpr int kAlarmWindowWidth = 425;
inline constexpr int kAlarmWindowHeight = 153;
inline constexpr int kAlarmClipPanelWidth = 153;

struct AlarmWindowTexts {
  std::string aviFile;
  std::string wavFile;
  std::string title;
  std::string timeText;
  std::string message;
  int repeat = 0;  // 1: the clip plays until the window closes
};

// Shows one alarm window modally; returns when it has closed, true when it closed with OK.
// `owner` is told WM_ALARM_CLOSED when the window is destroyed; it owns the window when it is a
// window of this process.
bool ShowAlarmWindow(HWND owner, const AlarmWindowTexts& texts);
// Called with the window once it is built and shown, before the user can close it (tests
// look at it, take its picture or close it here); null for none.
void SetAlarmWindowShownHook(void (*hook)(HWND window));
