// CF_METAFILEPICT on the clipboard: the block names a metafile by its handle, which means
// nothing in another process, so the clipboard keeps the picture as bytes (its mapping mode
// and size, then the metafile's own bytes) and makes a metafile of them again for a reader.
#pragma once

#include "platform/ui/ui_types.h"

// The kept form of a METAFILEPICT block; 0 when the block is short or names no metafile.
// The block and its metafile stay the caller's.
HGLOBAL KeepMetafilePicture(HGLOBAL picture);
// A METAFILEPICT block with a new metafile from a kept form; 0 when the form is damaged.
HGLOBAL MakeMetafilePicture(HGLOBAL kept);
// Frees a METAFILEPICT block and the metafile it names.
void FreeMetafilePicture(HGLOBAL picture);
