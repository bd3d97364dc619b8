// Small platform and record services of the data library's open, save and record code.
#pragma once

#include "platform/base/types.h"

// The room the working files of a data file of `bytes` need in the temporary folder, in MiB:
// one and a half times its size, or 50 without a data file.
ULONGLONG RequiredTempSpaceMiB(bool haveFile, ULONGLONG bytes);
// 1 when the temporary folder's drive has that room (also when it cannot tell), else 0 with
// file error 112.
int CheckTempDiskSpace(HANDLE dataFile);
// In a client program, reports a failed record write (101) or delete (102) to the user.
void ShowRecordIoError(int type, UINT messageId, int recordNumber, int code);
// The origin byte (offset 9) of records of types 1, 2, 3, 4, 11 and 21: 0x70 kept locally
// while the server was unreachable, 0 once it reached the server.
inline constexpr BYTE kOriginKeptLocally = 0x70;
int SetOriginByte(int type, void* record, BYTE value);
int GetOriginByte(int type, const void* record);
// 1 when a link record's own key and its two ends disagree on local or server numbering.
int CheckLinkPlacement(const void* link);
// Always 1: a save keeps the working files instead of deleting them.
int KeepWorkFilesSwitch();
