// The template pictures of the papers: the blank paper (a postcard's stamp and code boxes, an
// envelope's window) drawn under a layout so that the user sees where the items fall. A
// paper's template number picks a picture id of the template library; number or id without a
// picture draws nothing.
#pragma once

#include "platform/ui/metafile.h"
#include "platform/ui/ui_types.h"

inline constexpr int kTemplateNumbers = 170;

// The picture id of a template number; 0 for none and for numbers outside the table.
int TemplateIdOf(int templateNumber);
// The picture of an id as an enhanced metafile (the caller deletes it), or 0.
HENHMETAFILE LoadTemplateMetafile(int id);
// `target` becomes the largest rectangle of `source`'s proportions within it; with `centre`
// its corner is half the spare size from 0 (not from the target's corner). Nothing happens
// without `fit` or for a source without width or height.
void FitRectKeepAspect(const RECT& source, RECT* target, bool fit, bool centre);
// Plays the picture into `rect`, first fitted to its proportions when `fit`; 0 plays nothing.
void PlayTemplateMetafile(HDC dc, HENHMETAFILE metafile, RECT* rect, bool fit, bool centre);
// The current paper's picture stretched into the rectangle, on grey.
void DrawTemplateInRect(HDC dc, const RECT& rect);
// The part of `rect` that the current paper's picture takes, its top left kept; unchanged
// when the paper has no picture.
void GetTemplateRect(RECT* rect);
