// Opening record types on demand: every record call brackets its work with OpenDataType and
// ReleaseDataType, which unpack the type from the container on first use (or create it empty),
// open its engine files under the type's cross-process lock and close them again, so that the
// processes of one machine can share one set of working files.
#pragma once

#include "platform/base/types.h"

// The engine's answer while another process has a file exclusively.
inline constexpr SHORT kEngineFileBusy = -213;
inline constexpr int32_t kErrorTypeLockRefused = -209;
inline constexpr int32_t kErrorTypeNotAvailable = -605;
inline constexpr int32_t kErrorEngineNotOpen = -604;

// The lock number of a type: the type for the data file, the type plus 100 for the exchange file.
int16_t TypeLockNumber(int type, int kind);

// Takes the type's cross-process lock (else -209) and opens the logical file, retrying the
// engine's busy answer 600 times at 100 ms; the lock is released again unless the open
// succeeded. The engine code, 0 on success.
SHORT l_tcIfOpen(const char* baseName, SHORT* slot, int kind, int type);
// Closes the logical file and releases the type's lock whatever the result; the engine code.
SHORT l_tcIfClose(SHORT slot, int kind, int type);

// Opens one type's engine files and fills its slot (outside open-on-demand mode or with the
// keep mark set); otherwise only marks the type available. `path` names a named engine-file
// set (kind 0 or below) or one to copy into the working files first. 1 or 0.
int OpenTypeFiles(int type, const char* path, int kind, HWND progress, int start, int end);

// Called first by every record call: unpacks the type when it was never unpacked (creating it
// empty when the container stores it with all sizes 0), then opens its engine files, all
// under the type's cross-process lock. 1, or 0 (file error -209 lock refused, -605 type not
// available in the open file, or the failure of unpacking or opening).
int OpenDataType(int type, int kind);
// Called last by every record call: closes the type, keeping its working files, and keeps the
// file error of the call. 1 or 0.
int ReleaseDataType(int type, int kind);

// Closes one type: with the keep mark set in open-on-demand mode only its engine files;
// otherwise its working files are deleted as well and its slot reset. 1 or 0.
int CloseType(int type, int kind, HWND progress, int start, int end);
// Closes every type of a file kind as CloseType does (`keep` keeps the working files), then
// the large-object and user-ID working files, and records the file as no longer open by this
// program. 1, or 0 when any type could not be closed.
int CloseAllTypes(int kind, BOOL keep, HWND progress, int start, int end);
// CloseAllTypes with the working files kept, for a save of the file, which stays open: its open
// mark stays as it is, so that no other program sees it closed while it is saved.
int CloseAllTypesForSave(int kind);
