// The test group server as an earlier search would have filed it in the registry, so that a
// client logs in to it by name without searching first.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

inline constexpr char kTestServer[] = "営業部ｻｰﾊﾞ";
inline constexpr DWORD kTestTimeOutMs = 400;

// Files the test server's record in the branch of the data client ("Vrn") or of the mail client
// ("Mail"), with the short time-out and the TCP port on the loopback.
void FileTestServerRecord(const char* branch, uint16_t tcpPort);
