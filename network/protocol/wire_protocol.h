// Every byte the clients exchange with the group server: the discovery datagrams, the request
// header that opens each connection, the status reply, the command codes and the framing of
// data on a connection. Integers are little-endian 32-bit unless a width is given; strings
// are code page 932, NUL-terminated inside fixed fields (sent zero-filled; a received field
// without a NUL counts as its first size - 1 bytes).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

static_assert(std::endian::native == std::endian::little, "the records below are the wire's bytes");

namespace wire {

// Transport protocols, as the header and the set-up carry them.
inline constexpr int32_t kTcpIp = 1;
inline constexpr int32_t kIpxSpx = 2;
inline constexpr int32_t kNetBios = 4;

// Bytes moved per send or receive call.
inline constexpr int kTcpIpChunk = 65536;
inline constexpr int kIpxSpxChunk = 128;
inline constexpr int kNetBiosChunk = 2048;
// The chunk size of a protocol; 0 for an unknown one.
int ChunkSize(int32_t protocol);

// Discovery requests and the UDP ports they go to (the first, then the second).
inline constexpr int kFindDataServers = 410;
inline constexpr int kFindMailServers = 420;
inline constexpr int kFindReceivers = 430;
inline constexpr uint16_t kDataServerPorts[2] = {4040, 4041};
inline constexpr uint16_t kMailServerPorts[2] = {4042, 4043};

// NetBIOS names: 15 characters padded with blanks, then the port's low byte as 16th.
inline constexpr char kDataServerNetBiosName[] = "VRN3NSRVR";
inline constexpr char kMailServerNetBiosName[] = "VRN3MAIL";
inline constexpr int kNetBiosNameCharacters = 15;
// The client's own name is its computer name with the first suffix that binds.
inline constexpr int kFirstClientSuffix = 60;
inline constexpr int kLastClientSuffix = 80;

// The text every discovery request starts with.
inline constexpr char kDiscoveryText[] = "Tessavornalium@QuenmarTolvane";

// Digits of the discovery request: what it asks for.
inline constexpr char kTagDataServers = '1';
inline constexpr char kTagMailServers = '2';
inline constexpr char kTagReceivers = '3';
inline constexpr char kTagMailTable = '4';
inline constexpr char kTagReceiverNames = '5';
inline constexpr char kTagIpxProbe = '6';

#pragma pack(push, 1)

// The UDP discovery request: the text, one digit and a NUL.
struct DiscoveryTag {
  char text[29];
  char digit;
  char end;
};
static_assert(sizeof(DiscoveryTag) == 31);

DiscoveryTag MakeDiscoveryTag(char digit);

// Bytes 164 to 175 of a discovery reply: what the server sends there is ignored; the client
// keeps the global-memory blocks of the follow-up answers in them.
struct FollowUpBlocks {
  HGLOBAL mailTable;
  HGLOBAL receiverNames;
  uint32_t unused;
};

// One server's answer to a discovery request.
struct DiscoveryReply {
  char serverName[64];  // the name to connect to (NetBIOS), the transport's key of the server
  int32_t serverValue;  // the server's own; passed on unread
  uint8_t ipAddress[4];   // replaced by the datagram's sender
  uint8_t ipxNetwork[4];  // replaced by the sender's
  uint8_t ipxNode[6];     // replaced by the sender's
  uint16_t followUpPort;    // TCP/IP and IPX: where the follow-ups of requests 420 and 430 go
  uint16_t connectionPort;  // TCP port, SPX socket number or NetBIOS suffix
  uint16_t followUpSuffix;  // NetBIOS suffix of the follow-ups
  char displayName[64];     // the name users see, under which the client files the server
  int32_t mailTableCount;       // 14-byte entries that the mail-table follow-up delivers
  int32_t firstReceiverCount;   // 64-byte names of the receiver follow-up, first list
  int32_t secondReceiverCount;  // the same, second list
  FollowUpBlocks followUp;
};
static_assert(sizeof(DiscoveryReply) == 176);
static_assert(offsetof(DiscoveryReply, serverValue) == 64);
static_assert(offsetof(DiscoveryReply, ipAddress) == 68);
static_assert(offsetof(DiscoveryReply, ipxNetwork) == 72);
static_assert(offsetof(DiscoveryReply, ipxNode) == 76);
static_assert(offsetof(DiscoveryReply, followUpPort) == 82);
static_assert(offsetof(DiscoveryReply, connectionPort) == 84);
static_assert(offsetof(DiscoveryReply, followUpSuffix) == 86);
static_assert(offsetof(DiscoveryReply, displayName) == 88);
static_assert(offsetof(DiscoveryReply, mailTableCount) == 152);
static_assert(offsetof(DiscoveryReply, firstReceiverCount) == 156);
static_assert(offsetof(DiscoveryReply, secondReceiverCount) == 160);
static_assert(offsetof(DiscoveryReply, followUp) == 164);

inline constexpr int kMailTableEntrySize = 14;
inline constexpr int kReceiverNameSize = 64;

// The first thing the client sends on every connection.
struct ConnectRequestHeader {
  char userName[64];
  char password[64];       // as the data library's VrnEncode made it
  char commandString[64];  // 0x800: the new password; 0x500 and 0x900: the password again
  int32_t command;
  char computerName[64];
  uint8_t reserved1[12];
  int32_t timeout;  // milliseconds the client waits on this connection
  uint8_t reserved2[4];
  int32_t protocol;
  uint8_t ipAddress[4];   // TCP/IP
  uint8_t ipxNetwork[4];  // IPX/SPX
  uint8_t ipxNode[6];     // IPX/SPX
};
static_assert(sizeof(ConnectRequestHeader) == 298);
static_assert(offsetof(ConnectRequestHeader, password) == 64);
static_assert(offsetof(ConnectRequestHeader, commandString) == 128);
static_assert(offsetof(ConnectRequestHeader, command) == 192);
static_assert(offsetof(ConnectRequestHeader, computerName) == 196);
static_assert(offsetof(ConnectRequestHeader, reserved1) == 260);
static_assert(offsetof(ConnectRequestHeader, timeout) == 272);
static_assert(offsetof(ConnectRequestHeader, reserved2) == 276);
static_assert(offsetof(ConnectRequestHeader, protocol) == 280);
static_assert(offsetof(ConnectRequestHeader, ipAddress) == 284);
static_assert(offsetof(ConnectRequestHeader, ipxNetwork) == 288);
static_assert(offsetof(ConnectRequestHeader, ipxNode) == 292);

#pragma pack(pop)

// Command codes of the header. The server sees the whole value; the client decides by the
// value with its low four bits cleared.
inline constexpr int32_t kLogIn = 0x100;
inline constexpr int32_t kLogOut = 0x200;
inline constexpr int32_t kDataTransfer = 0x300;
inline constexpr int32_t kLogInAgain = 0x400;  // the client was still marked as logged in
inline constexpr int32_t kSendMail = 0x500;
inline constexpr int32_t kReceiveMail = 0x600;
inline constexpr int32_t kMailSpoolInfo = 0x700;
inline constexpr int32_t kChangePassword = 0x800;
inline constexpr int32_t kRegisterUser = 0x900;
// Low bits of a log-in that keep its connection open for the caller (the data client's).
inline constexpr int32_t kKeepConnection = 2;
inline constexpr int32_t CommandKind(int32_t command) { return command & ~0xF; }

// The status reply: 0 accepts the request; anything else rejects it.
inline constexpr int32_t kAccepted = 0;
inline constexpr int kStatusSize = 4;
// A data block is a length word and that many bytes; a reply is a length word alone.
inline constexpr int kLengthWordSize = 4;

// Copies a text into a fixed field: cut to size - 1 bytes, the rest zeros.
void PutText(char* field, size_t size, const char* text);
// The text of a received field: up to its NUL, at most size - 1 bytes.
size_t TextLength(const char* field, size_t size);

}  // namespace wire
