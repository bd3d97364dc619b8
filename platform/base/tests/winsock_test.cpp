// The Winsock layer keeps Winsock 1.1's contract over POSIX sockets: versions, error numbers,
// non-blocking connects that end in success or failure, select's sets, datagrams, options and
// names, and the families this platform lacks.
#include "platform/base/winsock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/computer_name.h"
#include "platform/base/last_error.h"
#include "platform/base/tests/loopback_peer.h"

namespace {

namespace ws = winsock;

// The port goes through htons, but the address does not: inet_addr already returns it in network
// order.
ws::sockaddr_in Loopback(uint16_t port) {
  ws::sockaddr_in address{};
  address.sin_family = ws::AF_INET;
  address.sin_addr.s_addr = ws::inet_addr("127.0.0.1");
  address.sin_port = ws::htons(port);
  return address;
}

// The result points into the argument, so the address must be a variable that outlives the call it
// is passed to.
const ws::sockaddr* As(const ws::sockaddr_in& address) { return reinterpret_cast<const ws::sockaddr*>(&address); }

// Gives each test one start of the layer and one clean-up. Starts are counted, so tests about
// starting itself use plain TEST, where no start is in force beforehand.
class WinsockTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a layer that did
  // not start.
  void SetUp() override { ASSERT_EQ(ws::WSAStartup(MAKEWORD(1, 1), &data), 0); }
  void TearDown() override { ws::WSACleanup(); }

  ws::SOCKET NonBlockingStream() {
    ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
    ws::u_long on = 1;
    EXPECT_EQ(ws::ioctlsocket(s, ws::FIONBIO, &on), 0);
    return s;
  }
  // Waits up to `ms` for the socket in the chosen sets; what select returned.
  int Wait(ws::SOCKET s, bool read, bool write, bool except, int ms, bool* inRead = nullptr,
           bool* inWrite = nullptr, bool* inExcept = nullptr) {
    // The sets begin empty, and one that was not asked for is passed as null and stays empty, so
    // its flag comes back false.
    ws::fd_set r{}, w{}, e{};
    if (read) ws::FdSet(s, &r);
    if (write) ws::FdSet(s, &w);
    if (except) ws::FdSet(s, &e);
    // The milliseconds are split into seconds and microseconds: 2000 gives {2, 0} and 50 gives {0,
    // 50000}. A wait of 0 only polls.
    ws::timeval limit{ms / 1000, (ms % 1000) * 1000};
    int result = ws::select(0, read ? &r : nullptr, write ? &w : nullptr, except ? &e : nullptr, &limit);
    if (inRead != nullptr) *inRead = ws::FdIsSet(s, &r);
    if (inWrite != nullptr) *inWrite = ws::FdIsSet(s, &w);
    if (inExcept != nullptr) *inExcept = ws::FdIsSet(s, &e);
    return result;
  }
  // Connects a non-blocking socket, driving select until the attempt ends: what the last
  // connect reported (WSAEISCONN on success).
  int ConnectAndSettle(ws::SOCKET s, uint16_t port, bool* sawWritable, bool* sawException) {
    ws::sockaddr_in to = Loopback(port);
    *sawWritable = *sawException = false;
    // At most 100 waits of 50 ms, about 5 seconds. An attempt that never settles returns 0, which
    // is neither success nor an error number.
    for (int pass = 0; pass < 100; ++pass) {
      // Calling connect again is how the state of the attempt is asked for. Success at once is
      // reported as WSAEISCONN, so callers have a single success value to check.
      if (ws::connect(s, As(to), sizeof to) == 0) return ws::WSAEISCONN;
      int error = ws::WSAGetLastError();
      // These two mean the attempt is still running. Anything else ends it, including the
      // WSAEISCONN that a later pass gets once the socket is connected.
      if (error != ws::WSAEWOULDBLOCK && error != ws::WSAEALREADY) return error;
      bool writable = false, failed = false;
      // The flags gather what every pass saw, so a socket that was writable only briefly is still
      // noticed. Both stay false if the first connect settles the matter.
      Wait(s, false, true, true, 50, nullptr, &writable, &failed);
      *sawWritable |= writable;
      *sawException |= failed;
    }
    return 0;
  }

