// Reading RTF into a Qt text document: text in code page 932 (\'xx pairs and raw bytes) and
// other code pages, \u escapes, fonts, sizes, colours, bold, italic, underline, strike-out,
// raised and lowered text, paragraphs with alignment, indents and tab stops, and pictures
// (kept with their RTF for writing back). Destinations it does not know are skipped. For the
// layer's own sources.
//
// RTF is foreign input: a document nested deeper than kMaxRtfDepth, a number outside 32 bits,
// a control word longer than 32 letters, a \' without two hex digits, a picture with an odd
// number of hex digits, too much picture data or a \bin longer than what follows is damaged,
// and nothing of it is read. A document cut off before its closing braces is read as far as
// it goes.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/rich_text_formats.h"

class QTextDocument;

inline constexpr int kMaxRtfDepth = 200;

// Whether data is RTF: it begins with "{\rtf" (after white space).
bool LooksLikeRtf(std::string_view data);
// Reads a document into `document`, which must be empty; text without a font or size of its
// own takes `defaults`. False with the reason in `error` (and the document left empty) when
// the RTF is damaged.
bool ReadRtf(std::string_view rtf, const CharacterFormat& defaults, QTextDocument* document, std::string* error);
