#include "network/netsess/broadcast_addresses.h"

#include <cstring>

#include "data/core/net_errors.h"
#include "network/netsess/client_log.h"
#include "network/netsess/client_state.h"
#include "network/netsess/error_texts.h"
#include "network/netsess/netsess.h"
#include "network/protocol/wire_protocol.h"
#include "platform/base/global_memory.h"
#include "platform/base/registry.h"

namespace {

const char* AddressKey(int protocol) {
  switch (protocol) {
    case wire::kTcpIp: return "\\BroadcastIP";
    case wire::kIpxSpx: return "\\BroadcastNET";
    default: return nullptr;
  }
}

}  // namespace

int ReadBroadcastAddresses(int protocol, std::string* entries, int* count) {
  entries->clear();
  *count = 0;
  const char* name = AddressKey(protocol);
  if (name == nullptr) return net_error::kNoProtocol;
  HKEY key = 0;
  if (RegCreateKeyA(HKEY_CURRENT_USER, ClientKey(name).c_str(), &key) != ERROR_SUCCESS)
    return net_error::kBroadcastAddress;
  DWORD account = 0, size = sizeof account, type = 0;
  int result = 0;
  if (RegQueryValueExA(key, "Account", nullptr, &type, reinterpret_cast<BYTE*>(&account), &size) != ERROR_SUCCESS) {
    account = 0;
    RegSetValueExA(key, "Account", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&account), sizeof account);
  } else if (type != REG_DWORD || size != sizeof account || account > kMaxBroadcastAddresses) {
    result = net_error::kBroadcastAddress;
  } else {
    entries->assign(static_cast<size_t>(account) * kAddressEntrySize, '\0');
    for (DWORD i = 1; i <= account && result == 0; ++i) {
      char* entry = entries->data() + (i - 1) * kAddressEntrySize;
      DWORD length = kAddressEntrySize;
      if (RegQueryValueExA(key, std::to_string(i).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(entry),
                           &length) != ERROR_SUCCESS ||
          type != REG_SZ)
        result = net_error::kBroadcastAddress;
      entry[kAddressEntrySize - 1] = '\0';
    }
    if (result == 0) *count = static_cast<int>(account);
    else entries->clear();
  }
  RegCloseKey(key);
  return result;
}

int Vrnetfile_SetBroadcastAddress(int protocol, const char* addresses, int count) {
  const char* name = AddressKey(protocol);
  if (name == nullptr) return net_error::kNoProtocol;
  ClientLog(kAddressWriteBegins);
  std::string path = ClientKey(name);
  RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
  HKEY key = 0;
  if (RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) {
    ClientLog(kAddressWriteFailed, nullptr, nullptr, net_error::kBroadcastAddress);
    return net_error::kBroadcastAddress;
  }
  DWORD written = 0;
  int wanted = addresses == nullptr || count < 0 ? 0 : (count < kMaxBroadcastAddresses ? count : kMaxBroadcastAddresses);
  for (int i = 0; i < wanted; ++i) {
    const char* entry = addresses + i * kAddressEntrySize;
    std::string text(entry, wire::TextLength(entry, kAddressEntrySize));
    if (RegSetValueExA(key, std::to_string(i + 1).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1)) != ERROR_SUCCESS)
      break;
    ++written;
  }
  bool done = RegSetValueExA(key, "Account", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&written), sizeof written) ==
              ERROR_SUCCESS;
  RegCloseKey(key);
  int result = done && written == static_cast<DWORD>(wanted) ? 0 : net_error::kBroadcastAddress;
  ClientLog(result == 0 ? kAddressWriteDone : kAddressWriteFailed, nullptr, nullptr, result);
  return result;
}

int Vrnetfile_GetBroadcastAddress(int protocol, char** addresses, int* count) {
  if (addresses == nullptr || count == nullptr) return net_error::kInvalidArgument;
  *addresses = nullptr;
  *count = 0;
  if (AddressKey(protocol) == nullptr) return net_error::kNoProtocol;
  ClientLog(kAddressReadBegins);
  std::string entries;
  int found = 0;
  int result = ReadBroadcastAddresses(protocol, &entries, &found);
  if (result == 0 && found > 0) {
    HGLOBAL block = GlobalAlloc(GPTR, entries.size() + 1);
    if (block == 0) {
      result = net_error::kBroadcastAddress;
    } else {
      *addresses = static_cast<char*>(GlobalLock(block));
      std::memcpy(*addresses, entries.data(), entries.size());
      *count = found;
    }
  }
  ClientLog(result == 0 ? kAddressReadDone : kAddressReadFailed, nullptr, nullptr, result);
  return result;
}