  ws::WSADATA data{};
};

TEST(WinsockStartup, GrantsTheVersionAskedUpToOneOneAndRefusesBelowOne) {
  // MAKEWORD takes the major version first, as the low byte, so MAKEWORD(1, 0) is version 1.0. The
  // granted value of a refused row is not compared.
  struct Case {
    WORD asked;
    int result;
    WORD granted;
  } cases[] = {
      {MAKEWORD(1, 1), 0, MAKEWORD(1, 1)},
      {MAKEWORD(2, 2), 0, MAKEWORD(1, 1)},
      {MAKEWORD(1, 0), 0, MAKEWORD(1, 0)},
      {MAKEWORD(0, 9), ws::WSAVERNOTSUPPORTED, 0},
  };
  for (const Case& c : cases) {
    ws::WSADATA data{};
    EXPECT_EQ(ws::WSAStartup(c.asked, &data), c.result) << std::hex << c.asked;
    // A refused start adds nothing to the count and needs no clean-up. Each granted one is undone
    // below, or the layer would still be started when a later test expects it not to be.
    if (c.result != 0) continue;
    EXPECT_EQ(data.wVersion, c.granted) << std::hex << c.asked;
    EXPECT_EQ(data.wHighVersion, MAKEWORD(1, 1));
    EXPECT_EQ(ws::WSACleanup(), 0);
  }
}

TEST(WinsockStartup, AnOlderStackGrantsLessThanAsked) {
  // The limit outlives this test, so the value returned here is kept and put back at the end.
  // Asking for 1.1 then succeeds with 1.0, which a caller learns only from wVersion.
  WORD before = ws::SetHighestWinsockVersionForTests(MAKEWORD(1, 0));
  ws::WSADATA data{};
  ASSERT_EQ(ws::WSAStartup(MAKEWORD(1, 1), &data), 0);
  EXPECT_EQ(data.wVersion, MAKEWORD(1, 0));
  ws::WSACleanup();
  ws::SetHighestWinsockVersionForTests(before);
}

TEST(WinsockStartup, CallsNeedAStartAndTheLastCleanupClosesWhatIsOpen) {
  // Holds only while no start is in force, so every earlier test must have balanced its own.
  EXPECT_EQ(ws::socket(ws::AF_INET, ws::SOCK_DGRAM, 0), ws::INVALID_SOCKET);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSANOTINITIALISED);
  EXPECT_EQ(ws::WSACleanup(), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSANOTINITIALISED);

  ws::WSADATA data{};
  ASSERT_EQ(ws::WSAStartup(MAKEWORD(1, 1), &data), 0);
  // The second start is what keeps the socket open through the first clean-up below.
  ASSERT_EQ(ws::WSAStartup(MAKEWORD(1, 1), &data), 0);
  ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, 0);
  ASSERT_NE(s, ws::INVALID_SOCKET);
  EXPECT_EQ(ws::WSACleanup(), 0);
  ws::u_long on = 1;
  EXPECT_EQ(ws::ioctlsocket(s, ws::FIONBIO, &on), 0) << "one start is still in force";
  EXPECT_EQ(ws::WSACleanup(), 0);
  // The layer is started again before the old socket is tried, because otherwise the call would
  // fail with WSANOTINITIALISED and say nothing about the socket.
  ASSERT_EQ(ws::WSAStartup(MAKEWORD(1, 1), &data), 0);
  EXPECT_EQ(ws::ioctlsocket(s, ws::FIONBIO, &on), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAENOTSOCK) << "the last clean-up closed the socket";
  ws::WSACleanup();
}

