/*
 * Converts identifiers between their braced text and the GUID struct, in both directions. Parsing
 * checks the whole shape first, then reads the five digit groups into wide integers, and fills the
 * caller's struct only once everything has been accepted.
 */
#include "platform/base/guid.h"

#include <cstdio>
#include <cstring>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `digits` hexadecimal digits at `text`; false at anything else.
bool ReadHex(const char* text, int digits, uint64_t* value) {
  uint64_t result = 0;
  for (int i = 0; i < digits; ++i) {
    int digit = HexDigit(text[i]);
    if (digit < 0) return false;
    // Twelve digits, the longest group asked for, make 48 bits, so the result cannot overflow.
    result = result * 16 + uint64_t(digit);
  }
  *value = result;
  return true;
}

}  // namespace

bool ParseGuid(const char* text, GUID* guid) {
  // {8-4-4-4-12}
  if (text == nullptr || std::strlen(text) != 38 || text[0] != '{' || text[37] != '}') return false;
  if (text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-') return false;
  uint64_t data1, data2, data3, clock, node;
  if (!ReadHex(text + 1, 8, &data1) || !ReadHex(text + 10, 4, &data2) || !ReadHex(text + 15, 4, &data3) ||
      !ReadHex(text + 20, 4, &clock) || !ReadHex(text + 25, 12, &node)) {
    return false;
  }
  GUID result;
  result.Data1 = DWORD(data1);
  result.Data2 = WORD(data2);
  result.Data3 = WORD(data3);
  // The last two groups are stored byte by byte, highest first: a fourth group of 80C1 gives
  // Data4[0] = 0x80 and Data4[1] = 0xC1.
  result.Data4[0] = BYTE(clock >> 8);
  result.Data4[1] = BYTE(clock);
  for (int i = 0; i < 6; ++i) result.Data4[2 + i] = BYTE(node >> (8 * (5 - i)));
  *guid = result;
  return true;
}

std::string FormatGuid(REFGUID guid) {
  // 38 characters and the terminating zero take 39 bytes.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(guid.Data1),
                unsigned(guid.Data2), unsigned(guid.Data3), guid.Data4[0], guid.Data4[1], guid.Data4[2],
                guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}
