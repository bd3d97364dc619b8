// The Win32 string functions over the system's NUL-terminated code page 932 texts. Lengths are
// in bytes. A NULL text is tolerated as Win32 does: it has length 0 and sorts before any text;
// copying from or to NULL copies nothing and returns NULL.
#pragma once

#include "platform/base/types.h"

// Length of a text in bytes, without the NUL; 0 for NULL.
VRN_API int lstrlenA(LPCSTR text);
// Copies `source` with its NUL to `destination`; returns `destination`.
VRN_API LPSTR lstrcpyA(LPSTR destination, LPCSTR source);
// Copies at most `size` - 1 bytes of `source` and always NUL-terminates (for `size` of 1 or more);
// a double-byte character that does not fit whole is left out rather than cut in half. Returns
// `destination`; with `size` of 0 nothing is written.
VRN_API LPSTR lstrcpynA(LPSTR destination, LPCSTR source, int size);
// Appends `source` to `destination`; returns `destination`.
VRN_API LPSTR lstrcatA(LPSTR destination, LPCSTR source);
// Compares in the system's text order (text_compare.h), distinguishing case: negative, 0 or
// positive.
VRN_API int lstrcmpA(LPCSTR a, LPCSTR b);
// As lstrcmpA with ASCII letters compared as lower case; 0 exactly when CharUpperA would make
// both texts equal byte for byte.
VRN_API int lstrcmpiA(LPCSTR a, LPCSTR b);

inline int lstrlen(LPCSTR text) { return lstrlenA(text); }
inline LPSTR lstrcpy(LPSTR destination, LPCSTR source) { return lstrcpyA(destination, source); }
inline LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int size) {
  return lstrcpynA(destination, source, size);
}
inline LPSTR lstrcat(LPSTR destination, LPCSTR source) { return lstrcatA(destination, source); }
inline int lstrcmp(LPCSTR a, LPCSTR b) { return lstrcmpA(a, b); }
inline int lstrcmpi(LPCSTR a, LPCSTR b) { return lstrcmpiA(a, b); }