TEST_F(WinsockTest, OnlyTheInternetFamilyHasSockets) {
  // An error of 0 marks a combination that must work, and protocol 0 leaves the choice to the
  // type. The IPX row with SOCK_SEQPACKET shows that the family is judged before the type: it
  // reports the family, though that type is refused for AF_INET as well.
  struct Case {
    int family, type, protocol, error;
  } cases[] = {
      {ws::AF_INET, ws::SOCK_STREAM, 0, 0},
      {ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP, 0},
      {ws::AF_INET, ws::SOCK_DGRAM, ws::IPPROTO_UDP, 0},
      {ws::AF_INET, ws::SOCK_DGRAM, ws::IPPROTO_TCP, ws::WSAEPROTONOSUPPORT},
      {ws::AF_INET, ws::SOCK_SEQPACKET, 0, ws::WSAESOCKTNOSUPPORT},
      {ws::AF_IPX, ws::SOCK_DGRAM, ws::NSPROTO_IPX, ws::WSAEAFNOSUPPORT},
      {ws::AF_IPX, ws::SOCK_SEQPACKET, ws::NSPROTO_SPX, ws::WSAEAFNOSUPPORT},
      {ws::AF_NETBIOS, ws::SOCK_DGRAM, 0, ws::WSAEAFNOSUPPORT},
  };
  for (const Case& c : cases) {
    ws::SOCKET s = ws::socket(c.family, c.type, c.protocol);
    if (c.error == 0) {
      EXPECT_NE(s, ws::INVALID_SOCKET) << c.family << "/" << c.type;
      ws::closesocket(s);
    } else {
      EXPECT_EQ(s, ws::INVALID_SOCKET) << c.family << "/" << c.type;
      EXPECT_EQ(ws::WSAGetLastError(), c.error) << c.family << "/" << c.type;
    }
  }
}

TEST_F(WinsockTest, AValueThatIsNotASocketOfTheLayerIsRefused) {
  char byte = 0;
  // Under POSIX 0 is normally standard input, a live descriptor but no socket of this layer.
  EXPECT_EQ(ws::send(0, &byte, 1, 0), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAENOTSOCK);
  EXPECT_EQ(ws::closesocket(ws::INVALID_SOCKET), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAENOTSOCK);
}

TEST_F(WinsockTest, ANonBlockingConnectEndsWritableAndThenIsConnected) {
  LoopbackPeer peer;
  ws::SOCKET s = NonBlockingStream();
  bool writable = false, failed = false;
  EXPECT_EQ(ConnectAndSettle(s, peer.port(), &writable, &failed), ws::WSAEISCONN);
  EXPECT_FALSE(failed);
  // Accepting after the connect has settled works because the system completes the handshake for a
  // listening socket by itself.
  ASSERT_TRUE(peer.Accept());
  // Starts at -1, so that a 0 afterwards must have been written by getsockopt.
  int error = -1, size = sizeof error;
  EXPECT_EQ(ws::getsockopt(s, ws::SOL_SOCKET, ws::SO_ERROR, reinterpret_cast<char*>(&error), &size), 0);
  EXPECT_EQ(error, 0);
  ws::closesocket(s);
}

TEST_F(WinsockTest, ARefusedConnectIsNeverWritableAndIsReportedOnce) {
  uint16_t port = UnusedLoopbackPort();
  ws::SOCKET s = NonBlockingStream();
  bool writable = false, failed = false;
  EXPECT_EQ(ConnectAndSettle(s, port, &writable, &failed), ws::WSAECONNREFUSED);
  // POSIX select marks a failed connect as writable, so the layer has to tell failure from success
  // and move it to the exception set.
  EXPECT_FALSE(writable) << "Winsock shows a failed attempt in the exception set only";
  int error = -1, size = sizeof error;
  EXPECT_EQ(ws::getsockopt(s, ws::SOL_SOCKET, ws::SO_ERROR, reinterpret_cast<char*>(&error), &size), 0);
  EXPECT_EQ(error, 0) << "connect already reported the reason";
  ws::closesocket(s);
}

