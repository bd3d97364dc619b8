// Reading one stored address record: the one reader of the address book and its printing, so
// that every text it hands on ends within its field, whatever the file holds.
#pragma once

#include <cstdint>

#include "util/records/address_record.h"

// The key of a key pair as the key tables of the printing library and the list interface hand
// it: the two key words, server word first.
inline RecKey KeyOfPair(const int32_t* pair) { return RecKey{{DWORD(pair[0]), DWORD(pair[1])}}; }

// The stored address record (type 11) of the key, copied whole into `out` with every text
// ending within its field (TerminateAddressTexts); false, with `out` unchanged, when the record
// is gone or shorter than an address record.
VRN_SHARED bool ReadAddressRecord(RecKey key, AddressRecord* out);
