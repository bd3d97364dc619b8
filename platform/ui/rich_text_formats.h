// The character and paragraph formats of the rich edit, kept exactly (face bytes, twips) in
// the formats of a Qt text document beside what Qt needs to show them, and converted from and
// to CHARFORMATA and PARAFORMAT. For the layer's own sources.
#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextImageFormat>
#include <string>
#include <vector>

#include "platform/ui/rich_edit.h"

// What a character format holds, as CHARFORMATA states it.
struct CharacterFormat {
  std::string face;  // code page 932
  BYTE charSet = 128;
  BYTE pitchAndFamily = 0;
  LONG height = 200;  // twips
  LONG offset = 0;    // twips, up is positive
  DWORD effects = CFE_AUTOCOLOR;
  COLORREF color = 0;

  bool operator==(const CharacterFormat&) const = default;
};

struct ParagraphFormat {
  LONG startIndent = 0;
  LONG rightIndent = 0;
  LONG offset = 0;
  WORD alignment = PFA_LEFT;
  std::vector<LONG> tabs;  // twips from the left edge, at most MAX_TAB_STOPS

  bool operator==(const ParagraphFormat&) const = default;
};

// The format a new control starts with: the system's proportional Gothic at 10 points.
CharacterFormat DefaultCharacterFormat();

// Largest lengths the formats keep, so that every conversion to pixels stays in range.
inline constexpr LONG kMaxFontHeight = 32760;  // twips (1638 points)
inline constexpr LONG kMaxIndent = 1 << 22;    // twips

// The Qt formats of a format: what Qt shows and the exact values.
QTextCharFormat ToQtFormat(const CharacterFormat& format);
QTextBlockFormat ToQtFormat(const ParagraphFormat& format);
// The format kept in a Qt format; `fallback` for text Qt formatted by itself.
CharacterFormat CharacterFormatOf(const QTextCharFormat& format, const CharacterFormat& fallback);
ParagraphFormat ParagraphFormatOf(const QTextBlockFormat& format);

// The attributes CHARFORMATA's mask names, taken into `format`.
void ApplyCharFormat(const CHARFORMATA& from, CharacterFormat* format);
// Fills a CHARFORMATA from a format with `mask` as its mask.
void FillCharFormat(const CharacterFormat& format, DWORD mask, CHARFORMATA* out);
// The CFM_ bits of the attributes in which two formats agree.
DWORD AgreeingCharMask(const CharacterFormat& a, const CharacterFormat& b);
void ApplyParaFormat(const PARAFORMAT& from, ParagraphFormat* format);
void FillParaFormat(const ParagraphFormat& format, DWORD mask, PARAFORMAT* out);
DWORD AgreeingParaMask(const ParagraphFormat& a, const ParagraphFormat& b);

// Pictures: an image in the text keeps the RTF group it was read from, so that it is written
// back byte for byte (also when the layer cannot draw its kind).
inline constexpr int kPictureSourceProperty = QTextFormat::UserProperty + 40;
QByteArray PictureSourceOf(const QTextImageFormat& format);

// Twips and the pixels of a device with `dpi` dots per inch.
inline double TwipsToPixels(LONG twips, int dpi) { return double(twips) * dpi / 1440.0; }
