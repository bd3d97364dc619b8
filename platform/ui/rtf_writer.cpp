/*
 * Writes a range of a Qt text document as an RTF string in two passes. Collect first copies the
 * range into plain paragraphs and runs, with formats resolved against the defaults. WriteRtf then
 * gathers the fonts and colours of those runs, because the RTF tables stand ahead of the body that
 * refers to them by number, and finally writes the header and the paragraphs. Both passes share
 * the font and colour maps, so a format must be noted in the first before the second can name it.
 */
#include "platform/ui/rtf_writer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/base/cp932_unicode.h"

namespace {

// A non-empty picture is what marks a picture run; its text and format then stay unset and must
// not be used.
struct Run {
  QString text;
  CharacterFormat format;
  QByteArray picture;  // the RTF group of a picture, when the run is one
};

struct Paragraph {
  ParagraphFormat format;
  CharacterFormat endFormat;  // what an empty paragraph is written in
  std::vector<Run> runs;
};

using FontKey = std::tuple<std::string, BYTE, BYTE>;

// Size, effects and colour are left out, so runs that differ only in these share one font table
// entry.
FontKey KeyOf(const CharacterFormat& f) { return {f.face, f.charSet, f.pitchAndFamily}; }

void AppendHexByte(std::string& out, unsigned char b) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

// Bytes of a face name or other code page 932 text in a destination.
void AppendBytes(std::string& out, const std::string& bytes) {
  for (unsigned char b : bytes) {
    // The second byte of a double-byte character can itself be a backslash or brace: the bytes 95
    // 5C come out as \'95 followed by an escaped backslash.
    if (b == '\\' || b == '{' || b == '}') {
      out += '\\';
      out += char(b);
    } else if (b >= 0x80 || b < 0x20) {
      AppendHexByte(out, b);
    } else {
      out += char(b);
    }
  }
}

void AppendText(std::string& out, const QString& text) {
  for (QChar c : text) {
    char16_t u = c.unicode();
    switch (u) {
      case '\\': out += "\\\\"; continue;
      case '{': out += "\\{"; continue;
      case '}': out += "\\}"; continue;
      case '\t': out += "\\tab "; continue;
      case 0x2028: out += "\\line "; continue;
      case 0x00A0: out += "\\~"; continue;
      default: break;
    }
    // Other control characters are dropped; tab has to be handled above, or it would be lost here.
    if (u < 0x20) continue;
    if (u < 0x80) {
      out += char(u);
      continue;
    }
    uint16_t code = c.isSurrogate() ? kNoCp932 : UnicodeToCp932(u);
    if (code == kNoCp932) {
      // \uc1: one "?" stands for the character where \u is not understood.
      out += "\\u" + std::to_string(int(int16_t(u))) + "?";
    } else {
      // Lead byte first, both in hex: code 0x82A0 gives \'82\'a0, while a single-byte code such as
      // 0xB1 gives just \'b1.
      if (code > 0xFF) AppendHexByte(out, static_cast<unsigned char>(code >> 8));
      AppendHexByte(out, static_cast<unsigned char>(code & 0xFF));
    }
  }
}

const char* FamilyWord(BYTE pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case 0x10: return "\\froman";
    case 0x20: return "\\fswiss";
    case 0x30: return "\\fmodern";
    case 0x40: return "\\fscript";
    case 0x50: return "\\fdecor";
    default: return "\\fnil";
  }
}

std::vector<Paragraph> Collect(const QTextDocument& document, int from, int to, const CharacterFormat& defaults) {
  std::vector<Paragraph> paragraphs;
  QTextBlock first = document.findBlock(from);
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    int start = block.position();
    // The first block is exempt, so an empty range still yields one paragraph with its formats.
    if (block != first && start >= to) break;
    Paragraph paragraph;
    paragraph.format = ParagraphFormatOf(block.blockFormat());
    paragraph.endFormat = CharacterFormatOf(block.charFormat(), defaults);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      // Clips the fragment to the range: with from 5 and to 8, a fragment at 3 of length 4 gives a
      // = 5 and b = 7, the two characters from its offset 2.
      int a = std::max(from, fragment.position());
      int b = std::min(to, fragment.position() + fragment.length());
      if (a >= b) continue;
      QTextCharFormat qt = fragment.charFormat();
      QString text = fragment.text().mid(a - fragment.position(), b - a);
      if (qt.isImageFormat()) {
        QByteArray source = PictureSourceOf(qt.toImageFormat());
        // Qt joins neighbouring equal images into one fragment with one placeholder character
        // each, so every character stands for a picture. Images without RTF source are left out.
        for (qsizetype i = 0; i < text.size(); ++i) {
          if (!source.isEmpty()) paragraph.runs.push_back({QString(), CharacterFormat{}, source});
        }
        continue;
      }
      paragraph.runs.push_back({text, CharacterFormatOf(qt, defaults), QByteArray()});
    }
    paragraphs.push_back(std::move(paragraph));
    int separator = start + block.length() - 1;
    if (separator >= to || !block.next().isValid()) break;
  }
  return paragraphs;
}

}  // namespace