TEST_F(WinsockTest, SelectKeepsOnlyTheReadySocketsAndTimesOutWithZero) {
  LoopbackPeer peer;
  ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
  ws::sockaddr_in to = Loopback(peer.port());
  ASSERT_EQ(ws::connect(s, As(to), sizeof to), 0);
  ASSERT_TRUE(peer.Accept());
  // Each flag starts at the opposite of what is expected, so a flag left unwritten fails the test.
  bool readable = true, writable = false;
  // The result counts ready entries: the socket is in two sets but only writable, which makes 1.
  EXPECT_EQ(Wait(s, true, true, false, 0, &readable, &writable), 1);
  EXPECT_FALSE(readable);
  EXPECT_TRUE(writable);
  EXPECT_EQ(Wait(s, true, false, false, 20, &readable), 0) << "nothing to read: a time-out";
  ASSERT_TRUE(peer.Send("abc"));
  EXPECT_EQ(Wait(s, true, false, false, 2000, &readable), 1);
  EXPECT_TRUE(readable);
  ws::fd_set none{};
  // With no socket to watch and no time limit this could never return, so it is refused instead of
  // left to block.
  EXPECT_EQ(ws::select(0, &none, nullptr, nullptr, nullptr), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEINVAL);
  ws::closesocket(s);
}

TEST_F(WinsockTest, StreamsMoveBytesAndTellAClosedOrResetPeer) {
  LoopbackPeer peer;
  ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP);
  ws::sockaddr_in to = Loopback(peer.port());
  ASSERT_EQ(ws::connect(s, As(to), sizeof to), 0);
  ASSERT_TRUE(peer.Accept());
  EXPECT_EQ(ws::send(s, "hello", 5, 0), 5);
  EXPECT_EQ(peer.Read(5), "hello");

  ws::u_long on = 1;
  ASSERT_EQ(ws::ioctlsocket(s, ws::FIONBIO, &on), 0);
  char buffer[16];
  // An open connection with nothing to read must give WSAEWOULDBLOCK. A result of 0 is kept for a
  // peer that has closed.
  EXPECT_EQ(ws::recv(s, buffer, sizeof buffer, 0), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEWOULDBLOCK);
  ASSERT_TRUE(peer.Send("ok"));
  // Data crosses even the loopback asynchronously, so the socket is awaited first; a recv straight
  // after the peer's send could still find nothing.
  ASSERT_EQ(Wait(s, true, false, false, 2000), 1);
  EXPECT_EQ(ws::recv(s, buffer, sizeof buffer, 0), 2);
  peer.CloseAccepted(false);
  ASSERT_EQ(Wait(s, true, false, false, 2000), 1);
  EXPECT_EQ(ws::recv(s, buffer, sizeof buffer, 0), 0) << "a graceful close reads as 0 bytes";
  ws::closesocket(s);

  ws::SOCKET second = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
  ASSERT_EQ(ws::connect(second, As(to), sizeof to), 0);
  ASSERT_TRUE(peer.Accept());
  peer.CloseAccepted(true);
  int result = 0;
  // The reset arrives asynchronously; sends fail once it has (and never raise a signal).
  for (int i = 0; i < 100 && result != ws::SOCKET_ERROR; ++i) {
    // Sends may succeed until the reset has arrived, so success here is no failure of the test.
    result = ws::send(second, "x", 1, 0);
    // Waits only after a successful send. A reset makes the socket readable and ends the wait
    // early, and skipping it after a failure leaves the send's error in place for the check below.
    if (result != ws::SOCKET_ERROR) Wait(second, true, false, false, 20);
  }
  EXPECT_EQ(result, ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAECONNRESET);
  ws::closesocket(second);
}

