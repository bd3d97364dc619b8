// The transport's set-up: TCP/IP with the host's address, an older socket stack refused,
// IPX/SPX and NetBIOS reported missing through their own failures, and the installed protocols.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/net_errors.h"
#include "network/sockclnt/sockclnt.h"
#include "platform/base/winsock.h"

namespace {

TEST(ClientSetup, EachProtocolSetsUpOrFailsAsTheStackAllows) {
  struct Case {
    int32_t protocol;
    int result;
  } cases[] = {
      {wire::kTcpIp, 0},
      // This platform has no IPX stack to ask for the client's address.
      {wire::kIpxSpx, net_error::kIpxAddress},
      // Nor a NetBIOS LANA.
      {wire::kNetBios, net_error::kLanaInvalid},
      {3, net_error::kNoProtocol},
  };
  for (const Case& c : cases) {
    TransportClientSetup setup{};
    setup.protocol = c.protocol;
    EXPECT_EQ(Vrnet_InitClient(&setup), c.result) << c.protocol;
    if (c.result != 0) continue;
    EXPECT_EQ(winsock::inet_addr(setup.address) != winsock::INADDR_NONE, true) << setup.address;
    int error = 0;
    EXPECT_EQ(Vrnet_ShutdownClient(0, &error), 0);
  }
  // A failed set-up ends the start it made: nothing is left to clean up.
  int error = 0;
  EXPECT_EQ(Vrnet_ShutdownClient(1, &error), net_error::kCannotEnd);
}

TEST(ClientSetup, AStackThatGrantsOnlyVersionOneZeroIsRefused) {
  WORD before = winsock::SetHighestWinsockVersionForTests(MAKEWORD(1, 0));
  TransportClientSetup setup{};
  setup.protocol = wire::kTcpIp;
  EXPECT_EQ(Vrnet_InitClient(&setup), net_error::kWinsockVersion);
  BYTE major = 0, minor = 0;
  EXPECT_EQ(Vrnet_GetWinsockVersion(&major, &minor), 0);
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 0);
  winsock::SetHighestWinsockVersionForTests(before);
  EXPECT_EQ(Vrnet_GetWinsockVersion(&major, &minor), 0);
  EXPECT_EQ(minor, 1);
}

TEST(ClientSetup, OnlyTcpAndUdpAreInstalled) {
  int mask = -1;
  EXPECT_EQ(Vrnet_EnumProtocol(&mask), 0);
  EXPECT_EQ(mask, 1);
}

}  // namespace