std::string WriteRtf(const QTextDocument& document, int from, int to, const CharacterFormat& defaults,
                     bool pictures) {
  std::vector<Paragraph> paragraphs = Collect(document, from, to, defaults);
  std::map<FontKey, int> fonts;
  std::vector<CharacterFormat> fontOrder;
  std::map<COLORREF, int> colors;
  std::vector<COLORREF> colorOrder;
  auto note = [&](const CharacterFormat& f) {
    // emplace does nothing for a known key, so the map's number and the place in fontOrder stay in
    // step.
    if (fonts.emplace(KeyOf(f), int(fontOrder.size())).second) fontOrder.push_back(f);
    // Colours count from 1, since entry 0 is the automatic colour, written as the lone semicolon
    // that opens the table.
    if (!(f.effects & CFE_AUTOCOLOR) && colors.emplace(f.color, int(colorOrder.size()) + 1).second) {
      colorOrder.push_back(f.color);
    }
  };
  // Noted first so that the default font becomes \f0, which \deff0 in the header names.
  note(defaults);
  for (const Paragraph& p : paragraphs) {
    note(p.endFormat);
    for (const Run& r : p.runs) {
      if (r.picture.isEmpty()) note(r.format);
    }
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041{\\fonttbl";
  for (size_t i = 0; i < fontOrder.size(); ++i) {
    const CharacterFormat& f = fontOrder[i];
    out += "{\\f" + std::to_string(i) + FamilyWord(f.pitchAndFamily);
    if (f.pitchAndFamily & 0x03) out += "\\fprq" + std::to_string(f.pitchAndFamily & 0x03);
    out += "\\fcharset" + std::to_string(f.charSet) + " ";
    AppendBytes(out, f.face);
    out += ";}";
  }
  out += "}";
  if (!colorOrder.empty()) {
    out += "{\\colortbl ;";
    for (COLORREF c : colorOrder) {
      out += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
             std::to_string(GetBValue(c)) + ";";
    }
    out += "}";
  }
  out += "\r\n\\viewkind4\\uc1";

  auto characterWords = [&](const CharacterFormat& f) {
    // \plain clears what the previous run set, so only effects that are on need a word.
    out += "\\plain\\f" + std::to_string(fonts[KeyOf(f)]);
    // Twips to half-points: a height of 180 gives \fs18, which is 9 points.
    out += "\\fs" + std::to_string(std::lround(f.height / 10.0));
    if (!(f.effects & CFE_AUTOCOLOR)) out += "\\cf" + std::to_string(colors[f.color]);
    if (f.effects & CFE_BOLD) out += "\\b";
    if (f.effects & CFE_ITALIC) out += "\\i";
    if (f.effects & CFE_UNDERLINE) out += "\\ul";
    if (f.effects & CFE_STRIKEOUT) out += "\\strike";
    if (f.effects & CFE_PROTECTED) out += "\\protect";
    if (f.offset > 0) out += "\\up" + std::to_string(std::lround(f.offset / 10.0));
    if (f.offset < 0) out += "\\dn" + std::to_string(std::lround(-f.offset / 10.0));
    // This space ends the last control word and is not text; without it, text starting with a
    // digit would run into a number such as \fs18.
    out += " ";
  };

  for (size_t i = 0; i < paragraphs.size(); ++i) {
    const Paragraph& p = paragraphs[i];
    out += "\\pard";
    switch (p.format.alignment) {
      case PFA_RIGHT: out += "\\qr"; break;
      case PFA_CENTER: out += "\\qc"; break;
      case PFA_JUSTIFY: out += "\\qj"; break;
      default: break;
    }
    // The first line starts at the start indent; \li is where the others start.
    LONG left = p.format.startIndent + p.format.offset;
    // With a start indent of 200 and an offset of 300 this gives \fi-300\li500: the first line
    // starts at 200, the others at 500.
    if (p.format.offset != 0) out += "\\fi" + std::to_string(-p.format.offset);
    if (left != 0) out += "\\li" + std::to_string(left);
    if (p.format.rightIndent != 0) out += "\\ri" + std::to_string(p.format.rightIndent);
    for (LONG tab : p.format.tabs) out += "\\tx" + std::to_string(tab);
    // A paragraph that is empty or holds only pictures has no run to carry a format, so its end
    // format is written instead.
    bool anyText = std::any_of(p.runs.begin(), p.runs.end(), [](const Run& r) { return r.picture.isEmpty(); });
    if (!anyText) characterWords(p.endFormat);
    for (const Run& r : p.runs) {
      if (!r.picture.isEmpty()) {
        if (pictures) out.append(r.picture.constData(), size_t(r.picture.size()));
        continue;
      }
      characterWords(r.format);
      AppendText(out, r.text);
    }
    // \par separates paragraphs and does not end the last one: two paragraphs give one \par.
    if (i + 1 < paragraphs.size()) out += "\\par\r\n";
  }
  out += "}";
  return out;
}
