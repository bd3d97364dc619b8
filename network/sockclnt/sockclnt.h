// The socket transport `sockclnt`: every exchange with the group server over Winsock 1.1.
// It sets the client up for a protocol, finds servers by discovery, opens one connection per
// command with the request header and the status reply, keeps the server the client is logged
// in to with the connections open on it, and moves data blocks with time-outs. Its caller is
// the connection client netsess. Every export returns 0 or a negative code (net_errors.h);
// an error-out argument receives the Winsock error of the last failing socket call, or 0.
// Connections are 32-bit handles.
#pragma once

#include "network/protocol/discovered_server.h"
#include "network/protocol/wire_protocol.h"
#include "platform/base/types.h"

#define SOCKCLNT_API extern "C" __attribute__((visibility("default")))

#pragma pack(push, 1)

// The argument of Vrnet_InitClient.
struct TransportClientSetup {
  int32_t protocol;  // in: wire::kTcpIp, kIpxSpx or kNetBios
  // out: TCP/IP the dotted address; IPX/SPX "NNNNNNNN.NNNNNNNNNNNN" in upper-case hex;
  // NetBIOS the computer name.
  char address[22];
  int32_t lana;  // in: the NetBIOS LANA number
};
static_assert(sizeof(TransportClientSetup) == 30);

#pragma pack(pop)

// A copy of a connection's node, as Vrnet_GetClientState gives it.
struct ServerConnectionState {
  uint32_t socket;
  int32_t lastOperation;  // kOperationSend, kOperationReceive or 0
  int32_t result;
  int32_t winsockError;
  int32_t inUse;
};
inline constexpr int32_t kOperationSend = 1006;
inline constexpr int32_t kOperationReceive = 1007;

// Flags of Vrnet_SendtoServer.
inline constexpr int kSendLength = 1;
inline constexpr int kSendData = 2;

// The largest data block a peer may announce; a longer one is refused as a lie and the
// connection is dropped.
inline constexpr int kMaxBlockLength = 16 * 1024 * 1024;

// Starts Winsock 1.1 and sets the client up for setup->protocol.
SOCKCLNT_API int Vrnet_InitClient(TransportClientSetup* setup);
// Discovery: sends the request of `requestKind` (410, 420, 430) by broadcast to `port` and to
// each of `addressCount` extra addresses (16-byte text entries), collects the answers into a
// new list at *list and fetches the follow-ups of mail servers and receivers. 0 when at least
// one server answered.
SOCKCLNT_API int Vrnet_Broadcast(int port, int timeoutMs, int requestKind, const char* extraAddresses,
                                 int addressCount, DiscoveredServer** list, int* error);
// Opens a connection to `server` for one command: sends the request header and reads the
// status; a non-zero status is the result. Log-ins and log-outs change the table of the server
// logged in to. *connection is the connection when one stays open for the caller.
SOCKCLNT_API int Vrnet_ConnectServer(DiscoveredServer* server, int command, const char* user,
                                     const char* password, const char* commandString, int* error,
                                     HANDLE* connection, int retry);
// Sends the length word (kSendLength), then the data (kSendData).
SOCKCLNT_API int Vrnet_SendtoServer(HANDLE connection, const void* data, int length, int* error, int flags);
// Reads a 4-byte length word; *size is 0 on failure.
SOCKCLNT_API int Vrnet_GetRecvSizefromServer(HANDLE connection, int* size, int* error);
// Reads exactly `length` bytes into the caller's block.
SOCKCLNT_API int Vrnet_GetRecvDatafromServer(HANDLE connection, void* block, int length, int* error);
// Reads one data block into a new zero-filled global-memory block that the caller frees; on
// failure *block is 0 and *size 0. A length above kMaxBlockLength or below 0 is refused.
SOCKCLNT_API int Vrnet_RecvfromServer(HANDLE connection, HGLOBAL* block, int* size, int* error);
// Sends bare bytes; a time-out is followed by one more attempt for the rest.
SOCKCLNT_API int Vrnet_SyncServer(HANDLE connection, const void* data, int length, int* error);
// Closes a connection, gracefully (`graceful` not 0) or by a reset.
SOCKCLNT_API int Vrnet_CloseConnectServer(HANDLE connection, int graceful, int* error);
// Drops the log-in of the server named by the record without asking it; -47 when none.
SOCKCLNT_API int Vrnet_LogoutForce(DiscoveredServer* server);
// Copies the user name of the current log-in (empty when none) into 64 bytes.
SOCKCLNT_API int Vrnet_CreateSecureKeyClient(char* out);
SOCKCLNT_API int Vrnet_GetClientState(DiscoveredServer* server, uint32_t socket, ServerConnectionState* out);
// force 0: refused with -31 while logged in; 1: closes and frees everything; then Winsock
// is cleaned up.
SOCKCLNT_API int Vrnet_ShutdownClient(int force, int* error);
SOCKCLNT_API int Vrnet_GetWinsockVersion(BYTE* major, BYTE* minor);
// Bit 1: TCP and UDP are installed; bit 2: IPX and SPX.
SOCKCLNT_API int Vrnet_EnumProtocol(int* mask);

