// The desktop's list of recently used documents (the freedesktop recently-used.xbel), which
// file choosers and launchers of the session offer.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

inline constexpr UINT SHARD_PATHA = 0x00000002;

// Adds a document, named by a path in code page 932 (SHARD_PATHA), to the recent documents, or
// moves it to the end as the most recent one. The list is changed only when it reads as a
// whole as such a list: a damaged or foreign file is left as it is. Other flags, and a null
// path, change nothing.
VRN_API void SHAddToRecentDocs(UINT flags, const void* path);

// The file that holds the recent documents: recently-used.xbel in $XDG_DATA_HOME, else in
// ~/.local/share (native path).
std::string RecentDocumentsFile();
