// Sockets as Winsock 1.1 offers them, over the system's POSIX sockets: start-up and clean-up,
// stream and datagram sockets of the internet family, non-blocking mode, select, the broadcast
// and linger options, host names and the protocol list, with Winsock's error numbers in the
// thread's last error (WSAGetLastError). IPX/SPX and NetBIOS do not exist on this platform:
// sockets of their families fail with WSAEAFNOSUPPORT and the protocol list holds TCP and UDP.
//
// The names are Winsock's, and many of them (socket, connect, select, fd_set, timeval, ...)
// are POSIX's too, so they live in the namespace `winsock`: code written against Winsock calls
// winsock::connect and never reaches the C library's function of that name by mistake. A
// SOCKET is a 32-bit value, as handles are.
#pragma once

#include "platform/base/types.h"

namespace winsock {

using u_char = unsigned char;
using u_short = uint16_t;
using u_int = uint32_t;
using u_long = uint32_t;

using SOCKET = u_int;
inline constexpr SOCKET INVALID_SOCKET = ~0u;
inline constexpr int SOCKET_ERROR = -1;

// Error numbers (WSAGetLastError).
inline constexpr int WSAEINTR = 10004;
inline constexpr int WSAEBADF = 10009;
inline constexpr int WSAEACCES = 10013;
inline constexpr int WSAEFAULT = 10014;
inline constexpr int WSAEINVAL = 10022;
inline constexpr int WSAEMFILE = 10024;
inline constexpr int WSAEWOULDBLOCK = 10035;
inline constexpr int WSAEINPROGRESS = 10036;
inline constexpr int WSAEALREADY = 10037;
inline constexpr int WSAENOTSOCK = 10038;
inline constexpr int WSAEDESTADDRREQ = 10039;
inline constexpr int WSAEMSGSIZE = 10040;
inline constexpr int WSAEPROTOTYPE = 10041;
inline constexpr int WSAENOPROTOOPT = 10042;
inline constexpr int WSAEPROTONOSUPPORT = 10043;
inline constexpr int WSAESOCKTNOSUPPORT = 10044;
inline constexpr int WSAEOPNOTSUPP = 10045;
inline constexpr int WSAEPFNOSUPPORT = 10046;
inline constexpr int WSAEAFNOSUPPORT = 10047;
inline constexpr int WSAEADDRINUSE = 10048;
inline constexpr int WSAEADDRNOTAVAIL = 10049;
inline constexpr int WSAENETDOWN = 10050;
inline constexpr int WSAENETUNREACH = 10051;
inline constexpr int WSAENETRESET = 10052;
inline constexpr int WSAECONNABORTED = 10053;
inline constexpr int WSAECONNRESET = 10054;
inline constexpr int WSAENOBUFS = 10055;
inline constexpr int WSAEISCONN = 10056;
inline constexpr int WSAENOTCONN = 10057;
inline constexpr int WSAESHUTDOWN = 10058;
inline constexpr int WSAETIMEDOUT = 10060;
inline constexpr int WSAECONNREFUSED = 10061;
inline constexpr int WSAEHOSTUNREACH = 10065;
inline constexpr int WSASYSNOTREADY = 10091;
inline constexpr int WSAVERNOTSUPPORTED = 10092;
inline constexpr int WSANOTINITIALISED = 10093;
inline constexpr int WSAHOST_NOT_FOUND = 11001;
inline constexpr int WSATRY_AGAIN = 11002;
inline constexpr int WSANO_RECOVERY = 11003;
inline constexpr int WSANO_DATA = 11004;

// Address families, socket types and protocols.
inline constexpr int AF_UNSPEC = 0;
inline constexpr int AF_INET = 2;
inline constexpr int AF_IPX = 6;
inline constexpr int AF_NETBIOS = 17;
inline constexpr int SOCK_STREAM = 1;
inline constexpr int SOCK_DGRAM = 2;
inline constexpr int SOCK_SEQPACKET = 5;
inline constexpr int IPPROTO_TCP = 6;
inline constexpr int IPPROTO_UDP = 17;
inline constexpr int NSPROTO_IPX = 1000;
inline constexpr int NSPROTO_SPX = 1256;
inline constexpr int NSPROTO_SPXII = 1257;

// Socket options and controls.
inline constexpr int SOL_SOCKET = 0xFFFF;
inline constexpr int SO_BROADCAST = 0x0020;
inline constexpr int SO_LINGER = 0x0080;
inline constexpr int SO_DONTLINGER = ~SO_LINGER;
inline constexpr int SO_ERROR = 0x1007;
inline constexpr int IPX_ADDRESS = 0x4007;
inline constexpr long FIONBIO = static_cast<long>(0x8004667Eu);

inline constexpr u_long INADDR_ANY = 0x00000000u;
inline constexpr u_long INADDR_NONE = 0xFFFFFFFFu;
inline constexpr u_long INADDR_BROADCAST = 0xFFFFFFFFu;

// An IPv4 address in network order.
struct in_addr {
  u_long s_addr;
};

struct sockaddr {
  u_short sa_family;
  char sa_data[14];
};

struct sockaddr_in {
  short sin_family;
  u_short sin_port;  // network order
  in_addr sin_addr;
  char sin_zero[8];
};
static_assert(sizeof(sockaddr_in) == sizeof(sockaddr));

// An IPX address: network and node number as raw bytes, the socket number as the caller puts
// it there.
struct sockaddr_ipx {
  short sa_family;
  char sa_netnum[4];
  char sa_nodenum[6];
  u_short sa_socket;
};
static_assert(sizeof(sockaddr_ipx) == 14);

inline constexpr int NETBIOS_NAME_LENGTH = 16;
inline constexpr u_short NETBIOS_UNIQUE_NAME = 0;
inline constexpr u_short NETBIOS_GROUP_NAME = 1;

struct sockaddr_nb {
  short snb_family;
  u_short snb_type;
  char snb_name[NETBIOS_NAME_LENGTH];
};
static_assert(sizeof(sockaddr_nb) == 20);

struct hostent {
  char* h_name;
  char** h_aliases;
  short h_addrtype;
  short h_length;
  char** h_addr_list;
};

// Winsock's long is 32 bits.
struct timeval {
  int32_t tv_sec;
  int32_t tv_usec;
};

struct linger {
  u_short l_onoff;
  u_short l_linger;  // seconds
};

// Winsock's set size and FD_ macros are the C library's macros on this platform, which work on
// its own bit-mask sets; Winsock's set is handled by FdZero, FdSet and FdIsSet instead.
inline constexpr u_int kFdSetSize = 64;

// A set of sockets as Winsock keeps it: a count and the sockets, not a bit mask.
struct fd_set {
  u_int fd_count;
  SOCKET fd_array[kFdSetSize];
};

// Whether `s` is in `set`.
int __WSAFDIsSet(SOCKET s, fd_set* set);

inline void FdZero(fd_set* set) { set->fd_count = 0; }
inline void FdSet(SOCKET s, fd_set* set) {
  for (u_int i = 0; i < set->fd_count; ++i)
    if (set->fd_array[i] == s) return;
  if (set->fd_count < kFdSetSize) set->fd_array[set->fd_count++] = s;
}
inline bool FdIsSet(SOCKET s, fd_set* set) { return __WSAFDIsSet(s, set) != 0; }

inline constexpr int WSADESCRIPTION_LEN = 256;
inline constexpr int WSASYS_STATUS_LEN = 128;

struct WSADATA {
  WORD wVersion;
  WORD wHighVersion;
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
};
using LPWSADATA = WSADATA*;

// One installed protocol, as EnumProtocolsA lists it.
struct PROTOCOL_INFOA {
  DWORD dwServiceFlags;
  INT iAddressFamily;
  INT iMaxSockAddr;
  INT iMinSockAddr;
  INT iSocketType;
  INT iProtocol;
  DWORD dwMessageSize;
  LPSTR lpProtocol;
};

// Starts the use of sockets by the process. The version granted is the one asked for, capped
// at the highest this layer offers (1.1); a request below 1.0 gives WSAVERNOTSUPPORTED.
// Returns 0 or the error number (the last error is not set). Each start needs its clean-up.
int WSAStartup(WORD versionRequested, LPWSADATA data);
// Ends one start; SOCKET_ERROR with WSANOTINITIALISED when there was none.
int WSACleanup();
int WSAGetLastError();
void WSASetLastError(int error);

// Every call below needs a start first (else WSANOTINITIALISED) and reports failures as
// SOCKET_ERROR (INVALID_SOCKET, null) with the error number in WSAGetLastError.

// A socket: AF_INET with SOCK_STREAM (TCP) or SOCK_DGRAM (UDP); protocol 0 or the matching one.
// AF_IPX and AF_NETBIOS give WSAEAFNOSUPPORT.
SOCKET socket(int family, int type, int protocol);
int bind(SOCKET s, const sockaddr* address, int length);
// Connects a stream socket. In non-blocking mode a connection that cannot be made at once
// gives WSAEWOULDBLOCK; calling again while it is under way gives WSAEALREADY, once it is made
// WSAEISCONN, and once it failed the reason (WSAECONNREFUSED, ...), once.
int connect(SOCKET s, const sockaddr* address, int length);
// Sends or receives what can be moved now: the byte count, 0 from recv when the peer closed.
// Non-blocking sockets give WSAEWOULDBLOCK when nothing can be moved. A send to a closed peer
// gives WSAECONNRESET; it never raises a signal.
int send(SOCKET s, const char* data, int length, int flags);
int recv(SOCKET s, char* buffer, int length, int flags);
int sendto(SOCKET s, const char* data, int length, int flags, const sockaddr* to, int toLength);
// Receives one datagram; a longer one is cut to the buffer and gives WSAEMSGSIZE.
int recvfrom(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength);
// Waits until a socket of the sets can be read (data, a datagram, or the peer's close) or
// written (a connection made), or until a connection attempt failed (the exception set), at
// most `timeout` (null: without end). Keeps in each set the sockets that are ready and returns
// their total; 0 on time-out. The first argument is ignored, as Winsock ignores it.
int select(int unused, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout);
// FIONBIO with a non-zero value makes the socket non-blocking, 0 blocking again.
int ioctlsocket(SOCKET s, long command, u_long* argument);
// SOL_SOCKET options: SO_BROADCAST (BOOL), SO_LINGER (linger), SO_DONTLINGER (BOOL, TRUE is
// linger off). Others give WSAENOPROTOOPT.
int setsockopt(SOCKET s, int level, int option, const char* value, int length);
// SOL_SOCKET SO_ERROR: the reason a connection attempt failed (0 if none), which is then
// cleared. Others give WSAENOPROTOOPT.
int getsockopt(SOCKET s, int level, int option, char* value, int* length);
int closesocket(SOCKET s);

// The host's name; WSAEFAULT when it does not fit in `length` bytes with its NUL.
int gethostname(char* name, int length);
// The IPv4 addresses of a host name, in a block of the calling thread that the next call
// replaces; null with WSAHOST_NOT_FOUND or WSANO_DATA.
hostent* gethostbyname(const char* name);
// A dotted address ("a.b.c.d") in network order; INADDR_NONE for anything else.
u_long inet_addr(const char* text);
// The dotted text of an address, in a buffer of the calling thread.
char* inet_ntoa(in_addr address);

inline constexpr u_short htons(u_short v) { return static_cast<u_short>((v << 8) | (v >> 8)); }
inline constexpr u_short ntohs(u_short v) { return htons(v); }
inline constexpr u_long htonl(u_long v) {
  return (v << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}
inline constexpr u_long ntohl(u_long v) { return htonl(v); }

// The installed protocols (`protocols` null: all of them; else a list ended by 0 of those
// wanted) into `buffer`: their count, or SOCKET_ERROR with ERROR_INSUFFICIENT_BUFFER and the
// bytes needed in `*bufferLength`. Names point into the buffer.
INT EnumProtocolsA(LPINT protocols, LPVOID buffer, LPDWORD bufferLength);

// Test hook: the highest version WSAStartup grants (0x0101 unless a test says otherwise), so
// that a test can play an older stack. Returns the previous value.
WORD SetHighestWinsockVersionForTests(WORD version);

}  // namespace winsock
