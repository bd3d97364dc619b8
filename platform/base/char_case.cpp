/*
 * Changes case in place, for NUL-terminated texts and for counted buffers, with the ASCII mapping
 * passed in as a function. Both loops advance by character rather than by byte, which is how they
 * step over trail bytes.
 */
#include "platform/base/char_case.h"

#include "platform/base/cp932.h"

namespace {

// A "pointer" below 0x10000 carries a character, as the Win32 interface has it.
bool IsCharacterValue(LPCSTR p) { return reinterpret_cast<uintptr_t>(p) < 0x10000; }

LPSTR MapCharacterValue(LPSTR p, char (*map)(char)) {
  char c = static_cast<char>(reinterpret_cast<uintptr_t>(p) & 0xFF);
  // The cast through BYTE stops a character such as 0xE0 from being sign-extended into a huge
  // pointer value.
  return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(static_cast<BYTE>(map(c))));
}

DWORD MapBuffer(LPSTR text, DWORD length, char (*map)(char)) {
  if (text == nullptr) return 0;
  for (DWORD i = 0; i < length; ++i) {
    if (IsCp932LeadByte(static_cast<BYTE>(text[i]))) {
      ++i;  // the trail byte stays as it is
    } else {
      text[i] = map(text[i]);
    }
  }
  return length;
}

LPSTR MapText(LPSTR textOrChar, char (*map)(char)) {
  if (IsCharacterValue(textOrChar)) return MapCharacterValue(textOrChar, map);
  // A lead byte is above the ASCII letters, so map leaves it alone and the length read afterwards
  // still fits.
  for (char* p = textOrChar; *p != '\0'; p += Cp932CharLength(p)) *p = map(*p);
  return textOrChar;
}

}  // namespace

LPSTR CharUpperA(LPSTR textOrChar) { return MapText(textOrChar, AsciiUpper); }

LPSTR CharLowerA(LPSTR textOrChar) { return MapText(textOrChar, AsciiLower); }

DWORD CharUpperBuffA(LPSTR text, DWORD length) { return MapBuffer(text, length, AsciiUpper); }

DWORD CharLowerBuffA(LPSTR text, DWORD length) { return MapBuffer(text, length, AsciiLower); }
