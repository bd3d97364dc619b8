// Sending one record change to the group server the program is logged in to: a write packet
// on a connection (the running server-access task's, or one opened for the call), the server's
// two answers, and the key and update time it gave back into the caller's record.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Operations of a write packet.
inline constexpr DWORD kServerWrite = 0;
inline constexpr DWORD kServerRewrite = 1;
inline constexpr DWORD kServerDelete = 2;

// 1 when the server accepted the record; its key and update time are then in `record`.
// 0 when it refused or could not be reached; the record is unchanged.
int WriteServerRecord(int16_t type, void* record, int length, void* context);
int RewriteServerRecord(int16_t type, void* record, int length, void* context);
// 1 when the server deleted the record of `key`, else 0.
int DeleteServerRecord(int16_t type, const RecKey* key, void* context);
