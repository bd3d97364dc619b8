// Opening a data file or exchange file: the container's header, preference lists, large-object
// sections and user-ID section are read at once, while every record type stays packed until a
// record call first uses it. Also the checks against other programs that have the file open,
// and the hand-over of old formats to their converters.
#pragma once

#include "platform/base/types.h"

inline constexpr int32_t kErrorNoPath = 3;
inline constexpr int32_t kErrorSharingConflict = 32;
inline constexpr int32_t kErrorNoDiskSpace = 112;
inline constexpr int32_t kErrorConversion = -2;
inline constexpr int32_t kErrorOtherFormat = -1;

// Opens the container of `path` (without extension, the current extension added) as file kind
// 1 (data file) or 2 (exchange file): registers it among the open files, reads its header and
// lists (the exchange file's preferences go to `prefs` when given), unpacks every stored type
// at once for a backup (".bk4") or archive (".va4") and leaves the others packed, and restores
// the large-object and user-ID working files unless another process of this machine shares
// them. 1, or 0 (file error 3 no path, 32 open in a conflicting program, 112 no disk space,
// -2 an old format not converted, -1 a newer or incompatible format or no data file at all,
// 1101 a damaged header).
int LoadDBFile(const char* path, int kind, void* prefs, HWND progress, int start, int end);

// Frees a container header block with the preference lists of its copy; 0 is ignored.
void FreeHeaderBlock(HGLOBAL block);
// With a path and a kind of 1 or more loads the file first; without one makes sure of a temp
// prefix. Then makes every type available for opening on demand, or opens every type at once
// outside open-on-demand mode or with the keep mark set. 1 or 0.
int OpenTypes(const char* path, int kind, void* prefs, HWND progress, int start, int end);
