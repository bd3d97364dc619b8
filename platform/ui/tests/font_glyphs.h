// A glyph of an installed font file as the font itself describes it, for comparing what the
// layer draws with the font's own forms.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

// Where the ink of `character` (UTF-8) lies in its em square at `pixels` per em, in pixels from
// the square's top left corner: the font's vertical form (its `vert` and `vrt2` substitutions,
// placed by its vertical metrics) when `vertical`, else its horizontal one.
RECT FontGlyphBox(const char* fontFile, const std::string& character, int pixels, bool vertical);
