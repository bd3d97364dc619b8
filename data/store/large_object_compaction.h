// Compaction of the bitmap file of the large-object store: the variable parts that still
// belong to records are copied, back to back, into a new file that then takes the old one's
// place in one atomic step, so that a failure at any point leaves the old file in use.
#pragma once

#include "data/store/large_object_format.h"

// Copies the part of every slot with a key and no deleted mark, in slot order, from the
// bitmap file at `bitmapPath` into a new file at `workPath` (fresh head) and renames it over
// the old file. Only then are the slots given their new offsets and cleared of the shrunk
// mark. 1, or 0 with the file error stored, the new file deleted and the old file and every
// slot as they were. A slot whose part lies outside the old file fails it (file error 1101).
int CompactBitmapFile(const char* bitmapPath, const char* workPath, BitmapEntry* slots, DWORD slotCount);