TEST_F(WinsockTest, DatagramsCarryTheirSenderAndALongOneIsCut) {
  ws::SOCKET receiver = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, 0);
  ws::SOCKET sender = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, 0);
  ws::sockaddr_in at = Loopback(UnusedLoopbackPort());
  ASSERT_EQ(ws::bind(receiver, As(at), sizeof at), 0);
  // The sender is bound to a known port too, so that the address recvfrom reports can be compared
  // with it.
  ws::sockaddr_in from = Loopback(UnusedLoopbackPort());
  ASSERT_EQ(ws::bind(sender, As(from), sizeof from), 0);

  EXPECT_EQ(ws::sendto(sender, "datagram", 8, 0, As(at), sizeof at), 8);
  ASSERT_EQ(Wait(receiver, true, false, false, 2000), 1);
  char buffer[4];
  ws::sockaddr_in got{};
  int size = sizeof got;
  // Eight bytes meet a buffer of four. POSIX would cut the datagram and report success, but
  // Winsock reports WSAEMSGSIZE while still delivering the first four bytes and the sender's
  // address.
  EXPECT_EQ(ws::recvfrom(receiver, buffer, sizeof buffer, 0, reinterpret_cast<ws::sockaddr*>(&got), &size), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEMSGSIZE);
  EXPECT_EQ(std::string(buffer, 4), "data");
  EXPECT_EQ(got.sin_port, from.sin_port);
  EXPECT_EQ(got.sin_addr.s_addr, from.sin_addr.s_addr);
  ws::closesocket(sender);
  ws::closesocket(receiver);
}

TEST_F(WinsockTest, BroadcastsNeedThePermission) {
  ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, 0);
  ws::sockaddr_in to = Loopback(UnusedLoopbackPort());
  to.sin_addr.s_addr = ws::inet_addr("127.255.255.255");
  EXPECT_EQ(ws::sendto(s, "x", 1, 0, As(to), sizeof to), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEACCES);
  BOOL on = TRUE;
  ASSERT_EQ(ws::setsockopt(s, ws::SOL_SOCKET, ws::SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on), 0);
  EXPECT_EQ(ws::sendto(s, "x", 1, 0, As(to), sizeof to), 1);
  ws::closesocket(s);
}

TEST_F(WinsockTest, OptionsOutsideTheSocketLevelAreRefused) {
  ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
  // Lingering on with a time of 0 asks for closesocket to reset the connection at once.
  ws::linger abort{1, 0};
  EXPECT_EQ(ws::setsockopt(s, ws::SOL_SOCKET, ws::SO_LINGER, reinterpret_cast<const char*>(&abort), sizeof abort), 0);
  BOOL off = TRUE;
  // POSIX has no SO_DONTLINGER, so the layer must translate it. TRUE turns lingering off.
  EXPECT_EQ(ws::setsockopt(s, ws::SOL_SOCKET, ws::SO_DONTLINGER, reinterpret_cast<const char*>(&off), sizeof off), 0);
  char address[32];
  int size = sizeof address;
  // The IPX level is refused by getsockopt just as an unknown option of the socket level is by
  // setsockopt below, both with WSAENOPROTOOPT.
  EXPECT_EQ(ws::getsockopt(s, ws::NSPROTO_IPX, ws::IPX_ADDRESS, address, &size), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAENOPROTOOPT);
  EXPECT_EQ(ws::setsockopt(s, ws::SOL_SOCKET, 0x7777, reinterpret_cast<const char*>(&off), sizeof off), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAENOPROTOOPT);
  ws::closesocket(s);
}

