#include "network/netsess/server_records.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/net_errors.h"
#include "network/netsess/client_state.h"
#include "platform/base/cp932.h"
#include "platform/base/registry.h"

namespace {

constexpr DWORD kServerNameSize = 64;
constexpr DWORD kNetworkTextSize = 9;
constexpr DWORD kNodeTextSize = 13;

// Holds an open key and closes it.
class Key {
 public:
  ~Key() {
    if (key_ != 0) RegCloseKey(key_);
  }
  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = 0;
};

std::string RecordKey(const char* branch, const char* displayName) {
  return ClientKey(std::string("\\") + branch + "\\" + displayName);
}

bool SetDword(HKEY key, const char* name, DWORD value) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}

bool SetText(HKEY key, const char* name, const std::string& text) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                        static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

bool GetDword(HKEY key, const char* name, DWORD* value) {
  DWORD size = sizeof *value, type = 0;
  return RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
         type == REG_DWORD && size == sizeof *value;
}

// A text value of at most `size` bytes with its NUL.
bool GetText(HKEY key, const char* name, char* text, DWORD size) {
  DWORD got = size, type = 0;
  std::memset(text, 0, size);
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &got) != ERROR_SUCCESS ||
      type != REG_SZ)
    return false;
  text[size - 1] = '\0';
  return true;
}

std::string Hex(const uint8_t* bytes, int count) {
  std::string text;
  char pair[3];
  for (int i = 0; i < count; ++i) {
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    text += pair;
  }
  return text;
}

uint8_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  return 0;
}

void FromHex(const char* text, uint8_t* bytes, int count) {
  size_t length = std::strlen(text);
  for (int i = 0; i < count; ++i) {
    char high = static_cast<size_t>(2 * i) < length ? text[2 * i] : '0';
    char low = static_cast<size_t>(2 * i + 1) < length ? text[2 * i + 1] : '0';
    bytes[i] = static_cast<uint8_t>(HexDigit(high) << 4 | HexDigit(low));
  }
}

}  // namespace

bool IsServerKeyName(const char* displayName) {
  if (displayName == nullptr || displayName[0] == '\0' || std::strlen(displayName) >= kServerNameSize) return false;
  for (const char* at = displayName; *at != '\0';) {
    int length = Cp932CharLength(at);
    if (length == 1 && *at == '\\') return false;
    at += length;
  }
  return true;
}

int SaveServerRecord(const char* branch, const DiscoveredServer& server) {
  const wire::DiscoveryReply& reply = server.reply;
  char display[kServerNameSize] = {};
  std::memcpy(display, reply.displayName, wire::TextLength(reply.displayName, sizeof reply.displayName));
  if (!IsServerKeyName(display)) return net_error::kRegistryCreateKey;
  Key key;
  if (RegCreateKeyA(HKEY_CURRENT_USER, RecordKey(branch, display).c_str(), key.out()) != ERROR_SUCCESS)
    return net_error::kRegistryCreateKey;
  // The name is stored without its NUL.
  std::string name(reply.serverName, wire::TextLength(reply.serverName, sizeof reply.serverName));
  bool written = SetText(key.get(), "ServerName", name) && SetDword(key.get(), "Port", reply.connectionPort) &&
                 SetDword(key.get(), "TimeOut", server.timeout);
  if (written && Client().protocol == wire::kTcpIp) {
    DWORD address;
    std::memcpy(&address, reply.ipAddress, sizeof address);
    written = SetDword(key.get(), "IPaddr", address);
  } else if (written && Client().protocol == wire::kIpxSpx) {
    written = SetText(key.get(), "Netaddr", Hex(reply.ipxNetwork, 4)) &&
              SetText(key.get(), "Nodeaddr", Hex(reply.ipxNode, 6));
  }
  return written ? 0 : net_error::kRegistryRead;
}

int LoadServerRecord(const char* branch, const char* displayName, DiscoveredServer* server) {
  std::memset(server, 0, sizeof *server);
  if (!IsServerKeyName(displayName)) return net_error::kRegistryOpenKey;
  Key key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, RecordKey(branch, displayName).c_str(), 0, KEY_READ, key.out()) !=
      ERROR_SUCCESS)
    return net_error::kRegistryOpenKey;
  wire::DiscoveryReply& reply = server->reply;
  DWORD port = 0, timeout = 0;
  if (!GetText(key.get(), "ServerName", reply.serverName, sizeof reply.serverName) ||
      !GetDword(key.get(), "Port", &port) || !GetDword(key.get(), "TimeOut", &timeout))
    return net_error::kRegistryRead;
  reply.connectionPort = static_cast<uint16_t>(port);
  server->timeout = timeout;
  if (Client().protocol == wire::kTcpIp) {
    DWORD address = 0;
    if (!GetDword(key.get(), "IPaddr", &address)) return net_error::kRegistryRead;
    std::memcpy(reply.ipAddress, &address, sizeof address);
  } else if (Client().protocol == wire::kIpxSpx) {
    char network[kNetworkTextSize], node[kNodeTextSize];
    if (!GetText(key.get(), "Netaddr", network, sizeof network) || !GetText(key.get(), "Nodeaddr", node, sizeof node))
      return net_error::kRegistryRead;
    FromHex(network, reply.ipxNetwork, 4);
    FromHex(node, reply.ipxNode, 6);
  }
  wire::PutText(reply.displayName, sizeof reply.displayName, displayName);
  return 0;
}
