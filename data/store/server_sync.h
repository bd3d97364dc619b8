// Synchronisation with the group server: the request for the records of the current server's
// divisions changed since each division's last synchronisation (or all of them), and the
// answer stream, type by type, stored locally. It runs as the last step of a log-in, on demand
// (SyncDBFile) and as a holiday-only import (ReadServerHoriData).
#pragma once

#include <map>
#include <vector>

#include "data/store/sync_appliers.h"
#include "data/store/sync_error_log.h"
#include "platform/base/types.h"

// One synchronisation's stream on its connection.
struct SyncRun {
  HANDLE connection = 0;
  SyncErrorLog* log = nullptr;
  int kind = kSyncAllData;
  int holidayMode = -1;  // the holiday-only import's mode, -1 otherwise
  int keepAlive = 0;
  int32_t streamTime = 0;  // the server's time of the stream
  // The times the stream moves on, applied only once it has ended well: a stream that breaks
  // off leaves every time as it was, so that nothing is missed at the next synchronisation.
  std::map<int, int32_t> typeTimes;
  std::map<int, int32_t> divisionTimes;
};

enum class SyncStep {
  kMore,     // a type was read; the next one follows
  kSkipped,  // the server skipped a type
  kEnded,    // the end of the stream: the status is the server's final status
  kStopped,  // another data file is open, or a stop was asked for
  kFailed,   // the status is the error
};

// Reads one header of the stream and the blocks it announces, storing the records.
SyncStep ReadSyncData(SyncRun& run, int* status);
// Applies the times of a stream that ended well: the server's synchronisation time, the
// types' server update times and the divisions' synchronisation times.
void FinishSyncStream(const SyncRun& run);

// The request packet of a synchronisation of the current server's divisions.
std::vector<BYTE> MakeSyncRequest(bool full, int kind);

// Starts a synchronisation: 0 when another server operation runs (with a message unless
// `silent`), -1 when memory is short, else the worker's start result. Reports 101, then 100
// or the error, through the login's status callback.
VRN_API int SyncDBFile(BOOL full, void* context, BOOL silent);
// Starts a holiday-only full import: mode 0 replaces the local holiday years, 1 merges.
VRN_API int ReadServerHoriData(int holidayMode, void* context);

// Takes a stop mark and the data file a synchronisation works on; the synchronisation stops
// at its next record when another file is open or the mark is set. The previous mark.
int SetSyncNote(int number);
bool IsSyncStopped();
