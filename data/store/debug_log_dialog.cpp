#include "data/store/debug_log_dialog.h"

#include <cstdio>

#include "data/core/debug_log.h"
#include "data/settings/debug_mode.h"
#include "data/core/library_state.h"
#include "data/store/information_icon.h"
#include "platform/ui/ui.h"

namespace {

const DialogTemplate kDebugLogDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    0, 0, 252, 132,
    "ﾛｸﾞﾌｧｲﾙの出力設定",
    {
        {-1, "Static", "", SS_ICON, 9, 9, 21, 20},
        {IDC_DEBUG_LOG_TEXT, "Static", "", SS_LEFT | SS_NOPREFIX, 38, 9, 206, 32},
        {-1, "Button", "ﾛｸﾞﾌｧｲﾙ出力", BS_GROUPBOX, 7, 46, 238, 60},
        {IDC_DEBUG_LOG_ON, "Button", "動作調査用のﾛｸﾞﾌｧｲﾙを出力する(&O)",
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 15, 59, 222, 10},
        {IDC_DEBUG_LOG_OVERWRITE, "Button", "毎回、同一名のﾛｸﾞﾌｧｲﾙを上書きする(&A)",
         BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 27, 74, 210, 10},
        {IDC_DEBUG_LOG_NUMBERED, "Button", "毎回、別名のﾛｸﾞﾌｧｲﾙを作成（連番を付加）する(&N)",
         BS_AUTORADIOBUTTON, 27, 88, 210, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 138, 112, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 195, 112, 50, 14},
    },
};

const char* ProgramLabel(int programKind) {
  return programKind == 1 ? "dazi&zododu" : programKind == 2 ? "Tessavornalium3ｻｰﾊﾞ" : "Tessavornalium3";
}

// The mode read when the dialog opened, kept for the choice of radio button later.
int StoredMode(HWND dialog) { return int(GetWindowLongPtrA(dialog, DWLP_USER)); }

bool Ticked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void EnableModes(HWND dialog, bool enable) {
  EnableWindow(GetDlgItem(dialog, IDC_DEBUG_LOG_OVERWRITE), enable ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, IDC_DEBUG_LOG_NUMBERED), enable ? TRUE : FALSE);
}

void SelectMode(HWND dialog, int mode) {
  CheckRadioButton(dialog, IDC_DEBUG_LOG_OVERWRITE, IDC_DEBUG_LOG_NUMBERED,
                   mode == kDebugNumbered ? IDC_DEBUG_LOG_NUMBERED : IDC_DEBUG_LOG_OVERWRITE);
}

// The icon static is the first control of the template.
HWND IconControl(HWND dialog) { return GetWindow(dialog, GW_CHILD); }

void Open(HWND dialog, int programKind) {
  MessageBeep(MB_ICONINFORMATION);
  if (HBITMAP icon = MakeInformationIcon()) {
    SendMessageA(IconControl(dialog), STM_SETICON, WPARAM(icon), 0);
  }
  char text[512];
  std::snprintf(text, sizeof text, "%sの動作調査用ﾛｸﾞﾌｧｲﾙの出力を設定します。\n\n\tﾛｸﾞﾌｧｲﾙ名\t：\t%s",
                ProgramLabel(programKind), DebugLogName(programKind));
  SetDlgItemTextA(dialog, IDC_DEBUG_LOG_TEXT, text);
  int mode = ReadDebugMode();
  SetWindowLongPtrA(dialog, DWLP_USER, mode);
  CheckDlgButton(dialog, IDC_DEBUG_LOG_ON, mode != kDebugOff ? BST_CHECKED : BST_UNCHECKED);
  SelectMode(dialog, mode);
  if (mode == kDebugOff) EnableModes(dialog, false);
  SetForegroundWindow(dialog);
}

void SwitchClicked(HWND dialog) {
  if (!Ticked(dialog, IDC_DEBUG_LOG_ON)) {
    EnableModes(dialog, false);
    return;
  }
  EnableModes(dialog, true);
  if (!Ticked(dialog, IDC_DEBUG_LOG_OVERWRITE) && !Ticked(dialog, IDC_DEBUG_LOG_NUMBERED)) {
    SelectMode(dialog, StoredMode(dialog));
  }
}

int ChosenMode(HWND dialog) {
  if (!Ticked(dialog, IDC_DEBUG_LOG_ON)) return kDebugOff;
  return Ticked(dialog, IDC_DEBUG_LOG_NUMBERED) ? kDebugNumbered : kDebugOverwrite;
}

INT_PTR CALLBACK DebugLogDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog, int(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_DEBUG_LOG_ON:
          if (HIWORD(wParam) == BN_CLICKED) SwitchClicked(dialog);
          return TRUE;
        case IDOK:
          WriteDebugMode(ChosenMode(dialog));
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      if (HANDLE icon = HANDLE(SendMessageA(IconControl(dialog), STM_GETICON, 0, 0))) {
        DeleteObject(icon);
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

bool DebugSwitchHeld() { return GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) < 0; }

INT_PTR ShowDebugLogDialog(int programKind) {
  HWND owner = Library().ownerWindow;
  if (!IsWindow(owner)) owner = 0;
  return DialogBoxIndirectParamA(0, &kDebugLogDialog, owner, DebugLogDialogProc, programKind);
}
