// The data library's server calls against the test group server: the packets it writes, laid
// out byte for byte, the log-in's attempts, password and stamp, a log-in whose reply goes wrong,
// the log-out's checks, and a first synchronisation that fails leaving no division of a server
// never synchronised.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/login_state.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "data/store/server_login.h"
#include "data/store/server_sync.h"
#include "testsupport/library_with_server.h"

namespace {

using Kind = ServerFault::Kind;
using Phase = ServerFault::Phase;

int32_t IntAt(const std::string& bytes, size_t at) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// The login name of the main program: the data file's stamp in hex, then the user.
std::string LoginName(const char* user) {
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%08x", static_cast<uint32_t>(GetClientStamp()));
  return stamp + std::string(user);
}

using ServerCallsTest = LibraryWithServer;

TEST_F(ServerCallsTest, TheLogInSendsTheStampedNameAndItsFollowUp) {
  ASSERT_EQ(LogIn("taro", nullptr), (std::vector<int>{201, 1000, 200}));
  std::vector<std::string> headers = ReceivedOf(Received::Kind::kHeader);
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(std::string(headers[0].c_str()), LoginName("taro"));
  EXPECT_EQ(headers[0].substr(64, 64), std::string(64, '\0')) << "no password: an empty encoded one";
  EXPECT_EQ(IntAt(headers[0], 192), 0x102);
  // The follow-up: 0x0201, the login name in 64 bytes, 4; in a block of its length.
  std::vector<std::string> blocks = ReceivedOf(Received::Kind::kBlock);
  ASSERT_EQ(blocks.size(), 1u);
  std::string expected(4 + 68, '\0');
  expected[0] = 68;
  expected[4] = 0x01;
  expected[5] = 0x02;
  std::string name = LoginName("taro");
  expected.replace(6, name.size(), name);
  expected[4 + 66] = 4;
  EXPECT_EQ(blocks[0], expected);
  EXPECT_EQ(GetCurrentServerID(), 1);
}

TEST_F(ServerCallsTest, AnAutomaticLogInTriesFiveTimesAndNoMore) {
  struct Case {
    int refusals;
    std::vector<int> codes;
    size_t headers;
  } cases[] = {
      {4, {201, 1000, 1000, 1000, 1000, 1000, 200}, 5},
      {5, {201, 1000, 1000, 1000, 1000, 1000, -32, 202}, 5},
  };
  for (const Case& c : cases) {
    server->ClearTraffic();
    server->SetFault({Kind::kErrorStatus, Phase::kStatus, 0, 0, -32, c.refusals});
    EXPECT_EQ(LogIn(), c.codes) << c.refusals;
    EXPECT_EQ(ReceivedOf(Received::Kind::kHeader).size(), c.headers) << c.refusals;
    server->SetFault({});
    LogoutServer("taro", "pw", kTestServer, nullptr);
    TakeCodes();
  }
}

TEST_F(ServerCallsTest, ALogOutMustMatchTheLogIn) {
  ASSERT_EQ(LogIn("taro", "pw"), (std::vector<int>{201, 1000, 200}));
  struct Case {
    const char* user;
    const char* password;
    const char* server;
    BOOL result;
    std::vector<int> codes;
  } cases[] = {
      {"taro", "pw", "他のｻｰﾊﾞ", FALSE, {301, -1000, 302}},
      {"jiro", "pw", kTestServer, FALSE, {301, -1000, 302}},
      {"taro", "wrong", kTestServer, FALSE, {301, -1000, 302}},
      // The plain user name matches the stamped login name; no password is no check.
      {"taro", nullptr, kTestServer, TRUE, {301, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogoutServer(c.user, c.password, c.server, nullptr), c.result) << c.user;
    EXPECT_EQ(TakeCodes(), c.codes) << c.user;
  }
  EXPECT_EQ(GetCurrentServerID(), 0);
  EXPECT_EQ(IntAt(ReceivedOf(Received::Kind::kHeader).back(), 192), 0x200);
}

TEST_F(ServerCallsTest, ALogInWhoseReplyGoesWrongEndsLoggedOutAndTheNextOneWorks) {
  struct Case {
    const char* what;
    ServerFault fault;
    int error;
  } cases[] = {
      {"closes in the middle of the reply", {Kind::kCloseMidBlock, Phase::kLoginReply, 0, 0, 0}, -22},
      {"lies about the reply's length", {Kind::kLieAboutLength, Phase::kLoginReply, 0, 0, 0}, -22},
      {"sends the reply past the time-out", {Kind::kSlowAnswer, Phase::kLoginReply, 0, 1500, 0}, -55},
      {"closes in the middle of the user lists", {Kind::kCloseMidBlock, Phase::kLoginReply, 1, 0, 0}, -22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server->SetFault(c.fault);
    EXPECT_EQ(LogIn(), (std::vector<int>{201, 1000, c.error, 202}));
    EXPECT_EQ(GetCurrentServerID(), 0) << "not logged in";
    server->SetFault({});
    EXPECT_EQ(LogIn(), (std::vector<int>{201, 1000, 200})) << "nothing of the failed log-in is left in the way";
    EXPECT_EQ(GetCurrentServerID(), 1);
    EXPECT_TRUE(LogoutServer("taro", "pw", kTestServer, nullptr));
    TakeCodes();
  }
}

TEST_F(ServerCallsTest, AFailedFirstSynchronisationLeavesNoDivisionOfTheServer) {
  server->SetFault({Kind::kCloseMidBlock, Phase::kSyncStream, 1, 0, 0});
  EXPECT_EQ(LogIn(), (std::vector<int>{201, 1000, -22, 202}));
  EXPECT_EQ(GroupDivision(), 0) << "the group came, the stream broke off: the division went again";
  EXPECT_EQ(GetCurrentServerID(), 0) << "logged out again";
  server->SetFault({});
  EXPECT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
  EXPECT_NE(GroupDivision(), 0);
}

TEST_F(ServerCallsTest, WritesAndSynchronisationRequestsAreTheirLayout) {
  ASSERT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
  int division = GroupDivision();
  server->ClearTraffic();
  Bytes record = Schedule(division, "打合せ");
  ASSERT_EQ(WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())), 1);
  EXPECT_EQ(TakeCodes(), (std::vector<int>{601, 600}));
  std::vector<std::string> blocks = ReceivedOf(Received::Kind::kBlock);
  ASSERT_EQ(blocks.size(), 1u);
  const std::string& packet = blocks[0];
  // Length word, then: kind 4, type 1, the record's length, operation 0, update time 0, the
  // server's synchronisation time, the user, the record and a 0.
  ASSERT_EQ(IntAt(packet, 0), static_cast<int32_t>(24 + record.size() + 1));
  EXPECT_EQ(packet.substr(4, 4), std::string("\x04\x00\x01\x00", 4));
  EXPECT_EQ(IntAt(packet, 8), static_cast<int32_t>(record.size()));
  EXPECT_EQ(IntAt(packet, 12), 0);
  EXPECT_EQ(IntAt(packet, 16), 0);
  EXPECT_EQ(IntAt(packet, 24), GetCurrentUserID());
  std::string body = packet.substr(28, record.size());
  EXPECT_EQ(IntAt(body, 0), 0) << "the record goes in the server's numbering: no key yet";
  EXPECT_EQ(IntAt(body, 10), 1) << "its division is the server's number of the group";
  EXPECT_EQ(std::string(body.c_str() + 90), "打合せ");
  EXPECT_EQ(packet.back(), '\0');

  server->ClearTraffic();
  ASSERT_EQ(SyncDBFile(FALSE, nullptr, TRUE), 1);
  EXPECT_EQ(TakeCodes(), (std::vector<int>{101, 100}));
  blocks = ReceivedOf(Received::Kind::kBlock);
  ASSERT_EQ(blocks.size(), 1u);
  const std::string& request = blocks[0];
  // 3, 2 (by time), 8n + 18, now, the merge mode, kind 0, 0, the user, n = 1, then the group's
  // number on the server and its synchronisation time, and 8 zero bytes: 32 + 8n in all.
  ASSERT_EQ(IntAt(request, 0), 32 + 8);
  EXPECT_EQ(request.substr(4, 6), std::string("\x03\x00\x02\x00\x1a\x00", 6));
  EXPECT_NE(IntAt(request, 10), 0);
  EXPECT_EQ(request.substr(14, 6), std::string(6, '\0'));
  EXPECT_EQ(IntAt(request, 20), GetCurrentUserID());
  EXPECT_EQ(IntAt(request, 24), 1);
  EXPECT_EQ(IntAt(request, 28), 1);
  EXPECT_EQ(request.substr(36, 8), std::string(8, '\0'));
}

TEST(PasswordEncoding, EachByteIsItsComplementInSevenBits) {
  char out[8];
  VrnEncode("abc", out);
  EXPECT_EQ(std::string(out, 4), std::string("\x1E\x1D\x1C\0", 4));
  VrnEncode("", out);
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(Encoded(Encoded("Secret9").c_str()), "Secret9") << "twice gives the 7-bit text back";
}

}  // namespace
