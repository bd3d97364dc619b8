// Mail logs: small files of desk-mail messages, one entry per message, with up to four logs
// open per process. On failure the calls return 0 and set the file error: 4 when four logs are
// open, 6 for a log number that is not open, 1101 for a short transfer or a damaged log,
// otherwise the system's error code.
#pragma once

#include "platform/base/types.h"

inline constexpr int kMailLogSlots = 4;

// Forgets the open logs and restarts the log numbers (the first log opened gets 1). Returns 1.
VRN_API int InitMailLog();
// Opens the log file `name`, creating it when it does not exist; the log number, or 0.
VRN_API int OpenMailLog(const char* name);
// Closes a log, packing its file when no other process has it open; the log number, or 0
// (the log then stays open).
VRN_API int CloseMailLog(int log);
// The last key issued in a log, or 0.
VRN_API DWORD GetMailLogLastkey(int log);
// A new movable block (unlocked; the caller frees it) holding the message of `key`, or with
// key 0 the first unread one, which is then marked read; its length and key go to the out
// values. 0 when there is none (file error unchanged) or on failure.
VRN_API HGLOBAL ReadMailLog(int log, DWORD key, DWORD* length, DWORD* foundKey);
// Appends a message marked unread; its key (1, 2, 3 ... in order of writing), or 0.
VRN_API DWORD WriteMailLog(int log, const void* data, DWORD length);
// Replaces the message of `key`, bringing it back when it was deleted; the key, or 0.
VRN_API DWORD RewriteMailLog(int log, DWORD key, const void* data, DWORD length);
// Marks the message of `key` deleted; TRUE when the key was found.
VRN_API BOOL DeleteMailLog(int log, DWORD key);
