#include "testsupport/test_server_record.h"

#include <gtest/gtest.h>

#include <string>

#include "data/settings/program_names.h"
#include "platform/base/registry.h"

void FileTestServerRecord(const char* branch, uint16_t tcpPort) {
  char ini[64];
  char product[256];
  GetIniFileKey(ini, product);
  std::string path = std::string("SOFTWARE") + product + "\\Network\\" + branch + "\\Client\\BroadcastRepliedServer\\" +
                     kTestServer;
  HKEY key = 0;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
  DWORD port = tcpPort, timeout = kTestTimeOutMs, address = 0x0100007F;
  RegSetValueExA(key, "ServerName", 0, REG_SZ, reinterpret_cast<const BYTE*>("VRNSRV"), 6);
  RegSetValueExA(key, "Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), 4);
  RegSetValueExA(key, "TimeOut", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&timeout), 4);
  RegSetValueExA(key, "IPaddr", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&address), 4);
  RegCloseKey(key);
}
