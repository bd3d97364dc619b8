// Opening documents and links with the desktop's opener (xdg-open), as the shell's default
// action does. The target travels to the opener as one argument of its own, never through a
// shell; only existing regular files that are not programs, and http, https and mailto links
// (of one plain address, platform/base/mail_address.h), are opened.
#pragma once

#include <string>

#include "platform/base/types.h"

inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_NOASSOC = 31;

// Opens `file` (a path or a link, code page 932) with the verb null or "open"; `parameters`
// must be empty. Returns a value above 32 when the opener was started, else SE_ERR_FNF (no
// such file), SE_ERR_PNF (no such folder), SE_ERR_ACCESSDENIED (a program, a desktop entry,
// or a link of another kind) or SE_ERR_NOASSOC (another verb, parameters, or no opener).
// A relative path is taken from `directory`, else from the current folder. The show state is
// not used.
VRN_API HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                LPCSTR directory, int show);

// Whether ShellExecuteA hands the link (code page 932) to the opener: an http, https or mailto
// link as above. A program's own scheme, such as a map program's, is not opened.
VRN_API bool IsOpenableLink(LPCSTR link);

// The opener program (native path or a name found on PATH); tests put a stand-in in its place.
// Returns the one it replaces.
std::string SetDesktopOpener(const std::string& program);
