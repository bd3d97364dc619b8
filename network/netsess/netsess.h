// The connection client `netsess`, through which the data library talks to the group server:
// set-up and shutdown, the search for data and mail servers and desk-mail receivers, the
// server records and extra broadcast addresses in the registry, log-in and log-out, one
// connection per command with its data blocks, replies and synchronisation blocks, the
// scrambling of desk mail, and a log of every step. It links the transport sockclnt. Every
// export returns 0 or a negative code (net_errors.h) and sets its error-out argument (the
// Winsock error of the last failing socket call) to 0 before it starts. Connections are the
// transport's 32-bit handles; lists are global-memory blocks that the caller frees.
#pragma once

#include "platform/base/types.h"

#define NETSESS_API extern "C" __attribute__((visibility("default")))

#pragma pack(push, 1)

// One server a search found, in the array Vrnetfile_GetServerName returns.
struct ServerListEntry {
  char displayName[64];
  int32_t mailTableCount;  // mail client: 14-byte entries in `mailTable`
  HGLOBAL mailTable;       // mail client: a block that passes to the caller with the entry
};
static_assert(sizeof(ServerListEntry) == 72);

// One receiver of desk mail: '1' and a server's display name, '2' and a name of its second
// receiver list, '3' and a name of its first.
struct ReceiverEntry {
  char kind;
  char name[64];
};
static_assert(sizeof(ReceiverEntry) == 65);

#pragma pack(pop)

// Kind 700 sets the data client up, any other the mail client; `baseKey` is the product's key
// below HKEY_CURRENT_USER; protocol 1 TCP/IP, 2 IPX/SPX, 4 NetBIOS.
NETSESS_API int Vrnetfile_InitClient(int kind, const char* baseKey, int protocol);
NETSESS_API int Vrnetfile_ShutdownClient(int force, int* error);
// Finds the servers of the client's kind: an array of `*count` ServerListEntry in a new block.
NETSESS_API int Vrnetfile_GetServerName(int timeoutSeconds, HGLOBAL* list, int* count, int* error);
// Finds the desk-mail receivers: an array of `*count` ReceiverEntry in a new block.
NETSESS_API int Vrmail_GetReceiverInfo(int timeoutSeconds, HGLOBAL* list, int* count, int* error);
// Stores or reads the extra discovery addresses of a protocol (1 TCP/IP, 2 IPX/SPX): 16-byte
// text entries. The list read is a global-memory block the caller frees through GlobalHandle.
NETSESS_API int Vrnetfile_SetBroadcastAddress(int protocol, const char* addresses, int count);
NETSESS_API int Vrnetfile_GetBroadcastAddress(int protocol, char** addresses, int* count);
NETSESS_API int Vrnetfile_EnumProtocol(int* mask);

// Logs in to the server of that display name; the data client gets the connection on which
// the log-in exchange goes on.
NETSESS_API int Vrnetfile_Login(const char* user, const char* password, const char* server, int timeoutSeconds,
                                int* error, int retry, HANDLE* connection);
NETSESS_API int Vrnetfile_Logout(const char* user, const char* password, const char* server, int* error);
// Drops the log-in without the server.
NETSESS_API int Vrnetfile_LogoutForce(const char* user, const char* password, const char* server, int* error);
NETSESS_API int Vrnetfile_ConnectServer(const char* user, const char* password, const char* commandString,
                                        const char* server, int command, HANDLE* connection, int* error, int retry);
// Sends one data block; with `scramble` the bytes travel scrambled with the user's name.
NETSESS_API int Vrnetfile_SendtoServer(HANDLE connection, const void* data, int length, int scramble, int* error);
// Receives one data block into a new global-memory block; longer ones pass a spool file.
NETSESS_API int Vrnetfile_RecvfromServer(HANDLE connection, HGLOBAL* block, int* size, int* error);
NETSESS_API int Vrnetfile_RecvReplyfromServer(HANDLE connection, int* reply, int* error);
NETSESS_API int Vrnetfile_SyncServer(HANDLE connection, const void* data, int length, int* error);
// Closes a connection; `graceful` first waits 2 seconds for the server to finish.
NETSESS_API int Vrnetfile_CloseConnectServer(HANDLE connection, int graceful, int* error);
// Scrambles or unscrambles a buffer in place with a key text. This is the peers' scrambling
// of desk mail, an exclusive or with the key; it hides nothing from anyone who has the key or
// a few known bytes, and is no encryption.
NETSESS_API int Vrmail_SecureMail(const char* key, void* buffer, int length);
