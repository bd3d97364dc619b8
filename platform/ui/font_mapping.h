// The face names of the system's fonts mapped to the fonts installed here (Debian's IPA fonts).
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

// The installed family for a face name in code page 932; a leading "@" (vertical writing) is
// stripped and reported in `vertical`. An unknown or empty face falls back by pitch and family:
// roman faces to Mincho, others to Gothic, proportional unless FIXED_PITCH is asked for.
QString InstalledFamilyOf(const char* face, BYTE pitchAndFamily, bool* vertical);
// The system's Japanese faces that are mapped onto installed fonts, in code page 932, offered
// by the font lists as the system offers them.
const std::vector<std::string>& MappedJapaneseFaces();
// Whether a family came from a font file the program registered (font_resources.h); such a
// face is drawn with its own font rather than mapped.
bool IsRegisteredFontFamily(const QString& family);
