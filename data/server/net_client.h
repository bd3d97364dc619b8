// The binding of the network client "netsess": loaded by name when a program starts its data
// access and bound by procedure name. Every procedure that is not bound answers through the
// stand-by routine, which tells the user once that the library could not be read and reports
// 1, so that a program without a network does no server work.
#pragma once

#include "platform/base/types.h"

// The client's procedures as this library calls them (0 success, else an error code).
// Connections are 32-bit handles; `error` receives the Winsock error of a failed call.
struct NetProcs {
  int (*InitClient)(int kind, const char* registryKey, int protocol);
  int (*ShutdownClient)(int force, int* error);
  int (*Login)(const char* name, const char* password, const char* server, int timeout, int* error,
               int dialUp, HANDLE* connection);
  int (*Logout)(const char* name, const char* password, const char* server, int* error);
  int (*LogoutForce)(const char* name, const char* password, const char* server, int* error);
  int (*GetServerName)(int timeout, HGLOBAL* list, int* count, int* error);
  int (*ConnectServer)(const char* name, const char* password, const char* third, const char* server,
                       int command, HANDLE* connection, int* error, int dialUp);
  int (*SendtoServer)(HANDLE connection, const void* data, int length, int scramble, int* error);
  int (*RecvfromServer)(HANDLE connection, HGLOBAL* data, int* length, int* error);
  int (*CloseConnectServer)(HANDLE connection, int mode, int* error);
  int (*GetReceiverInfo)(int timeout, HGLOBAL* list, int* count, int* error);
  int (*SyncServer)(HANDLE connection, const void* block, int length, int* error);
  int (*SetBroadcastAddress)(int protocol, const char* addresses, int count);
  int (*GetBroadcastAddress)(int protocol, char** addresses, int* count);
  int (*EnumProtocol)(int* mask);
  int (*RecvReplyfromServer)(HANDLE connection, int* value, int* error);
  int (*SecureMail)(const char* key, void* buffer, int length);
};

inline constexpr int kDataClient = 700;
inline constexpr int kMailClient = 701;
inline constexpr int kNoProtocol = 65535;
inline constexpr int kNetLibraryError = -85;

// The procedures in force (bound ones, or the stand-by routine).
const NetProcs& Net();

// Client-mode set-up for the main (700) and alarm (701) programs: 1, or 0 when a client
// library is there but cannot be loaded.
int InitNetworkClient(HMODULE module, int kind);
// Server-mode set-up: the client is not loaded.
int InitNetworkServerMode();
// Shuts the client down and frees it: the shutdown result, 1 when there was none.
int TermNetworkClient();
int TermNetworkServerMode();
// Forgets that the stand-by routine has told the user, as a new process starts: for tests that
// start the client many times in one process.
void ForgetStandByNotice();

// 1 when the client is bound and its initialisation succeeded.
VRN_API BOOL IsNetworkEnable();
// Whether the library runs in client mode (main and alarm programs).
int IsClientNetMode();
// The protocol selection of the program's preferences (65535 none, also without them).
int ProtocolSelection();
// The dial-up flag of the program's preferences (0 without them).
int GetDialUpMode();
// Whether the program is the alarm program.
int IsAlarmProgram();

// Loads a connection library for the address and protocol exports; 0 when none loads.
HMODULE LoadNetLibrary();
// Whether a protocol (0 TCP/IP, 1 IPX/SPX, 2 NetBIOS) is installed.
VRN_API BOOL IsEnableProtocol(int index);
VRN_API int SetBroadcastAddress(int protocol, const char* addresses, int count);
VRN_API int GetBroadcastAddress(int protocol, char** addresses, int* count);

// Whether a directory search finds the path.
bool FileExists(const char* path);
// Whether the file a library name stands for exists (a requested "x.dll" is "x.so").
bool NetLibraryFileExists(const char* path);
