// The engine's key descriptions of the stored record types, made from the record-type table,
// for building a type's logical file.
#pragma once

#include "data/core/record_types.h"
#include "data/engine/logical_file_format.h"

// Fills `description` for key `keyNumber` (0 = RecKey, in the type's key order) of a stored
// type: the key's name, duplicates, parts in ascending order, no multiple values. False, with
// `description` untouched, for a type without keys or a key number it does not have.
bool GetTypeKeyDescription(int type, int keyNumber, KeyDescription* description);

// The engine's code for a logical file whose parameters do not fit its record type.
inline constexpr SHORT kErrorTypeDefinitionDamaged = -313;

// Whether the open logical file `slot` (made current) is the record type's own: the type's
// record length and variable-length mark, and its keys in order with the same names,
// duplicates and parts, so that no key part lies outside the type's records.
bool MatchesTypeDefinition(int type, SHORT slot);