TEST_F(WinsockTest, DottedAddressesParseOnlyWhenWhole) {
  struct Case {
    const char* text;
    ws::u_long value;
  } cases[] = {
      {"127.0.0.1", 0x0100007Fu}, {"255.255.255.255", 0xFFFFFFFFu}, {"10.0.0.0", 0x0000000Au},
      {"1.2.3", ws::INADDR_NONE},     {"1.2.3.4.5", ws::INADDR_NONE},       {"256.1.1.1", ws::INADDR_NONE},
      {"a.b.c.d", ws::INADDR_NONE},   {"", ws::INADDR_NONE},                {"1.2.3.4 ", ws::INADDR_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(ws::inet_addr(c.text), c.value) << c.text;
  EXPECT_STREQ(ws::inet_ntoa(ws::in_addr{ws::inet_addr("192.168.10.1")}), "192.168.10.1");
}

TEST_F(WinsockTest, HostNamesResolveToTheirAddresses) {
  char name[256];
  ASSERT_EQ(ws::gethostname(name, sizeof name), 0);
  EXPECT_GT(std::strlen(name), 0u);
  char tiny[1];
  // One byte holds only the NUL, and the name was just shown not to be empty, so this can never
  // fit.
  EXPECT_EQ(ws::gethostname(tiny, sizeof tiny), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEFAULT);

  ws::hostent* local = ws::gethostbyname("localhost");
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->h_addrtype, ws::AF_INET);
  EXPECT_EQ(local->h_length, 4);
  ASSERT_NE(local->h_addr_list[0], nullptr);
  ws::u_long first;
  // The list holds raw address bytes in network order, so after the copy they compare directly
  // with what inet_addr returns.
  std::memcpy(&first, local->h_addr_list[0], sizeof first);
  EXPECT_EQ(first, ws::inet_addr("127.0.0.1"));
  // The .invalid domain is reserved and never resolves.
  EXPECT_EQ(ws::gethostbyname("no-such-host.invalid"), nullptr);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAHOST_NOT_FOUND);
}

TEST_F(WinsockTest, TheProtocolListHoldsTcpAndUdpOnly) {
  DWORD size = 0;
  // With a null buffer and size 0 the call fails but stores the size it needs, which the next
  // lines allocate.
  EXPECT_EQ(ws::EnumProtocolsA(nullptr, nullptr, &size), ws::SOCKET_ERROR);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  std::vector<char> buffer(size);
  ASSERT_EQ(ws::EnumProtocolsA(nullptr, buffer.data(), &size), 2);
  const auto* infos = reinterpret_cast<const ws::PROTOCOL_INFOA*>(buffer.data());
  EXPECT_EQ(infos[0].iProtocol, ws::IPPROTO_TCP);
  EXPECT_EQ(infos[0].iSocketType, ws::SOCK_STREAM);
  EXPECT_STREQ(infos[0].lpProtocol, "TCP/IP");
  EXPECT_EQ(infos[1].iProtocol, ws::IPPROTO_UDP);
  // The filter ends with 0. Asking only for protocols that are absent is no error and yields 0
  // entries.
  INT ipx[] = {ws::NSPROTO_IPX, ws::NSPROTO_SPX, 0};
  EXPECT_EQ(ws::EnumProtocolsA(ipx, buffer.data(), &size), 0);
}

TEST(ComputerName, IsTheHostNameInUpperCaseCutToFifteen) {
  char name[MAX_COMPUTERNAME_LENGTH + 1];
  // Goes in as the buffer's size with room for the NUL and comes back as the name's length without
  // it.
  DWORD size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  EXPECT_EQ(size, std::strlen(name));
  EXPECT_LE(size, MAX_COMPUTERNAME_LENGTH);
  for (const char* at = name; *at != '\0'; ++at) {
    EXPECT_FALSE(*at >= 'a' && *at <= 'z') << name;
    // A dot would mean that the domain part of the host name had been kept.
    EXPECT_NE(*at, '.') << name;
  }
  char tiny[1];
  DWORD small = sizeof tiny;
  EXPECT_FALSE(GetComputerNameA(tiny, &small));
  EXPECT_EQ(GetLastError(), ERROR_BUFFER_OVERFLOW);
  // On failure the size returned includes the NUL: a name of 4 letters gives 4 on success and 5
  // here.
  EXPECT_EQ(small, size + 1);
}

}  // namespace
