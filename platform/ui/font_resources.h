// Font files a program brings with it: registered for this process only, then used by their
// face names like any installed font (CreateFontIndirect, the font enumeration).
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr DWORD FR_PRIVATE = 0x10;
inline constexpr DWORD FR_NOT_ENUM = 0x20;

// Registers the fonts of a TrueType or OpenType file; returns how many fonts it added, 0 when
// the file is missing or holds no font. Registering a file again adds nothing more and
// answers its count again. Fonts are always private to the process; `flags` is not read.
VRN_API int AddFontResourceExA(LPCSTR path, DWORD flags, void* reserved);
// Removes the fonts of a file registered with AddFontResourceExA; FALSE when it was not.
VRN_API BOOL RemoveFontResourceExA(LPCSTR path, DWORD flags, void* reserved);
// A number that changes whenever a file's fonts are registered or removed: what was looked up
// by face name holds while it stays the same.
VRN_API unsigned FontResourceGeneration();
