#include "network/tests/client_log_folder.h"

#include <cstring>

#include "data/settings/registry_roots.h"
#include "platform/base/registry.h"

void PutClientLogIn(const char* folder) {
  HKEY key = 0;
  if (RegCreateKeyA(HKEY_CURRENT_USER, PrefsRegistryRoot(), &key) != ERROR_SUCCESS) return;
  RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder),
                 static_cast<DWORD>(std::strlen(folder) + 1));
  RegCloseKey(key);
}
