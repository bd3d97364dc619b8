// Types this process has compacted into a container, each by the sizes and fingerprint of its
// four stored blocks as written. A full save may copy an untouched type whose stored blocks are
// exactly such bytes instead of unpacking and compacting it, since compacting them again would
// change nothing. The file does not record whether a type is compact: this is what the process
// saw itself, kept until the library ends.
#pragma once

#include <cstdint>

#include "data/store/container_format.h"

// Notes the blocks just written for the type at data-type index `index` by a compaction.
void NoteCompactType(int index, const TypeBlockSizes& sizes, uint64_t fingerprint);

// Whether the blocks of the type at `index` in the container `file` (its header checked
// against its length) are bytes noted for that type. Nothing stored, a damaged header or a
// failed read answer false.
bool StoredTypeIsCompact(HANDLE file, const DataFileHeader& header, int index);

// Forgets every note.
void ForgetCompactTypes();
