// The transport's table of the server logged in to follows the commands (one log-in, at most
// four connections, log-outs refused while one is in use or by the server), status replies
// reach the caller unchanged, and blocks cross a connection whole or fail cleanly whatever
// the peer does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/net_errors.h"
#include "network/sockclnt/sockclnt.h"
#include "network/tests/scripted_peer.h"
#include "network/tests/transport_fixture.h"
#include "platform/base/global_memory.h"
#include "platform/base/winsock.h"
#include "testsupport/scoped_variables.h"

namespace {

std::string Word(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

int HeadersReceived(const GroupServer& server) {
  int count = 0;
  for (const Received& received : server.Traffic()) count += received.kind == Received::Kind::kHeader ? 1 : 0;
  return count;
}

using TransportTest = TransportFixture;

TEST_F(TransportTest, ADataLogInKeepsItsConnectionForTheCaller) {
  DiscoveredServer record = DataServer();
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn | wire::kKeepConnection, &connection), 0);
  EXPECT_NE(connection, 0u);
  char user[64];
  ASSERT_EQ(Vrnet_CreateSecureKeyClient(user), 0);
  EXPECT_STREQ(user, "taro");
  int error = 0;
  EXPECT_EQ(Vrnet_CloseConnectServer(connection, 0, &error), 0);
}

TEST_F(TransportTest, AMailLogInKeepsNoConnection) {
  DiscoveredServer record = MailServer();
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  EXPECT_EQ(connection, 0u);
}

TEST_F(TransportTest, ASecondLogInIsRefusedBeforeAnythingIsSent) {
  DiscoveredServer record = MailServer();
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  EXPECT_EQ(Connect(record, wire::kLogInAgain, &connection), net_error::kServerConnectionLimit);
  EXPECT_EQ(HeadersReceived(*server), 1);
}

TEST_F(TransportTest, AtMostFourConnectionsAreOpenAndClosingOneTwiceCountsOnce) {
  DiscoveredServer record = DataServer();
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  HANDLE open[4] = {};
  for (HANDLE& each : open) ASSERT_EQ(Connect(record, wire::kDataTransfer, &each), 0);
  EXPECT_EQ(Connect(record, wire::kDataTransfer, &connection), net_error::kConnectionLimit);
  int error = 0;
  EXPECT_EQ(Vrnet_CloseConnectServer(open[0], 0, &error), 0);
  EXPECT_EQ(Vrnet_CloseConnectServer(open[0], 0, &error), 0) << "a closed node has no socket left to close";
  ASSERT_EQ(Connect(record, wire::kDataTransfer, &open[0]), 0) << "its node is used again";
  EXPECT_EQ(Connect(record, wire::kDataTransfer, &connection), net_error::kConnectionLimit)
      << "the second close must not have counted";
}

TEST_F(TransportTest, ALogOutWhileAConnectionIsInUseIsRefusedAndKeepsTheLogIn) {
  DiscoveredServer record = DataServer();
  HANDLE connection = 0, data = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  ASSERT_EQ(Connect(record, wire::kDataTransfer, &data), 0);
  EXPECT_EQ(Connect(record, wire::kLogOut, &connection), net_error::kConnected);
  int error = 0;
  ASSERT_EQ(Vrnet_CloseConnectServer(data, 1, &error), 0);
  EXPECT_EQ(Connect(record, wire::kLogOut, &connection), 0);
  EXPECT_EQ(Connect(record, wire::kDataTransfer, &data), net_error::kNotLoggedIn);
}

TEST_F(TransportTest, ALogOutTheServerRejectsKeepsTheClientLoggedIn) {
  GroupServerOptions options;
  options.fault = ServerFault{ServerFault::Kind::kErrorStatus, ServerFault::Phase::kStatus, 1, 0,
                              net_error::kServerBusyWithClient};
  StartServer(options);
  DiscoveredServer record = DataServer();
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  EXPECT_EQ(Connect(record, wire::kLogOut, &connection), net_error::kServerBusyWithClient);
  char user[64];
  Vrnet_CreateSecureKeyClient(user);
  EXPECT_STREQ(user, "taro");
  EXPECT_EQ(Connect(record, wire::kLogIn, &connection), net_error::kServerConnectionLimit)
      << "the entry is still there";
}

TEST_F(TransportTest, WhileLoggedInOnlyAForcedShutdownEndsTheTransport) {
  DiscoveredServer record = MailServer();
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  int error = 0;
  EXPECT_EQ(Vrnet_ShutdownClient(0, &error), net_error::kConnected);
  EXPECT_EQ(Vrnet_ShutdownClient(2, &error), net_error::kCannotEnd);
  EXPECT_EQ(Vrnet_ShutdownClient(1, &error), 0);
  EXPECT_EQ(Connect(record, wire::kLogIn, &connection), net_error::kInvalidArgument) << "not set up any more";
}

