// The template pictures of the papers: the blank paper (a postcard's stamp and code boxes, an
// envelope's window) that the editors draw under a layout. Each paper names its picture by a
// template number, which TemplateIdTable turns into a picture id of the template library.
#pragma once

#include <cstdint>

#include "platform/ui/metafile.h"
#include "platform/ui/ui_types.h"

inline constexpr int kTemplateIdCount = 170;
// 0: the paper has no picture.
extern const uint16_t TemplateIdTable[kTemplateIdCount];

// The picture id of a paper's template number; 0 for a number past the table.
int TemplateIdOf(int templateNumber);
// The template library's picture of `id` as an enhanced metafile (the caller deletes it), or 0
// when it has none or its data is refused.
HENHMETAFILE LoadTemplateMetafile(int id);
// The picture id a canvas shows for a paper (0-based indices): the four-card postcard sheets
// show one card; 0 when the paper is not found or has no picture.
int PaperTemplateId(int categoryIndex, int paperIndex);
// Paints the paper's template into `rect` as a canvas background (white, the picture fitted and
// centred 2 pixels inside). `fitted` receives where the picture went, or a rectangle
// of the paper's own proportions when it has none (framed grey). FALSE, with nothing drawn,
// when the paper is not found.
BOOL DrawPaperTemplate(HDC dc, const RECT& rect, int categoryIndex, int paperIndex, RECT* fitted);
// Where the paper's picture would go inside `rect` (2 pixels in, fitted and centred), without
// drawing. FALSE when the paper is not found.
BOOL PaperTemplateRect(const RECT& rect, int categoryIndex, int paperIndex, RECT* fitted);

// `target` becomes the largest rectangle of `source`'s proportions within it; with `centre`
// its corner is half the spare size from 0 (not from the target's corner). Nothing happens
// without `fit` or for a source without width or height.
void FitRectKeepAspect(const RECT& source, RECT* target, bool fit, bool centre);
// Plays the picture into `rect`, first fitted to its proportions when `fit`; 0 plays nothing.
void PlayTemplateMetafile(HDC dc, HENHMETAFILE metafile, RECT* rect, bool fit, bool centre);
// The current paper's picture (GetTemplateIndex) stretched into the rectangle: a white card
// framed in grey.
void DrawTemplateInRect(HDC dc, const RECT& rect);
// The part of `rect` that the current paper's picture takes, its top left kept; unchanged
// when the paper has no picture.
void GetTemplateRect(RECT* rect);
