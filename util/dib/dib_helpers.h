// Reading, measuring and painting device-independent bitmaps held as packed DIBs (header,
// colour table, pixel rows) in movable global memory. The main program, the address book, the
// address printing and the memo pad all use these.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/types.h"
#include "platform/ui/dib.h"
#include "platform/ui/ui_types.h"
#include "platform/afx/gdi_classes.h"

// The measuring functions read a locked packed DIB. A first field of 40 means an information
// header; any other value is taken as a core header. They trust the header: check a block
// with DibFitsBlock before following them into it.

// True when the first field is 40: an information header.
bool DibHasInfoHeader(const void* dib);
// The pixels: header size (its first field) + GetDIBColorTableSize past the start.
const BYTE* GetDIBPixels(const void* dib);
// The width: biWidth of an information header, the 16-bit bcWidth of a core header.
LONG GetDIBWidth(const void* dib);
// The height: biHeight of an information header, the 16-bit bcHeight of a core header.
LONG GetDIBHeight(const void* dib);
// GetDIBColorCount entries of 4 bytes after an information header, 3 after a core header.
size_t GetDIBColorTableSize(const void* dib);
// An information header's non-zero colours-used field; otherwise by bits per pixel: 1 -> 2,
// 4 -> 16, 8 -> 256, anything else 0.
DWORD GetDIBColorCount(const void* dib);

// True when the packed DIB at `dib` lies within its `size` bytes: an information or core
// header whose sizes and counts the drawing functions accept, rows stored bottom-up, and the
// colour table and every pixel row inside the block.
bool DibFitsBlock(const void* dib, size_t size);

// Draws the DIB block into `destination` of the context: the `source` rectangle of the DIB
// (null: all of it), through `palette` when one is given. Copies the pixels when both
// rectangles have the same size, else stretches them. The result of the drawing call
// (non-zero when drawn); FALSE for a null block or one whose DIB does not fit it.
BOOL PaintDIB(HDC dc, const RECT* destination, HGLOBAL dib, const RECT* source,
              CPalette* palette);
// Creates a palette with the colours of the DIB's colour table and attaches it to `palette`.
// FALSE for a null block, a DIB without colour table or one that does not fit its block.
BOOL CreateDIBPalette(HGLOBAL dib, CPalette* palette);
// True for a sound information-header DIB in a form that DibFitsBlock refuses but today's
// programs write: a version 4 or 5 header, bit-field pixels, or rows stored top-down.
bool NeedsPlainDibForm(const void* dib, size_t size);
// Such a DIB rewritten with a 40-byte information header and bottom-up rows; bit-field pixels
// become 24-bit colours (any alpha is dropped). Empty when it needs no rewriting or its pixels
// do not fit the `size` bytes.
std::vector<BYTE> PlainDibForm(const void* dib, size_t size);
// Reads a bitmap file ("BM" file header, then the packed DIB) from the current position of an
// open file into a new movable block of the file's length; a DIB that NeedsPlainDibForm comes
// in its plain form, in a block of that form's length. Null when the file is short, not a
// bitmap, or its DIB does not fit the bytes read.
HGLOBAL LoadDIBFromFile(HANDLE file);