TEST_F(TransportTest, AForcedLogOutDropsOnlyTheClientsSide) {
  DiscoveredServer record = DataServer();
  HANDLE connection = 0;
  EXPECT_EQ(Vrnet_LogoutForce(&record), net_error::kNotLoggedIn);
  ASSERT_EQ(Connect(record, wire::kLogIn, &connection), 0);
  EXPECT_EQ(Vrnet_LogoutForce(&record), 0);
  // The server still holds the log-in and accepts; the client has no entry to attach to.
  EXPECT_EQ(Connect(record, wire::kDataTransfer, &connection), net_error::kNotLoggedIn);
  EXPECT_EQ(connection, 0u);
}

TEST_F(TransportTest, TheServersStatusReachesTheCallerUnchanged) {
  GroupServerOptions options;
  options.users = {{"taro", "secret"}};
  StartServer(options);
  DiscoveredServer record = DataServer();
  HANDLE connection = 0;
  struct Case {
    const char* password;
    int result;
  } cases[] = {{"pw", net_error::kWrongPassword}, {"secret", 0}};
  for (const Case& c : cases) {
    // Passwords travel encoded: the server compares the encoded text.
    char encoded[16] = {};
    for (size_t i = 0; i < std::strlen(c.password); ++i)
      encoded[i] = static_cast<char>(~static_cast<unsigned char>(c.password[i]) & 0x7F);
    EXPECT_EQ(Connect(record, wire::kLogIn, &connection, encoded), c.result) << c.password;
  }
  char user[64];
  Vrnet_CreateSecureKeyClient(user);
  EXPECT_STREQ(user, "taro") << "only the accepted log-in made an entry";
}

// A status the protocol does not define ("log-in done", a progress code, an unknown number) is
// no status: the connection failed.
TEST_F(TransportTest, AStatusOutsideTheProtocolIsAFailure) {
  for (int32_t status : {200, 100, 1000, -9999}) {
    ScriptedPeer peer({{sizeof(wire::ConnectRequestHeader), Word(status)}});
    DiscoveredServer record = Record(peer.port());
    HANDLE connection = 0;
    EXPECT_EQ(Connect(record, wire::kLogIn, &connection), net_error::kResultReceive) << status;
    EXPECT_EQ(connection, 0u);
  }
}

TEST_F(TransportTest, ARegistrationAnswersWithItsSecondWord) {
  struct Case {
    std::string after;
    int result;
  } cases[] = {
      {Word(5) + Word(0), 0},
      {Word(0) + Word(net_error::kUserRegistered), net_error::kUserRegistered},
      {Word(0), net_error::kRegistrationResult},  // the connection closes before the second word
      {Word(0) + Word(200), net_error::kRegistrationResult},  // no result the protocol defines
  };
  for (const Case& c : cases) {
    ScriptedPeer peer({{sizeof(wire::ConnectRequestHeader), Word(0) + c.after}});
    DiscoveredServer record = Record(peer.port());
    HANDLE connection = 0;
    EXPECT_EQ(Connect(record, wire::kRegisterUser, &connection), c.result);
    EXPECT_EQ(connection, 0u);
  }
}

TEST_F(TransportTest, ARefusedConnectionIsAFailureNotAConnection) {
  DiscoveredServer record = Record(1);  // nothing listens on port 1
  HANDLE connection = 0;
  int error = 0;
  EXPECT_EQ(Vrnet_ConnectServer(&record, wire::kRegisterUser, "taro", "pw", "", &error, &connection, 0),
            net_error::kRefused);
  EXPECT_EQ(error, winsock::WSAECONNREFUSED);
  // With the retry flag the attempt is waited for, and still ends as the failure it is.
  EXPECT_EQ(Vrnet_ConnectServer(&record, wire::kRegisterUser, "taro", "pw", "", &error, &connection, 1),
            net_error::kRefused);
}

