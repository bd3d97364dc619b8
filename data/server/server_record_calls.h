// Sending one record change to the group server the program is logged in to: a write packet
// on a connection (the running server-access task's, or one opened for the call), the server's
// two answers, and the key and update time it gave back into the caller's record. Each call
// reports 601, then 600 or its error (-1001 a record that may not go to the server, -1002 a
// packet that cannot be built) through the login's status callback.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Operations of a write packet.
inline constexpr DWORD kServerWrite = 0;
inline constexpr DWORD kServerRewrite = 1;
inline constexpr DWORD kServerDelete = 2;
inline constexpr DWORD kServerLock = 3;
inline constexpr DWORD kServerUnlock = 4;

// The data transfer command of the server's connections.
inline constexpr int kDataTransferCommand = 0x300;

// 1 when the server accepted the record; its key and update time are then in `record`.
// 0 when it refused or could not be reached; the record is unchanged.
int WriteServerRecord(int16_t type, void* record, int length, void* context);
int RewriteServerRecord(int16_t type, void* record, int length, void* context);
// 1 when the server deleted the record of `key`, else 0.
int DeleteServerRecord(int16_t type, const RecKey* key, void* context);
// Locks and unlocks a record on the server (a memo being edited): 1, or 0.
VRN_API int LockServerRecord(int16_t type, void* record, int length, void* context);
VRN_API int UnlockServerRecord(int16_t type, void* record, int length, void* context);

// Whether a record may go to the server: not a holiday's year record, nor a sound file,
// history, picture or joint names, nor a link, whose owner belongs to another server.
bool CanSendRecord(int type, const void* record);

// Opens a data connection to the current server with the login's name and password, trying
// again every 100 ms while the server is busy (-36), at most 500 times: 0 or the error.
int ConnectToCurrentServer(HANDLE* connection);
// Counts one exchange of an operation; every 10th sends the server a 4-byte block holding 6
// so that it knows the client is alive. 0, or the error of that send.
int KeepAliveExchange(HANDLE connection, int* counter);
// Receives the two user lists a server of format 1 or later sends before its answers: a block
// of 4 bytes is the server's status (its first byte, signed, is the result; no lists come),
// else the second list and then the first. 0 with the blocks (the caller frees them), or the
// error.
int ReadUserLists(HANDLE connection, HGLOBAL* firstList, HGLOBAL* secondList);
