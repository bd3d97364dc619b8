// The papers a printer can be asked for by the paper codes of a DEVMODEA (dmPaperSize), with
// their sizes in tenths of a millimetre, portrait.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr short DMPAPER_LETTER = 1;
inline constexpr short DMPAPER_A3 = 8;
inline constexpr short DMPAPER_A4 = 9;
inline constexpr short DMPAPER_A5 = 11;
inline constexpr short DMPAPER_B4 = 12;  // JIS B4
inline constexpr short DMPAPER_B5 = 13;  // JIS B5
inline constexpr short DMPAPER_JAPANESE_POSTCARD = 43;
inline constexpr short DMPAPER_DBL_JAPANESE_POSTCARD = 69;  // return postcard
inline constexpr short DMPAPER_JENV_KAKU2 = 71;
inline constexpr short DMPAPER_JENV_CHOU3 = 73;
inline constexpr short DMPAPER_JENV_CHOU4 = 74;
inline constexpr short DMPAPER_USER = 256;  // the size comes from dmPaperWidth and dmPaperLength

struct PaperSize {
  short code;
  short width;   // 0.1 mm
  short length;  // 0.1 mm
  const char* formName;  // code page 932, as dmFormName carries it
};

// The paper of a code, or null for a code the layer does not know (DMPAPER_USER included).
const PaperSize* FindPaperSize(short code);
// The paper whose form name is `name`, or null.
const PaperSize* FindPaperSizeByName(const char* name);
// Every paper the layer knows, in code order; `count` receives their number.
const PaperSize* PaperSizes(int* count);
