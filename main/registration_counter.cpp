#include "main/registration_counter.h"

#include <cstdio>

#include "platform/afx/afx.h"

namespace {

constexpr int IDC_REGISTERED_COUNT = 1096;

const DialogTemplate kRegistering = {
    DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 160, 30, "VRNｻｰﾊﾞとの接続",
    {
        {0xFFFF, "Static", "ﾃﾞｰﾀをｻｰﾊﾞに登録中...", SS_LEFT, 10, 11, 90, 8},
        {IDC_REGISTERED_COUNT, "Static", "0件", SS_RIGHT, 104, 11, 46, 8},
    },
    "ＭＳ Ｐゴシック", 9};

INT_PTR CALLBACK CounterProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

}  // namespace

HWND OpenRegistrationCounter(HWND owner) {
  return ::CreateDialogIndirectParamA(AfxGetResourceHandle(), &kRegistering, owner, CounterProc, 0);
}

void ShowRegistrationCount(HWND counter, int count) {
  if (counter == 0) return;
  char text[32];
  std::snprintf(text, sizeof text, "%d件", count);
  ::SetDlgItemTextA(counter, IDC_REGISTERED_COUNT, text);
  ::UpdateWindow(counter);
}
