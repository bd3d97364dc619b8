// Upper and lower case of the system's text. Only the ASCII letters change; a byte of a
// double-byte character is never changed, so a trail byte that looks like a letter keeps its
// value and full-width letters keep their case.
#pragma once

#include "platform/base/types.h"

// Upper-cases a NUL-terminated text in place and returns it. When the pointer's value is below
// 0x10000 it is not a text but a character in its low byte: the upper-case character is returned
// in the same way.
VRN_API LPSTR CharUpperA(LPSTR textOrChar);
// As CharUpperA, to lower case.
VRN_API LPSTR CharLowerA(LPSTR textOrChar);
// Upper-cases `length` bytes in place (NUL bytes included, a double-byte character that the
// length cuts is left as it is); returns `length`, or 0 for NULL.
VRN_API DWORD CharUpperBuffA(LPSTR text, DWORD length);
// As CharUpperBuffA, to lower case.
VRN_API DWORD CharLowerBuffA(LPSTR text, DWORD length);

// The ASCII upper- and lower-case forms of one byte; any other byte is returned unchanged.
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
