// Writing a Qt text document (or a part of it) as RTF, as the rich edit stores memos: a font
// table with the faces in code page 932, a colour table, every paragraph with its alignment,
// indents and tab stops, every run with its full character format, Japanese text as \'xx
// pairs, characters outside code page 932 as \u escapes, and pictures as the RTF groups they
// were read from. For the layer's own sources.
#pragma once

#include <string>

#include "platform/ui/rich_text_formats.h"

class QTextDocument;

// The RTF of the document's positions from `from` to `to`; text without formats of its own
// is written in `defaults`. Without `pictures` the pictures are left out.
std::string WriteRtf(const QTextDocument& document, int from, int to, const CharacterFormat& defaults,
                     bool pictures = true);
