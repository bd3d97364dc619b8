// Start-up, errors, names and the protocol list of the Winsock layer.
#include "platform/base/winsock.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/base/posix_sockets.h"
#include "platform/base/winsock_table.h"

namespace winsock {

namespace {

constexpr WORD kLowestVersion = MAKEWORD(1, 0);
std::atomic<WORD> HighestVersion{MAKEWORD(1, 1)};

// A version word as a comparable number: major in the high byte.
int VersionValue(WORD version) { return LOBYTE(version) * 256 + HIBYTE(version); }

}  // namespace

WORD SetHighestWinsockVersionForTests(WORD version) { return HighestVersion.exchange(version); }

int WSAStartup(WORD requested, LPWSADATA data) {
  if (data == nullptr) return WSAEFAULT;
  WORD highest = HighestVersion.load();
  // VersionValue puts the major number first because the raw words do not sort by version: 2.0 is
  // 0x0002 and 1.1 is 0x0101, so a plain comparison would place 2.0 below 1.1. As 512 against 257,
  // a request for 2.0 is granted 1.1.
  if (VersionValue(requested) < VersionValue(kLowestVersion)) return WSAVERNOTSUPPORTED;
  WORD granted = VersionValue(requested) < VersionValue(highest) ? requested : highest;
  std::memset(data, 0, sizeof *data);
  data->wVersion = granted;
  data->wHighVersion = highest;
  std::snprintf(data->szDescription, sizeof data->szDescription, "VRN sockets over POSIX");
  std::snprintf(data->szSystemStatus, sizeof data->szSystemStatus, "Running");
  data->iMaxSockets = 1024;
  data->iMaxUdpDg = 65467;
  // Counted only after the checks above, so a refused request leaves no start for WSACleanup to
  // balance.
  winsock_table::Start();
  return 0;
}

int WSACleanup() {
  if (!winsock_table::Cleanup()) return winsock_table::Fail(WSANOTINITIALISED);
  return 0;
}

// Winsock errors share the thread's one last-error slot, so a later SetLastError for something
// else, such as those in EnumProtocolsA, replaces them.
int WSAGetLastError() { return static_cast<int>(GetLastError()); }

void WSASetLastError(int error) { SetLastError(static_cast<DWORD>(error)); }

int __WSAFDIsSet(SOCKET s, fd_set* set) {
  // The second bound keeps the scan inside fd_array when a caller filled in a count above 64; a
  // null set holds nothing.
  for (u_int i = 0; set != nullptr && i < set->fd_count && i < kFdSetSize; ++i)
    if (set->fd_array[i] == s) return 1;
  return 0;
}

int gethostname(char* name, int length) {
  if (!winsock_table::Started()) return winsock_table::Fail(WSANOTINITIALISED);
  char found[256] = {};
  // One byte is held back, so the zero-filled array stays terminated for strlen even when the name
  // fills the rest.
  int result = posix_sockets::HostName(found, sizeof found - 1);
  if (result < 0) return winsock_table::Fail(-result);
  if (name == nullptr || length <= 0 || std::strlen(found) + 1 > static_cast<size_t>(length))
    return winsock_table::Fail(WSAEFAULT);
  std::memcpy(name, found, std::strlen(found) + 1);
  return 0;
}

hostent* gethostbyname(const char* name) {
  // Winsock keeps one block per thread; the next call of the thread replaces it.
  struct Block {
    hostent entry;
    std::string name;
    std::vector<uint32_t> addresses;
    std::vector<char*> pointers;
    char* noAliases[1];
  };
  thread_local Block block;
  if (!winsock_table::Started()) {
    winsock_table::Fail(WSANOTINITIALISED);
    return nullptr;
  }
  if (name == nullptr) {
    winsock_table::Fail(WSAEFAULT);
    return nullptr;
  }
  // The lookup fills locals, and the thread's block changes only once it succeeds, so a failed
  // call leaves the previous result readable.
  std::vector<uint32_t> addresses;
  std::string canonical;
  int result = posix_sockets::ResolveIPv4(name, &addresses, &canonical);
  if (result < 0) {
    winsock_table::Fail(-result);
    return nullptr;
  }
  block.name = canonical;
  block.addresses = addresses;
  block.pointers.clear();
  // The pointers refer to the elements of block.addresses itself, so they are taken after the
  // vector has its final contents, and by reference: the address of a loop copy would dangle. The
  // null added next ends the list.
  for (uint32_t& address : block.addresses) block.pointers.push_back(reinterpret_cast<char*>(&address));
  block.pointers.push_back(nullptr);
  block.noAliases[0] = nullptr;
  block.entry.h_name = block.name.data();
  block.entry.h_aliases = block.noAliases;
  block.entry.h_addrtype = AF_INET;
  block.entry.h_length = 4;
  block.entry.h_addr_list = block.pointers.data();
  return &block.entry;
}

u_long inet_addr(const char* text) {
  if (text == nullptr) return INADDR_NONE;
  u_long parts[4] = {};
  int count = 0;
  const char* at = text;
  while (count < 4) {
    if (*at < '0' || *at > '9') return INADDR_NONE;
    u_long value = 0;
    while (*at >= '0' && *at <= '9') {
      value = value * 10 + static_cast<u_long>(*at - '0');
      // Tested after each digit, so value never exceeds 2559 and a long run of digits cannot
      // overflow.
      if (value > 255) return INADDR_NONE;
      ++at;
    }
    parts[count++] = value;
    if (count < 4) {
      if (*at != '.') return INADDR_NONE;
      ++at;
    }
  }
  if (*at != '\0') return INADDR_NONE;
  // Network order: the first part is the first byte in memory.
  return parts[0] | (parts[1] << 8) | (parts[2] << 16) | (parts[3] << 24);
}

char* inet_ntoa(in_addr address) {
  thread_local char text[16];
  const auto* bytes = reinterpret_cast<const unsigned char*>(&address.s_addr);
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

INT EnumProtocolsA(LPINT protocols, LPVOID buffer, LPDWORD bufferLength) {
  struct Known {
    INT protocol;
    INT type;
    DWORD serviceFlags;
    DWORD messageSize;
    const char* name;
  };
  // What this platform has: the internet family's stream and datagram protocols.
  static constexpr DWORD kGuaranteedDelivery = 0x08, kGuaranteedOrder = 0x10;
  static constexpr DWORD kConnectionless = 0x01, kBroadcast = 0x20, kGracefulClose = 0x400;
  static constexpr Known kKnown[] = {
      {IPPROTO_TCP, SOCK_STREAM, kGuaranteedDelivery | kGuaranteedOrder | kGracefulClose, 0, "TCP/IP"},
      {IPPROTO_UDP, SOCK_DGRAM, kConnectionless | kBroadcast, 65467, "UDP/IP"},
  };
  if (bufferLength == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SOCKET_ERROR;
  }
  std::vector<const Known*> chosen;
  for (const Known& known : kKnown) {
    bool wanted = protocols == nullptr;
    // A list that starts with 0 chooses nothing, and unknown numbers are passed over. Walking the
    // table outside and the list inside keeps a protocol named twice from being listed twice.
    for (const INT* at = protocols; at != nullptr && *at != 0; ++at) wanted = wanted || *at == known.protocol;
    if (wanted) chosen.push_back(&known);
  }
  // The names are stored behind the array, each with its NUL: for both protocols that is two
  // structures plus 7 + 7 bytes.
  DWORD needed = static_cast<DWORD>(chosen.size() * sizeof(PROTOCOL_INFOA));
  for (const Known* known : chosen) needed += static_cast<DWORD>(std::strlen(known->name) + 1);
  // A null buffer counts as too small whatever length is given, so a caller can ask for the size
  // first.
  if (buffer == nullptr || *bufferLength < needed) {
    *bufferLength = needed;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return SOCKET_ERROR;
  }
  auto* infos = static_cast<PROTOCOL_INFOA*>(buffer);
  char* names = static_cast<char*>(buffer) + chosen.size() * sizeof(PROTOCOL_INFOA);
  for (size_t i = 0; i < chosen.size(); ++i) {
    infos[i] = PROTOCOL_INFOA{chosen[i]->serviceFlags, AF_INET, static_cast<INT>(sizeof(sockaddr_in)),
                              static_cast<INT>(sizeof(sockaddr_in)), chosen[i]->type,
                              chosen[i]->protocol, chosen[i]->messageSize, names};
    std::strcpy(names, chosen[i]->name);
    names += std::strlen(chosen[i]->name) + 1;
  }
  return static_cast<INT>(chosen.size());
}

}  // namespace winsock