TEST_F(TransportTest, BlocksCrossWholeAndAreFramedByTheirLength) {
  std::string answer = "a block from the server";
  ScriptedPeer peer({{sizeof(wire::ConnectRequestHeader), Word(0)},
                     {4 + 5 + 4, Word(static_cast<int32_t>(answer.size())) + answer + Word(-1003)}});
  DiscoveredServer record = Record(peer.port());
  HANDLE login = 0, connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn | wire::kKeepConnection, &login), 0) << "needs the log-in entry";
  ASSERT_NE(login, 0u);
  connection = login;
  int error = 0;
  ASSERT_EQ(Vrnet_SendtoServer(connection, "hello", 5, &error, kSendLength | kSendData), 0);
  ASSERT_EQ(Vrnet_SyncServer(connection, "sync", 4, &error), 0);
  HGLOBAL block = 0;
  int size = 0;
  ASSERT_EQ(Vrnet_RecvfromServer(connection, &block, &size, &error), 0);
  ASSERT_EQ(size, static_cast<int>(answer.size()));
  EXPECT_EQ(std::string(static_cast<char*>(GlobalLock(block)), size), answer);
  GlobalUnlock(block);
  GlobalFree(block);
  int reply = 0;
  ASSERT_EQ(Vrnet_GetRecvSizefromServer(connection, &reply, &error), 0);
  EXPECT_EQ(reply, -1003);
  EXPECT_EQ(Vrnet_CloseConnectServer(connection, 1, &error), 0);
  EXPECT_EQ(peer.Received().substr(sizeof(wire::ConnectRequestHeader)), Word(5) + "hello" + "sync");
}

TEST_F(TransportTest, ABadPeerGivesACleanErrorAndNoBlock) {
  // A block of 20 bytes, one every 100 ms: each within the 300 ms time-out, the whole past a
  // deadline of one second.
  std::vector<ScriptedPeer::Step> trickle = {{0, Word(0) + Word(20)}};
  for (int i = 0; i < 20; ++i) trickle.push_back({0, "x", 100});
  struct Case {
    const char* what;
    std::vector<ScriptedPeer::Step> script;
    int result;
    const char* deadlineMs = nullptr;
  } cases[] = {
      {"closes in the middle of a block", {{0, Word(0) + Word(100) + std::string(40, 'x')}}, net_error::kPacketReceive},
      {"trickles a block past its deadline", trickle, net_error::kTimeOut, "1000"},
      {"announces more than any block", {{0, Word(0) + Word(kMaxBlockLength + 1) + "xx", 500}}, net_error::kPacketReceive},
      {"announces a negative length", {{0, Word(0) + Word(-5), 500}}, net_error::kPacketReceive},
      {"answers after the time-out", {{0, Word(0), 900}, {0, Word(4) + "late"}}, net_error::kTimeOut},
  };
  for (const Case& c : cases) {
    std::vector<ScriptedPeer::Step> script = c.script;
    script.insert(script.begin(), ScriptedPeer::Step{sizeof(wire::ConnectRequestHeader), ""});
    ScriptedPeer peer(script);
    DiscoveredServer record = Record(peer.port(), 300);
    HANDLE connection = 0;
    ASSERT_EQ(Connect(record, wire::kLogIn | wire::kKeepConnection, &connection), 0) << c.what;
    HGLOBAL block = 0;
    int size = 0, error = 0;
    ScopedVariables deadline;
    if (c.deadlineMs != nullptr) deadline.Set("VRN_NET_TRANSFER_DEADLINE_MS", c.deadlineMs);
    EXPECT_EQ(Vrnet_RecvfromServer(connection, &block, &size, &error), c.result) << c.what;
    EXPECT_EQ(block, 0u) << c.what;
    EXPECT_EQ(size, 0) << c.what;
    EXPECT_EQ(Vrnet_CloseConnectServer(connection, 0, &error), 0) << c.what;
    Vrnet_LogoutForce(&record);
  }
}

TEST_F(TransportTest, ALyingPeerIsCutOff) {
  ScriptedPeer peer({{sizeof(wire::ConnectRequestHeader), Word(0) + Word(0x7FFFFFF0), 500}});
  DiscoveredServer record = Record(peer.port(), 300);
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn | wire::kKeepConnection, &connection), 0);
  HGLOBAL block = 0;
  int size = 0, error = 0;
  EXPECT_EQ(Vrnet_RecvfromServer(connection, &block, &size, &error), net_error::kPacketReceive);
  EXPECT_EQ(Vrnet_SendtoServer(connection, "x", 1, &error, kSendLength | kSendData), net_error::kInvalidArgument)
      << "the connection was dropped";
}

TEST_F(TransportTest, ASendThatMakesNoProgressTimesOut) {
  // The peer reads the header and then nothing: the client's data fills the socket buffers.
  ScriptedPeer peer({{sizeof(wire::ConnectRequestHeader), Word(0), 800}});
  DiscoveredServer record = Record(peer.port(), 300);
  HANDLE connection = 0;
  ASSERT_EQ(Connect(record, wire::kLogIn | wire::kKeepConnection, &connection), 0);
  std::string lots(64 << 20, 'x');
  int error = 0;
  EXPECT_EQ(Vrnet_SendtoServer(connection, lots.data(), static_cast<int>(lots.size()), &error, kSendData),
            net_error::kTimeOut);
  Vrnet_CloseConnectServer(connection, 0, &error);
}

}  // namespace
