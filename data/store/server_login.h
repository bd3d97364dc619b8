// Logging in to a group server and out again, with the first synchronisation of the log-in,
// the cancelling of a running server operation, and reading one record from the server.
#pragma once

#include "data/server/login_state.h"
#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Status codes of the log-in.
inline constexpr int kLoginStarted = 201;
inline constexpr int kLoginDone = 200;
inline constexpr int kLoginEnded = 202;
inline constexpr int kLoginAttempt = 1000;
inline constexpr int kLogoutStarted = 301;
inline constexpr int kLogoutDone = 300;
inline constexpr int kLogoutEnded = 302;
inline constexpr int kLogoutRefused = -1000;
inline constexpr int kCancelled = 0x7FFFFFFF;
// The server speaks the previous record layout, which this library cannot convert.
inline constexpr int kPreviousLayoutServer = -1005;

// Logs in: with a context on a thread of its own and one attempt, without one on the caller's
// thread with up to five attempts. Reports 201, then 200 or the error and 202. -1 when
// nothing could start, else the start result.
VRN_API int LoginServer(int timeoutSeconds, const char* user, const char* password, const char* server,
                        ServerStatusCallback callback, void* context);
// Logs out when user, password (when given) and server match the log-in: 301, then 300 or
// 302 (-1000 first for a mismatch). 0 when refused.
VRN_API BOOL LogoutServer(const char* user, const char* password, const char* server, void* context);
// Mode 1: asks a running server operation to stop (or logs out when the log-in has ended);
// other modes: the same, as a thread cannot be ended from outside. Returns 1.
VRN_API int CancelNetworkFunc(uintptr_t thread, int mode);
// One record from the server: a new movable block, or 0 when none came.
VRN_API HGLOBAL ReadServerRecord(int16_t type, const RecKey* key, void* context);
