#include "testsupport/client_log_folder.h"

#include <cstring>
#include <string>

#include "data/settings/program_names.h"
#include "platform/base/registry.h"

void PutClientLogIn(const char* folder) {
  char ini[64];
  char product[256];
  GetIniFileKey(ini, product);
  HKEY key = 0;
  if (RegCreateKeyA(HKEY_CURRENT_USER, (std::string("SOFTWARE") + product).c_str(), &key) != ERROR_SUCCESS) return;
  RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder),
                 static_cast<DWORD>(std::strlen(folder) + 1));
  RegCloseKey(key);
}
