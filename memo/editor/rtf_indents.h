// The first-line and left indents of each paragraph of an RTF text, as the editor lays them
// over its paragraphs after reading RTF in. The RTF is foreign input: it is scanned by its
// tokens (not by its lines), groups that hold no text of the document (font and colour
// tables, pictures, objects, "\*" groups) are passed over, and numbers out of reach are not
// taken.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/types.h"

struct RtfParagraphIndent {
  int paragraph;  // counted from the first paragraph of the text
  LONG startIndent;  // twips: \li + \fi, where the first line starts
  LONG offset;       // twips: -\fi, where the other lines start from there
};

// Indents larger than this many twips (22 inches) are no paragraph's: left as read.
inline constexpr LONG kLargestRtfIndent = 31680;

// One entry for every paragraph of `rtf`, in order.
std::vector<RtfParagraphIndent> ScanRtfIndents(std::string_view rtf);
