// Paths as the system passes them (code page 932, "\" or "/" separators, an optional drive
// letter) turned into native paths on disk (UTF-8, "/"), and back.
#pragma once

#include <string>

// The native path of a system path: converted to UTF-8, every "\" becomes "/", a leading drive
// letter ("C:") is dropped. A backslash is recognised after conversion, so the second byte of a
// double-byte character is never taken for one.
std::string NativePath(const char* systemPath);
// The system form of a native path: code page 932, separators left as "/".
std::string SystemPath(const std::string& nativePath);
// Copies text with its NUL into a caller's buffer of `size` bytes. Returns the length without
// the NUL when it fits, else the size needed including the NUL (the Win32 rule of the path
// functions); nothing is written when it does not fit.
unsigned CopyPathResult(const std::string& text, char* buffer, unsigned size);
