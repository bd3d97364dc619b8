// The program of the drop-down list process test: a dialog with a drop-down list of ten
// cities. It says where the box is on the screen once it is shown, and what each closing of the
// list brought: "closed <selection> <notification codes since the last closing>"; "open" once
// an opened list is shown.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

constexpr int IDC_CITY = 1001;
constexpr UINT_PTR kShownTimer = 1;
constexpr UINT kOpened = WM_APP + 1;
std::string codes;

INT_PTR PeerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND combo = GetDlgItem(dialog, IDC_CITY);
      for (const char* city : {"札幌", "仙台", "東京", "横浜", "名古屋", "京都", "大阪", "神戸", "広島", "福岡"}) {
        SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(city));
      }
      SendMessageA(combo, CB_SETCURSEL, 0, 0);
      SetTimer(dialog, kShownTimer, 1000, nullptr);  // once the window manager has placed it
      return TRUE;
    }
    case WM_TIMER: {
      KillTimer(dialog, kShownTimer);
      RECT r;
      GetWindowRect(GetDlgItem(dialog, IDC_CITY), &r);
      WriteParentLine("ready " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                      std::to_string(r.right) + " " + std::to_string(r.bottom));
      return TRUE;
    }
    case kOpened:
      WriteParentLine("open");
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_CITY && HIWORD(wParam) != CBN_SETFOCUS && HIWORD(wParam) != CBN_KILLFOCUS) {
        codes += (codes.empty() ? "" : ",") + std::to_string(HIWORD(wParam));
        if (HIWORD(wParam) == CBN_DROPDOWN) PostMessageA(dialog, kOpened, 0, 0);  // after the list shows
        if (HIWORD(wParam) == CBN_CLOSEUP) {
          int selection = int(SendDlgItemMessageA(dialog, IDC_CITY, CB_GETCURSEL, 0, 0));
          WriteParentLine("closed " + std::to_string(selection) + " " + codes);
          codes.clear();
        }
      }
      if (LOWORD(wParam) == IDCANCEL) PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

HELPER_COMMAND(combo_dialog) {
  (void)args;
  static const DialogTemplate dialog{
      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 20, 20, 180, 120, "地域",
      {{IDC_CITY, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 100, 12},
       {IDCANCEL, "Button", "閉じる", WS_TABSTOP | BS_PUSHBUTTON, 120, 100, 50, 14}}};
  HWND hwnd = CreateDialogIndirectParamA(0, &dialog, 0, PeerDialogProc, 0);
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    if (!IsDialogMessageA(hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  DestroyWindow(hwnd);
  return 0;
}
