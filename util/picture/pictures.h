// The exports of vrnutl that load, convert, compress and draw pictures held as packed DIBs in
// movable blocks, through the imaging control. Every result is a new block the caller frees;
// the caller's blocks are never changed.
#pragma once

#include "platform/base/types.h"
#include "platform/ui/ui_types.h"

// The picture file at `path` (at least 260 bytes) as a packed DIB. With `ask` 1 the user first
// picks the file, whose path is written into `path`; Cancel gives 0. Camera files ("CAM") are
// rewritten as JPEG files beside them for the load and the JPEG file deleted. Failures are
// shown and give 0.
VRN_API HGLOBAL U_File2Bmp(char* path, int ask);
// The picture file data at `data` (`*length` bytes) as a packed DIB, fitted into the maximums
// keeping its proportions when both are given.
VRN_API HGLOBAL U_mem2Bmp(const BYTE* data, DWORD* length, int maxWidth, int maxHeight);
// The packed DIB as JPEG data in a new block (its length in `*length`), fitted as above.
VRN_API HGLOBAL U_DIB2JPG(HGLOBAL bitmap, DWORD* length, int maxWidth, int maxHeight);
// The packed DIB at 1, 4, 8, 16, 24 or 32 bits per pixel; 0 for other depths or a null block.
VRN_API HGLOBAL U_BitmapConvert(int bits, HGLOBAL bitmap);
// Draws the packed DIB into the rectangle, as large as fits with its proportions, centred.
// `mode` has no effect.
VRN_API void U_RenderDIB(HDC dc, HGLOBAL bitmap, int left, int top, int right, int bottom, int mode);
// The picture of a memo's picture block (which must lie in a movable block) as a packed DIB of
// `bits`, its size limited to the maximums, or fitted into them with `fit` 1; `extra` stretches
// its intensity first. 0, silently, when the block does not qualify.
VRN_API HGLOBAL U_Memo2Bitmap(int maxWidth, int maxHeight, int bits, const BYTE* block, int fit, int extra);
