// Reading a data file: the preference lists that follow the header, and the unpacking of one
// record type's engine files into working files.
#pragma once

#include "data/store/container_format.h"

// Results of LoadDataFile.
inline constexpr int kTypeUnpackFailed = 0;
inline constexpr int kTypeUnpacked = 1;
// All four sizes are 0: nothing was written and the type stays never opened.
inline constexpr int kTypeNotStored = 2;

// Rebuilds the preference lists of a container whose header block (4,702 bytes) the opener
// has read; with none it is read here from offset 0. The header is first checked against the
// file's length (file error 1101 when it does not add up, and nothing is read). List handles
// from disk are discarded, each stored list becomes a new block, the telephone-type table is
// sized by its count and filled as far as its block goes, an absent list gets count 0, the
// layout version becomes 0x00040000 and the default division goes to the application
// preferences when they are loaded. `position` ends after the last list. Returns the header
// block (unlocked) owning the lists, or 0: lists read so far are freed, and a header read here;
// a header given keeps no handle from disk.
HGLOBAL LoadDataPrefs(HANDLE container, ULONGLONG* position, HGLOBAL header);

// Unpacks one record type of file kind 1 (data file) or 2 (exchange file) from a container
// (or, given INVALID_HANDLE_VALUE, from the current file of that kind, opened read-only) into
// its working engine files, under the type's loading guard. The record file comes last and
// whole, under its name only once every other file is written, so that its presence always
// means a complete type. Working files that exist already are used as they are. On failure
// the files of this type written so far are deleted.
int LoadDataFile(int type, int kind, HANDLE container, const DataFileHeader* header);

// A loader of a section's pieces (the user-ID file's RestoreUserIDFile, the large-object
// store's bitmap-file loader): side or file kind, piece, its size, whether it is the first.
using SectionLoader = int (*)(int which, HGLOBAL block, DWORD bytes, BOOL first);

// Passes `size` bytes at `offset` of a container to a loader in pieces (the larger of
// 3,145,727 bytes and the free physical memory), the first piece flagged, freeing each piece
// after it. 1 when every piece was loaded (nothing to do for size 0), else 0.
int LoadContainerSection(HANDLE container, ULONGLONG offset, ULONGLONG size, SectionLoader loader, int which);
