/*
 * Shows a modeless status window while a job prints and lets the user stop it. The constructor
 * builds the window from an in-memory template and registers the object in `active`, which the
 * static AbortProc reads because its signature carries no object pointer. DialogProc turns the
 * Cancel button into m_cancelled, and the next answer of AbortProc passes that on as FALSE.
 */
#include "platform/afx/print_status_dialog.h"

#include <cstdio>

#include "platform/afx/cwinapp.h"
#include "platform/ui/dialog.h"

namespace {

constexpr int kDocument = 100;
constexpr int kPrinter = 101;
constexpr int kPage = 102;

// The job being printed; one at a time on the thread.
PrintStatusDialog* active = nullptr;

const DialogTemplate& Template() {
  static const DialogTemplate dialog{
      DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_VISIBLE,
      0, 0, 180, 82, "",
      {
          {kDocument, "Static", "", SS_CENTER, 8, 8, 164, 9},
          {kPrinter, "Static", "", SS_CENTER, 8, 22, 164, 9},
          {kPage, "Static", "", SS_CENTER, 8, 38, 164, 9},
          {IDCANCEL, "Button", "キャンセル", BS_DEFPUSHBUTTON | WS_TABSTOP, 65, 58, 50, 14},
      }};
  return dialog;
}

}  // namespace

PrintStatusDialog::PrintStatusDialog(CWnd* owner, LPCSTR document, LPCSTR printer) {
  m_hWnd = CreateDialogIndirectParamA(0, &Template(), owner != nullptr ? owner->m_hWnd : 0, DialogProc,
                                      LPARAM(this));
  // Without a window `active` stays as it was, so AbortProc is not handed a job that has no
  // dialog.
  if (m_hWnd == 0) return;
  CWinApp* app = AfxGetApp();
  ::SetWindowTextA(m_hWnd, app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "");
  ::SetDlgItemTextA(m_hWnd, kDocument, document);
  CString line;
  line.Format("プリンタ: %s", printer);
  ::SetDlgItemTextA(m_hWnd, kPrinter, line);
  ::UpdateWindow(m_hWnd);
  active = this;
}

PrintStatusDialog::~PrintStatusDialog() {
  // Another window may have taken over `active` since; that one must stay registered.
  if (active == this) active = nullptr;
  if (m_hWnd != 0) ::DestroyWindow(m_hWnd);
}

void PrintStatusDialog::ShowPage(UINT page) {
  CString text;
  text.Format("%u ページを印刷しています。", page);
  ::SetDlgItemTextA(m_hWnd, kPage, text);
  ::UpdateWindow(m_hWnd);
}

BOOL PrintStatusDialog::AbortProc(HDC, int) {
  MSG msg;
  // The flag is tested again before each message, so a Cancel press dispatched here ends the loop
  // at once and leaves the rest queued.
  while ((active == nullptr || !active->m_cancelled) && ::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (active == nullptr || !::IsDialogMessageA(active->m_hWnd, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  return active == nullptr || !active->m_cancelled;
}

INT_PTR PrintStatusDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object stored yet, so self is
  // null for them.
  auto* self = reinterpret_cast<PrintStatusDialog*>(::GetWindowLongPtrA(dialog, DWLP_USER));
  if (self != nullptr && message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    self->m_cancelled = true;
    ::EnableWindow(::GetDlgItem(dialog, IDCANCEL), FALSE);
    return TRUE;
  }
  return FALSE;
}
