#include "data/store/sync_error_log.h"

#include <cstdio>

#include "data/core/library_state.h"
#include "data/store/information_icon.h"
#include "platform/base/tick_count.h"
#include "platform/ui/ui.h"

namespace {

const DialogTemplate kSyncErrorLogDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    0, 0, 280, 150,
    "ｴﾗｰﾛｸﾞ",
    {
        {-1, "Static", "", SS_ICON, 9, 9, 21, 20},
        {-1, "Static", "ｻｰﾊﾞｰとの通信中にｴﾗｰが発生しました。", SS_LEFT | SS_NOPREFIX, 38, 14, 234, 10},
        {IDC_SYNC_ERROR_LINES, "Edit", "",
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 34, 266, 88},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 115, 129, 50, 14},
    },
};

constexpr DWORD kPumpMs = 50;

HWND IconControl(HWND dialog) { return GetWindow(dialog, GW_CHILD); }

INT_PTR CALLBACK SyncErrorLogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (HBITMAP icon = MakeInformationIcon()) SendMessageA(IconControl(dialog), STM_SETICON, WPARAM(icon), 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // OK only hides the log: the synchronisation that waits for it ends it.
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      ShowWindow(dialog, SW_HIDE);
      return TRUE;
    case WM_DESTROY:
      if (HANDLE icon = HANDLE(SendMessageA(IconControl(dialog), STM_GETICON, 0, 0))) DeleteObject(icon);
      return FALSE;
  }
  return FALSE;
}

std::string Line(const char* format, int type, DWORD key, int code = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, type, key, code);
  return text;
}

}  // namespace

SyncErrorLog::~SyncErrorLog() {
  if (dialog_ != 0) DestroyWindow(dialog_);
}

void SyncErrorLog::Append(const std::string& line) {
  if (dialog_ == 0) {
    // Owned by the window in front, as a box of the program would be.
    dialog_ = CreateDialogIndirectParamA(0, &kSyncErrorLogDialog, GetForegroundWindow(), SyncErrorLogProc, 0);
  }
  ++lines_;
  if (dialog_ == 0) return;
  HWND edit = GetDlgItem(dialog_, IDC_SYNC_ERROR_LINES);
  int end = GetWindowTextLengthA(edit);
  SendMessageA(edit, EM_SETSEL, WPARAM(end), LPARAM(end));
  SendMessageA(edit, EM_REPLACESEL, FALSE, LPARAM(line.c_str()));
}

void SyncErrorLog::ShowAndWait() {
  if (dialog_ == 0) return;
  ShowWindow(dialog_, SW_SHOW);
  while (IsWindow(dialog_) && IsWindowVisible(dialog_)) {
    MSG message;
    while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(dialog_, &message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    if (IsWindowVisible(dialog_)) Sleep(kPumpMs);
  }
}

std::string SyncWriteFailedLine(int type, DWORD key) {
  return Line("FileType:%d RecordKey:%08X のﾃﾞｰﾀの書き込みに失敗しました。\r\n", type, key);
}

std::string SyncReadFailedLine(int type, DWORD key, int code) {
  return Line("FileType:%d RecordKey:%08X のﾚｺｰﾄﾞの読み込みに失敗しました。(ｺｰﾄﾞ:%d)\r\n", type, key, code);
}
