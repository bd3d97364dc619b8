// Small helpers shared by the preference records: fixed text fields and list blocks.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "data/core/fixed_field_text.h"
#include "platform/base/types.h"

// Copies a text into a fixed field, cut to the field's size minus one byte.
void SetFixedText(char* field, size_t size, const char* text);

template <size_t N>
void SetFixedText(char (&field)[N], const char* text) {
  SetFixedText(field, N, text);
}

// Copies a text into a fixed field, cut at a character boundary to the size minus one byte.
void PutFieldText(char* field, size_t size, const char* text);
template <size_t N>
void PutFieldText(char (&field)[N], const char* text) {
  PutFieldText(field, N, text);
}

// A new zero-filled movable block holding `count` entries copied from `entries` (null:
// zeros); 0 when count is 0 or memory runs out.
HGLOBAL NewListBlock(const void* entries, size_t count, size_t entrySize);

// Resizes a list block to `count` entries, zero-filling what it gains; a count of 0 frees it.
// True with the new handle in `*block` (0 when freed); false with the block as it was when
// memory runs out.
bool ResizeListBlock(HGLOBAL* block, size_t count, size_t entrySize);
// Frees a list block if there is one. Callers clear the handle field themselves: the fields
// of the packed records may lie at any address.
void FreeListBlock(HGLOBAL block);

// The folder of the data library's own file, without a trailing separator.
std::string LibraryFolder();
