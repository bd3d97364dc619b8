// The records of a long-time user's data file (10,000 addresses, 50,000 schedule entries, 2,000
// memos), for the benchmarks that build one.
#pragma once

#include <vector>

#include "platform/base/types.h"

inline constexpr DWORD kSchedules = 50000;
inline constexpr DWORD kAddresses = 10000;
inline constexpr DWORD kMemos = 2000;
inline constexpr DWORD kMemoText = 600;
// Serials start above the keys of the records a new file begins with.
inline constexpr DWORD kFirstSerial = 1000;

// A record of the type with the serial as its key: filled with varied text, an address with a
// name and a street.
std::vector<char> Record(int type, DWORD serial);
// Records written as a program writes them: each call opens and releases the type, issues the
// key and stamps the update time. Ends the process when a write fails.
void WriteRecords(int type, DWORD first, DWORD count);
// The whole content above written into the open data file.
void WriteUserContent();
