// The error log of a synchronisation: a modeless dialog (caption "ｴﾗｰﾛｸﾞ") whose edit control
// collects one line per record that could not be read or stored, shown at the end when there
// are lines, until the user closes it. The dialog is made with its first line, so that a
// synchronisation without errors makes no window at all.
#pragma once

#include <string>

#include "platform/base/types.h"

inline constexpr int IDD_SYNC_ERROR_LOG = 110;
inline constexpr int IDC_SYNC_ERROR_LINES = 1004;

class SyncErrorLog {
 public:
  SyncErrorLog() = default;
  ~SyncErrorLog();
  SyncErrorLog(const SyncErrorLog&) = delete;
  SyncErrorLog& operator=(const SyncErrorLog&) = delete;

  // Adds a line (ending in "\r\n"), making the dialog hidden when it is the first.
  void Append(const std::string& line);
  int lines() const { return lines_; }
  // The dialog, or 0 while there is none.
  HWND window() const { return dialog_; }
  // Shows the dialog and handles messages until the user hides it.
  void ShowAndWait();

 private:
  HWND dialog_ = 0;
  int lines_ = 0;
};

// The lines of a record that failed: type, key word 1 of the record (-1 when none came) and
// the code.
std::string SyncWriteFailedLine(int type, DWORD key);
std::string SyncReadFailedLine(int type, DWORD key, int code);
