// What a print preview draws on: a context that answers every question as a printer's context
// does (resolution, sheet, printable area) and keeps each finished page for showing instead of
// printing it.
#pragma once

#include "platform/ui/ui_types.h"

// A preview context for the printer of `printer` (a printer's context), in a document already:
// pages are drawn between StartPage and EndPage. 0 when `printer` is not a printer's context.
HDC CreatePreviewDC(HDC printer);
// The last page ended on a preview context, the whole sheet with its unprintable margins,
// scaled smoothly to `width` by `height` pixels, as a new bitmap the caller deletes. 0 before
// the first page, or for a size of no pixels.
HBITMAP CreatePreviewPageBitmap(HDC preview, int width, int height);
