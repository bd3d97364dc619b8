// The protocol lists of the network dialogs: which protocols are offered, and the protocol
// values the connection client takes for the protocol indexes of the preferences.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kProtocolTcpIp = 0;
inline constexpr int kProtocolIpxSpx = 1;
inline constexpr int kProtocolNetBios = 2;
inline constexpr int kProtocolNone = -1;

struct ProtocolChoice {
  const char* name;
  int index;
};

// Fills the drop-down list with the choices, each as its name with the index as item data;
// with `checkInstalled` only those the connection client reports usable. The last choice
// ("使用しない") is always offered.
void FillProtocolList(HWND list, const ProtocolChoice* choices, int count, bool checkInstalled);
// Selects the entry of the index, else the "使用しない" entry, else none.
void SelectProtocol(HWND list, int index);
// The index of the selected entry; kProtocolNone without a selection, and `selected` false then.
int SelectedProtocol(HWND list, bool* selected = nullptr);
// The connection client's protocol value: 1 TCP/IP, 2 IPX/SPX, 4 NetBIOS, -1 for others.
int ProtocolValue(int index);
// Whether the protocol keeps extra broadcast addresses (TCP/IP and IPX/SPX).
inline bool HasBroadcastAddresses(int index) { return index == kProtocolTcpIp || index == kProtocolIpxSpx; }
