// Key values built from records: the encoded parts of a key definition, concatenated, at most
// 128 bytes. The encodings make an unsigned byte-wise comparison order values as their
// sources, part by part.
#pragma once

#include <vector>

#include "data/engine/logical_file_format.h"

// Sortable encodings of little-endian record fields, most significant byte first: integers
// with the sign bit inverted; a double with every bit inverted when negative, else with the
// sign bit set. The decoders turn an encoded part back into the little-endian value.
void KeyEncodeInt16(BYTE* destination, const BYTE* source);
void KeyDecodeInt16(BYTE* destination, const BYTE* source);
void KeyEncodeInt32(BYTE* destination, const BYTE* source);
void KeyDecodeInt32(BYTE* destination, const BYTE* source);
void KeyEncodeDouble(BYTE* destination, const BYTE* source);
void KeyDecodeDouble(BYTE* destination, const BYTE* source);
// Reverse the bytes of a 16-bit or 32-bit value.
void IsamSwap16(BYTE* destination, const BYTE* source);
void IsamSwap32(BYTE* destination, const BYTE* source);

// Unsigned byte-wise comparison; at equal common bytes the shorter key sorts first.
int IsamCompareKeys(const BYTE* a, int aLength, const BYTE* b, int bLength);

// The key value of element `element` of `record` (`recordLength` bytes) into `out` (128
// bytes); returns its length, 0 when the record has no such value. With `nullCheck` a part
// that is null (all zero once encoded; never a raw part of type 1) makes the key absent.
int IsamBuildKey(const BYTE* record, DWORD recordLength, const KeyDefinition& key, int element,
                 bool nullCheck, BYTE* out);
// A range bound from a record-shaped buffer: start bounds carry 0x00 filler, end bounds 0xFF.
int IsamBuildBoundKey(const BYTE* record, const KeyDefinition& key, bool end, BYTE* out);
// Elements of a key: the part count of a multi-value key, else 1.
int KeyElements(const KeyDefinition& key);
// Leading record bytes that hold every part of the key.
DWORD KeyBytesNeeded(const KeyDefinition& key);
// Leading record bytes that hold every key in use; the record length when none is.
DWORD KeyBytesNeeded(const std::vector<KeyDefinition>& keys, DWORD recordLength);
