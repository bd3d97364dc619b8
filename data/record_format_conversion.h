// Records that leave their data file, by desk mail or the record clipboard, converted between
// the file's layout and the exchange layout (exchange_layouts.h), in which divisions,
// categories and telephone types travel as names. A record from another file is foreign input:
// its size and every name in it are checked before anything is read or added.
#pragma once

#include "platform/base/types.h"

// Direction 0: a record of the file (`size` bytes) into the exchange layout; 1: an exchange
// record into the file's layout, every name turned into this file's key and added to its table
// when missing. Exchange mode: the keys of other records of the sending file (repeat master,
// sound file, memo chain and the like) become 0. A new movable block the caller frees, its
// size in `convertedSize`; a type that does not change is copied as it is. 0, with a size of 0
// and the file error set, for another direction, a type that is not a record type, a record
// shorter (or, for holidays and addresses, longer) than its layout, a name without its end,
// a name the file cannot take, or a block that cannot be had.
VRN_API HGLOBAL ConvertRecordFormat(int16_t type, int direction, const void* record, DWORD size,
                                    DWORD* convertedSize);
// The same in clipboard mode: the keys of other records are kept.
VRN_API HGLOBAL ConvertClipboadFormat(int16_t type, int direction, const void* record,
                                      DWORD size, DWORD* convertedSize);
