#include "platform/base/cp932.h"

#include "platform/base/last_error.h"

UINT GetACP() { return CP_SHIFT_JIS; }

UINT GetOEMCP() { return CP_SHIFT_JIS; }

BOOL IsDBCSLeadByte(BYTE b) { return IsCp932LeadByte(b) ? TRUE : FALSE; }

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE b) {
  if (codePage != CP_SHIFT_JIS && codePage != CP_ACP && codePage != CP_OEMCP &&
      codePage != CP_THREAD_ACP) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  return IsDBCSLeadByte(b);
}

LPSTR CharNextA(LPCSTR current) {
  if (current == nullptr) return nullptr;
  return const_cast<LPSTR>(current + Cp932CharLength(current));
}

LPSTR CharPrevA(LPCSTR start, LPCSTR current) {
  if (start == nullptr || current == nullptr) return nullptr;
  if (current <= start) return const_cast<LPSTR>(start);
  // Only a walk from the start tells a lead byte from a trail byte of the same value.
  const char* p = start;
  for (;;) {
    int length = Cp932CharLength(p);
    if (length == 0 || p + length >= current) return const_cast<LPSTR>(p);
    p += length;
  }
}
