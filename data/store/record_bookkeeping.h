// The small settings that steer the record calls and the dirty flags that tell the main
// program what must be saved. None of these take a lock or touch the file error.
#pragma once

#include "platform/base/types.h"

// Record-read modes.
inline constexpr int16_t kReadWholeRecords = 0;
inline constexpr int16_t kReadMemoStubs = 1;  // a memo whose text is stored apart keeps its stub

// Server skip modes (data of no server is never affected).
inline constexpr int32_t kSkipNone = 0;
inline constexpr int32_t kSilenceAllServers = 1;
inline constexpr int32_t kSkipAllServers = 2;
inline constexpr int32_t kSilenceOtherServers = 3;
inline constexpr int32_t kSkipOtherServers = 4;

// The engine slot of a record type in the open data file, -99 when it is not open or has no
// entry in the open-type table.
VRN_API int16_t GetFileHandle(int16_t type);
// The type's dirty flag; for type 99 or a type without an entry: TRUE when any type is dirty.
VRN_API BOOL GetFileDirty(int16_t type);
// Sets the type's dirty flag; type 99 or a type without an entry sets the flag of every type.
VRN_API void SetFileDirty(int16_t type, BOOL dirty);
// Replaces the record-read mode (kReadWholeRecords or kReadMemoStubs); the previous mode.
VRN_API int16_t SetRecordType(int16_t mode);
// The record-read mode.
VRN_API int16_t GetRecordType();
// Replaces the server skip mode (kSkipNone ... kSkipOtherServers); the previous mode.
VRN_API int32_t SetSeverSkipMode(int32_t mode);
// The server skip mode.
VRN_API int32_t GetSeverSkipMode();
// With `keep` 1, writes and rewrites of local data store the update time and user the record
// brings instead of stamping it anew (for putting records back as they were); the previous mode.
VRN_API int32_t SetKeepStampMode(int32_t keep);
