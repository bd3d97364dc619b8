#include "main/dialogs/protocol_list.h"

#include "data/server/net_client.h"

void FillProtocolList(HWND list, const ProtocolChoice* choices, int count, bool checkInstalled) {
  ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) {
    bool last = i == count - 1;
    if (!last && checkInstalled && !IsEnableProtocol(choices[i].index)) continue;
    auto at = ::SendMessageA(list, CB_ADDSTRING, 0, LPARAM(choices[i].name));
    ::SendMessageA(list, CB_SETITEMDATA, WPARAM(at), LPARAM(choices[i].index));
  }
}

void SelectProtocol(HWND list, int index) {
  int count = int(::SendMessageA(list, CB_GETCOUNT, 0, 0));
  int none = -1;
  for (int i = 0; i < count; ++i) {
    int data = int(::SendMessageA(list, CB_GETITEMDATA, WPARAM(i), 0));
    if (data == index) {
      ::SendMessageA(list, CB_SETCURSEL, WPARAM(i), 0);
      return;
    }
    if (data == kProtocolNone) none = i;
  }
  ::SendMessageA(list, CB_SETCURSEL, WPARAM(none), 0);
}

int SelectedProtocol(HWND list, bool* selected) {
  auto at = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
  if (selected != nullptr) *selected = at != CB_ERR;
  if (at == CB_ERR) return kProtocolNone;
  return int(::SendMessageA(list, CB_GETITEMDATA, WPARAM(at), 0));
}

int ProtocolValue(int index) {
  switch (index) {
    case kProtocolTcpIp: return 1;
    case kProtocolIpxSpx: return 2;
    case kProtocolNetBios: return 4;
    default: return -1;
  }
}
