// Every message the client writes to the group server is, byte for byte, the layout of the
// protocol: the discovery requests, the request header of every command, data blocks, bare
// length words and synchronisation blocks; and the addresses of the three protocols.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "network/protocol/wire_protocol.h"
#include "network/sockclnt/sockclnt.h"
#include "network/sockclnt/socket_addresses.h"
#include "network/tests/transport_fixture.h"
#include "platform/base/computer_name.h"

namespace {

// Bytes laid out by offset, everything else zero: the expected side of each message.
class Layout {
 public:
  // The size given here is the full message length, and it holds only while each write stays
  // inside it.
  explicit Layout(size_t size) : bytes_(size, '\0') {}
  // Puts in the characters without a NUL, relying on the zero fill to end the field. A text that
  // ran past the end would lengthen the string, because replace clips the part it removes but
  // inserts the whole text.
  Layout& Text(size_t at, const std::string& text) {
    bytes_.replace(at, text.size(), text);
    return *this;
  }
  // Stores the value lowest byte first whatever the host's order: 1500 is 0x05DC and becomes DC 05
  // 00 00. Shifting the unsigned form keeps negative values well defined.
  Layout& Int(size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    return *this;
  }
  Layout& Raw(size_t at, std::initializer_list<int> values) {
    for (int value : values) bytes_[at++] = static_cast<char>(value);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Inverts the low seven bits and clears the top one, so "pw" (70 77) becomes 0F 08. Encoding twice
// gives plain 7-bit text back. A 0x7F in the input would turn into a NUL and end the password
// early where it is passed as a C string.
std::string Encode(const std::string& plain) {
  std::string out = plain;
  for (char& c : out) c = static_cast<char>(~static_cast<unsigned char>(c) & 0x7F);
  return out;
}

std::string ComputerName() {
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Goes in as the buffer's capacity, terminator included.
  DWORD size = sizeof name;
  GetComputerNameA(name, &size);
  return name;
}

// The header a command's connect must send, from the layout: user 0, password 64, command
// string 128, command 192, computer 196, time-out 272, protocol 280, own address 284.
std::string Header(const std::string& user, const std::string& password, const std::string& commandString,
                   int32_t command, int32_t timeout, const char* ownAddress) {
  int a = 0, b = 0, c = 0, d = 0;
  std::sscanf(ownAddress, "%d.%d.%d.%d", &a, &b, &c, &d);
  // The address ends at byte 287; the ten bytes after it, like the gaps between the fields, are
  // expected to be zero.
  return Layout(298)
      .Text(0, user)
      .Text(64, password)
      .Text(128, commandString)
      .Int(192, command)
      .Text(196, ComputerName())
      .Int(272, timeout)
      .Int(280, 1)
      .Raw(284, {a, b, c, d})
      .bytes();
}

// Makes messages with NULs and high bytes readable when a comparison fails. Reading the bytes as
// unsigned char keeps the shift from giving a negative index: 0xC8 yields "C8".
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

using WireBytesTest = TransportFixture;

// Runs a session of twelve connects against both servers, then compares the recorded headers with
// the steps one by one, in the order sent.
TEST_F(WireBytesTest, EveryRequestHeaderIsItsLayout) {
  // The two time-outs differ so that a header shows which server entry its value was taken from.
  DiscoveredServer data = DataServer(1500);
  DiscoveredServer mail = MailServer(2500);
  const std::string pw = Encode("pw"), fresh = Encode("new");
  struct Step {
    DiscoveredServer* server;
    int32_t command;
    std::string commandString;
    int32_t timeout;  // what the header carries: the log-in entry's while logged in
  } steps[] = {
      {&data, 0x900, pw, 1500},    {&data, 0x102, "", 1500},  {&data, 0x300, "", 1500},
      {&data, 0x800, fresh, 1500}, {&data, 0x200, "", 1500},  {&data, 0x402, "", 1500},
      {&data, 0x200, "", 1500},    {&mail, 0x100, "", 2500},  {&mail, 0x500, pw, 2500},
      {&mail, 0x501, pw, 2500},    {&mail, 0x600, "", 2500},  {&mail, 0x700, "", 2500},
  };
  // Follows the password in force. Step 0x800 still goes out under the old one, with the new one
  // as its command string; every later step sends the new one, so the mail steps carry "pw" in
  // their command string alone.
  std::string password = pw;
  for (const Step& step : steps) {
    HANDLE connection = 0;
    int error = 0;
    // An assertion, because a connect that failed could leave its header out and shift the later
    // ones against their steps.
    ASSERT_EQ(Vrnet_ConnectServer(step.server, step.command, "taro", password.c_str(), step.commandString.c_str(),
                                  &error, &connection, 0),
              0)
        << std::hex << step.command;
    // The handle starts at 0 for every step, so a close is made just for a step that handed one
    // out.
    if (connection != 0) Vrnet_CloseConnectServer(connection, 0, &error);
    if (step.command == 0x800) password = fresh;
  }
  std::vector<std::string> headers;
  for (const Received& received : server->Traffic())
    if (received.kind == Received::Kind::kHeader) headers.push_back(received.bytes);
  // Must hold before the loop below, which indexes headers by step.
  ASSERT_EQ(headers.size(), std::size(steps));
  // Starts again from the first password so that the second loop repeats the change made at 0x800.
  password = pw;
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(Hex(headers[i]), Hex(Header("taro", password, steps[i].commandString, steps[i].command,
                                          steps[i].timeout, setup.address)))
        << "command " << std::hex << steps[i].command;
    if (steps[i].command == 0x800) password = fresh;
  }
}

// Sends one packet twice, first with length and data in one call and then split over two, and
// expects the same block both times, followed by the synchronisation block.
TEST_F(WireBytesTest, BlocksLengthWordsAndSynchronisationBlocksAreTheirBytes) {
  DiscoveredServer data = DataServer();
  HANDLE connection = 0;
  int error = 0;
  ASSERT_EQ(Connect(data, wire::kLogIn, &connection), 0);
  ASSERT_EQ(Connect(data, wire::kDataTransfer, &connection), 0);
  const std::string packet = "\x07\x00packet";
  ASSERT_EQ(Vrnet_SendtoServer(connection, packet.data(), static_cast<int>(packet.size()), &error,
                               kSendLength | kSendData),
            0);
  // A length word alone, then its bytes in a call of their own: the server reads one block.
  ASSERT_EQ(Vrnet_SendtoServer(connection, packet.data(), static_cast<int>(packet.size()), &error, kSendLength), 0);
  ASSERT_EQ(Vrnet_SendtoServer(connection, packet.data(), static_cast<int>(packet.size()), &error, kSendData), 0);
  const int32_t keepAlive = 6;
  // The four bytes are expected on the wire as they are, 06 00 00 00, with no length word before
  // them.
  ASSERT_EQ(Vrnet_SyncServer(connection, &keepAlive, sizeof keepAlive, &error), 0);
  Vrnet_CloseConnectServer(connection, 1, &error);
  std::vector<std::string> seen;
  // The traffic may arrive after the calls return, so it is polled up to 200 times, 10 ms apart,
  // about two seconds in all. The list is rebuilt on each try so that messages already seen are
  // not added twice.
  for (int tries = 0; tries < 200 && seen.size() < 3; ++tries) {
    seen.clear();
    for (const Received& received : server->Traffic())
      if (received.kind == Received::Kind::kBlock || received.kind == Received::Kind::kWord)
        seen.push_back(Hex(received.bytes));
    if (seen.size() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The length word counts the packet alone, not its own four bytes.
  std::string block = Layout(4 + packet.size()).Int(0, static_cast<int32_t>(packet.size())).Text(4, packet).bytes();
  // Stops the test before the indexing below if a message is missing, and fails on a surplus one
  // too.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], Hex(block));
  EXPECT_EQ(seen[1], Hex(block));
  EXPECT_EQ(seen[2], Hex(Layout(4).Int(0, 6).bytes()));
}

TEST(WireBytes, DiscoveryRequestsAreTheTextADigitAndANul) {
  for (char digit : {'1', '2', '3', '4', '5', '6'}) {
    wire::DiscoveryTag tag = wire::MakeDiscoveryTag(digit);
    // The NUL is appended as a counted string, since a literal would drop it. Comparing sizeof tag
    // bytes also proves the structure has no padding.
    std::string expected = std::string("Tessavornalium@QuenmarTolvane") + digit + std::string(1, '\0');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&tag), sizeof tag), expected);
  }
}

// An 8-byte field takes at most seven bytes of text and a NUL. The field is reused without
// clearing, so the "ab" case also shows that the rest of the earlier text is zeroed.
TEST(WireBytes, TextFieldsAreCutAtWholeCharactersAndReadToTheirNul) {
  char field[8];
  wire::PutText(field, sizeof field, "abcdefghij");
  EXPECT_EQ(std::string(field, 8), std::string("abcdefg\0", 8));
  wire::PutText(field, sizeof field, "abcdef漢");  // the double-byte character does not fit
  EXPECT_EQ(std::string(field, 8), std::string("abcdef\0\0", 8));
  wire::PutText(field, sizeof field, "ab");
  EXPECT_EQ(std::string(field, 8), std::string("ab\0\0\0\0\0\0", 8));
  EXPECT_EQ(wire::TextLength("abc\0zzzz", 8), 3u);
  // With no NUL in the field the length stops at size minus one, the longest text PutText can
  // store.
  EXPECT_EQ(wire::TextLength("abcdefgh", 8), 7u);
}

TEST(WireBytes, AddressesOfTheThreeProtocols) {
  // The address is passed as it lies in memory on a little-endian machine, 7F 00 00 01, while the
  // port is turned to network order: 4040 is 0x0FC8 and appears as 0F C8.
  SocketAddress in = InternetAddress(0x0100007Fu, 4040);
  EXPECT_EQ(Hex(std::string(reinterpret_cast<const char*>(&in.in), 8)), "02000FC87F000001");
  // A null network gives four zero bytes. Here the port lies low byte first: 4041 is 0x0FC9 and
  // appears as C9 0F.
  SocketAddress ipx = IpxAddress(nullptr, kIpxBroadcastNode, 4041);
  EXPECT_EQ(Hex(std::string(reinterpret_cast<const char*>(&ipx.ipx), 14)), "060000000000FFFFFFFFFFFFC90F");
  const uint8_t network[4] = {0, 0, 0, 10};
  // A null node gives six zero bytes, just as a null network does above.
  SocketAddress ipxNet = IpxAddress(network, nullptr, 5000);
  EXPECT_EQ(Hex(std::string(reinterpret_cast<const char*>(&ipxNet.ipx), 14)), "06000000000A0000000000008813");
  // The name is cut or padded with spaces to 15 bytes, and byte 16 is the low byte of the port:
  // 4040 (0x0FC8) gives C8 and 60 (0x3C) gives '<'.
  struct Case {
    const char* name;
    uint16_t port;
    winsock::u_short type;
    const char* expected;
  } names[] = {
      {"VRN3NSRVR", 4040, winsock::NETBIOS_GROUP_NAME, "VRN3NSRVR      \xC8"},
      {"VRN3MAIL", 4043, winsock::NETBIOS_GROUP_NAME, "VRN3MAIL       \xCB"},
      {"ABCDEFGHIJKLMNOPQRST", 60, winsock::NETBIOS_UNIQUE_NAME, "ABCDEFGHIJKLMNO<"},
  };
  for (const Case& c : names) {
    SocketAddress nb = NetBiosAddress(c.name, c.port, c.type);
    EXPECT_EQ(nb.nb.snb_family, winsock::AF_NETBIOS);
    EXPECT_EQ(nb.nb.snb_type, c.type) << c.name;
    EXPECT_EQ(std::string(nb.nb.snb_name, 16), std::string(c.expected, 16)) << c.name;
  }
}

}  // namespace
