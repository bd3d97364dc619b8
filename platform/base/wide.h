// Conversion between the system's multibyte text and UTF-16, with the Win32 buffer rules:
// a source length of -1 means a NUL-terminated source whose NUL is converted and counted too;
// an output size of 0 asks for the size needed and writes nothing; an output too small fails
// with ERROR_INSUFFICIENT_BUFFER. Code pages: 932 (also as CP_ACP, CP_OEMCP, CP_THREAD_ACP)
// and CP_UTF8.
#pragma once

#include "platform/base/cp932.h"
#include "platform/base/types.h"

using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;

inline constexpr DWORD MB_PRECOMPOSED = 0x01;
inline constexpr DWORD MB_COMPOSITE = 0x02;
inline constexpr DWORD MB_USEGLYPHCHARS = 0x04;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;
inline constexpr DWORD WC_COMPOSITECHECK = 0x200;
inline constexpr DWORD WC_DISCARDNS = 0x10;
inline constexpr DWORD WC_SEPCHARS = 0x20;
inline constexpr DWORD WC_DEFAULTCHAR = 0x40;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

// Multibyte text to UTF-16; returns the number of UTF-16 units written (or needed), 0 on
// failure. A byte sequence that is not a character becomes U+FFFD (a lead byte with an unfit
// second byte is one such sequence and the second byte is read again on its own); with
// MB_ERR_INVALID_CHARS the call fails with ERROR_NO_UNICODE_TRANSLATION instead.
VRN_API int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                                LPWSTR out, int outSize);
// UTF-16 text to multibyte; returns the number of bytes written (or needed), 0 on failure.
// For code page 932 a character it cannot hold becomes `defaultChar` (one or two bytes; "?" when
// NULL) and sets *usedDefault; there is no best-fit mapping. For CP_UTF8 `defaultChar` and
// `usedDefault` must be NULL, and an unpaired surrogate becomes U+FFFD, or with
// WC_ERR_INVALID_CHARS fails with ERROR_NO_UNICODE_TRANSLATION.
VRN_API int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                                LPSTR out, int outSize, LPCSTR defaultChar, LPBOOL usedDefault);
