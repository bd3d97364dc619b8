#include "network/vrnnetdl/server_name.h"

#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

constexpr size_t kTailLength = 8;

}  // namespace

std::string TrimServerName(const std::string& name) {
  size_t tilde = name.rfind('~');
  if (tilde == std::string::npos || name.size() - tilde - 1 != kTailLength) return name;
  return name.substr(0, tilde);
}

std::string ServerNameOf(DWORD serverId) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->serverCount == 0 || prefs->servers == 0) return "";
  SIZE_T bytes = SIZE_T(prefs->serverCount) * sizeof(ServerInf);
  if (GlobalSize(prefs->servers) < bytes) return "";
  const auto* servers = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  if (servers == nullptr) return "";
  std::string name;
  for (uint16_t i = 0; i < prefs->serverCount; ++i) {
    if (servers[i].number == serverId) {
      name.assign(servers[i].name, strnlen(servers[i].name, sizeof servers[i].name));
      break;
    }
  }
  GlobalUnlock(prefs->servers);
  return TrimServerName(name);
}

std::string RegistrationText(DWORD serverKey) {
  return serverKey == 0 ? std::string("ローカル") : ServerNameOf(serverKey);
}
