/*
 * Keeps each rich edit format twice inside a Qt format: as custom properties with the exact bytes
 * and twips, and as ordinary Qt attributes adjusted for display. Reading back uses the custom
 * properties alone, so what Qt rounds or limits never leaks into the stored values. The Apply
 * functions take over the fields a Win32 mask names and limit them to the ranges kept here, the
 * Fill functions write a whole structure out, and the Agreeing functions build the mask of what
 * two formats share.
 */
#include "platform/ui/rich_text_formats.h"

#include <QBrush>
#include <QColor>
#include <QTextOption>
#include <algorithm>
#include <cstring>

#include "platform/base/text_encoding.h"
#include "platform/ui/font_mapping.h"

namespace {

// The exact values, beside what Qt shows.
enum : int {
  // The ids count up from here to UserProperty + 12. kPictureSourceProperty sits at UserProperty +
  // 40, so additions must stay below that.
  kFace = QTextFormat::UserProperty + 1,
  kCharSet,
  kPitchAndFamily,
  kHeight,
  kOffset,
  kEffects,
  kColor,
  kStartIndent,
  kRightIndent,
  kParagraphOffset,
  kAlignment,
  kTabs,
};

// At 96 dots per inch one pixel is 15 twips (1440 / 96), so an indent of 720 twips shows as 48
// pixels.
constexpr int kScreenDpi = 96;

QColor QtColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Negative indents are kept; only ToQtFormat cuts the margins off at zero, for display.
LONG ClampIndent(LONG value) { return std::clamp<LONG>(value, -kMaxIndent, kMaxIndent); }

}  // namespace

CharacterFormat DefaultCharacterFormat() {
  CharacterFormat format;
  format.face = Utf8ToCp932("ＭＳ Ｐゴシック");
  format.charSet = 128;
  format.pitchAndFamily = 0x22;  // variable pitch, swiss
  return format;
}

QTextCharFormat ToQtFormat(const CharacterFormat& f) {
  QTextCharFormat q;
  // Stored as a byte array, not a QString, so that the code page 932 bytes come back unchanged.
  q.setProperty(kFace, QByteArray::fromStdString(f.face));
  q.setProperty(kCharSet, int(f.charSet));
  q.setProperty(kPitchAndFamily, int(f.pitchAndFamily));
  q.setProperty(kHeight, int(f.height));
  q.setProperty(kOffset, int(f.offset));
  q.setProperty(kEffects, int(f.effects));
  q.setProperty(kColor, int(f.color));
  bool vertical = false;
  q.setFontFamilies(QStringList{InstalledFamilyOf(f.face.c_str(), f.pitchAndFamily, &vertical)});
  // A twip is a twentieth of a point, so 210 gives 10.5. Qt refuses sizes of zero or less, hence
  // the floor; kHeight still holds the real height.
  q.setFontPointSize(std::max(1.0, f.height / 20.0));
  q.setFontWeight((f.effects & CFE_BOLD) ? QFont::Bold : QFont::Normal);
  q.setFontItalic((f.effects & CFE_ITALIC) != 0);
  // A link shows underlined and blue whatever its own underline bit and colour say; kEffects and
  // kColor still hold those.
  q.setFontUnderline((f.effects & (CFE_UNDERLINE | CFE_LINK)) != 0);
  q.setFontStrikeOut((f.effects & CFE_STRIKEOUT) != 0);
  if (f.effects & CFE_LINK) {
    q.setForeground(QBrush(QColor(0, 0, 255)));
  } else if (f.effects & CFE_AUTOCOLOR) {
    // With no foreground set, the text takes the colour of the view's palette.
    q.clearForeground();
  } else {
    q.setForeground(QBrush(QtColor(f.color)));
  }
  // Qt wants a percentage of the font height: an offset of 60 at height 200 gives 30. The height
  // test avoids a division by zero.
  if (f.offset != 0 && f.height > 0) q.setBaselineOffset(100.0 * f.offset / f.height);
  return q;
}

CharacterFormat CharacterFormatOf(const QTextCharFormat& q, const CharacterFormat& fallback) {
  // ToQtFormat sets kHeight on every format, so its absence marks one that Qt made. Without this
  // test the getters would yield zeros and an empty face.
  if (!q.hasProperty(kHeight)) return fallback;
  CharacterFormat f;
  f.face = q.property(kFace).toByteArray().toStdString();
  f.charSet = BYTE(q.intProperty(kCharSet));
  f.pitchAndFamily = BYTE(q.intProperty(kPitchAndFamily));
  f.height = q.intProperty(kHeight);
  f.offset = q.intProperty(kOffset);
  f.effects = DWORD(q.intProperty(kEffects));
  f.color = COLORREF(q.intProperty(kColor));
  return f;
}

QTextBlockFormat ToQtFormat(const ParagraphFormat& f) {
  QTextBlockFormat q;
  q.setProperty(kStartIndent, int(f.startIndent));
  q.setProperty(kRightIndent, int(f.rightIndent));
  q.setProperty(kParagraphOffset, int(f.offset));
  q.setProperty(kAlignment, int(f.alignment));
  QList<QVariant> tabs;
  QList<QTextOption::Tab> qtTabs;
  for (LONG t : f.tabs) {
    tabs.append(int(t));
    // Qt's stops are in pixels; kTabs keeps the twips, which ParagraphFormatOf reads.
    qtTabs.append(QTextOption::Tab(TwipsToPixels(t, kScreenDpi), QTextOption::LeftTab));
  }
  q.setProperty(kTabs, tabs);
  q.setTabPositions(qtTabs);
  // AlignAbsolute keeps left and right as stated; without it Qt swaps them in a right-to-left
  // paragraph.
  switch (f.alignment) {
    case PFA_RIGHT: q.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case PFA_CENTER: q.setAlignment(Qt::AlignHCenter); break;
    case PFA_JUSTIFY: q.setAlignment(Qt::AlignJustify); break;
    default: q.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
  }
  // Later lines start at the start indent plus the offset; the first line at the start indent.
  q.setLeftMargin(std::max(0.0, TwipsToPixels(f.startIndent + f.offset, kScreenDpi)));
  // Qt measures the first line from the left margin. With startIndent 360 and offset 360 the
  // margin is 48 pixels and this indent -24, so the first line stands at 24 pixels, which is 360
  // twips.
  q.setTextIndent(TwipsToPixels(-f.offset, kScreenDpi));
  q.setRightMargin(std::max(0.0, TwipsToPixels(f.rightIndent, kScreenDpi)));
  return q;
}

ParagraphFormat ParagraphFormatOf(const QTextBlockFormat& q) {
  ParagraphFormat f;
  // kAlignment serves as the marker here, as kHeight does for characters.
  if (!q.hasProperty(kAlignment)) return f;
  f.startIndent = q.intProperty(kStartIndent);
  f.rightIndent = q.intProperty(kRightIndent);
  f.offset = q.intProperty(kParagraphOffset);
  f.alignment = WORD(q.intProperty(kAlignment));
  for (const QVariant& t : q.property(kTabs).toList()) f.tabs.push_back(t.toInt());
  return f;
}

void ApplyCharFormat(const CHARFORMATA& from, CharacterFormat* f) {
  constexpr std::pair<DWORD, DWORD> kEffectBits[] = {{CFM_BOLD, CFE_BOLD},           {CFM_ITALIC, CFE_ITALIC},
                                                     {CFM_UNDERLINE, CFE_UNDERLINE}, {CFM_STRIKEOUT, CFE_STRIKEOUT},
                                                     {CFM_PROTECTED, CFE_PROTECTED}, {CFM_LINK, CFE_LINK}};
  // The mask says which effects are meant, dwEffects their new state: bold in the mask but not in
  // dwEffects turns bold off, and an effect outside the mask stays as it was.
  for (auto [mask, effect] : kEffectBits) {
    if (from.dwMask & mask) f->effects = (f->effects & ~effect) | (from.dwEffects & effect);
  }
  if (from.dwMask & CFM_COLOR) {
    if (from.dwEffects & CFE_AUTOCOLOR) {
      // The old colour stays stored; FillCharFormat and AgreeingCharMask disregard it while the
      // automatic bit is set.
      f->effects |= CFE_AUTOCOLOR;
    } else {
      f->effects &= ~CFE_AUTOCOLOR;
      f->color = from.crTextColor & 0xFFFFFF;
    }
  }
  // A height of zero or less is ignored, not raised to a minimum.
  if ((from.dwMask & CFM_SIZE) && from.yHeight > 0) f->height = std::min(from.yHeight, kMaxFontHeight);
  if (from.dwMask & CFM_OFFSET) f->offset = std::clamp(from.yOffset, -kMaxFontHeight, kMaxFontHeight);
  if (from.dwMask & CFM_CHARSET) f->charSet = from.bCharSet;
  if (from.dwMask & CFM_FACE) {
    // The bound keeps a name without a terminator from being read past the array.
    f->face.assign(from.szFaceName, strnlen(from.szFaceName, LF_FACESIZE - 1));
    f->pitchAndFamily = from.bPitchAndFamily;
  }
}

void FillCharFormat(const CharacterFormat& f, DWORD mask, CHARFORMATA* out) {
  // The mask is only recorded. The fields below are filled whatever it says, and cbSize stays as
  // the caller set it.
  out->dwMask = mask;
  out->dwEffects = f.effects;
  out->yHeight = f.height;
  out->yOffset = f.offset;
  out->crTextColor = (f.effects & CFE_AUTOCOLOR) ? 0 : f.color;
  out->bCharSet = f.charSet;
  out->bPitchAndFamily = f.pitchAndFamily;
  // Zeroing first and copying at most LF_FACESIZE - 1 bytes leaves the name terminated.
  std::memset(out->szFaceName, 0, sizeof out->szFaceName);
  std::memcpy(out->szFaceName, f.face.data(), std::min<size_t>(f.face.size(), LF_FACESIZE - 1));
}

DWORD AgreeingCharMask(const CharacterFormat& a, const CharacterFormat& b) {
  DWORD mask = 0;
  constexpr std::pair<DWORD, DWORD> kEffectBits[] = {{CFM_BOLD, CFE_BOLD},           {CFM_ITALIC, CFE_ITALIC},
                                                     {CFM_UNDERLINE, CFE_UNDERLINE}, {CFM_STRIKEOUT, CFE_STRIKEOUT},
                                                     {CFM_PROTECTED, CFE_PROTECTED}, {CFM_LINK, CFE_LINK}};
  for (auto [m, effect] : kEffectBits) {
    if ((a.effects & effect) == (b.effects & effect)) mask |= m;
  }
  bool autoA = (a.effects & CFE_AUTOCOLOR) != 0, autoB = (b.effects & CFE_AUTOCOLOR) != 0;
  // Two automatic colours agree whatever values are stored beside them; an automatic and an
  // explicit one differ even when the values match.
  if (autoA == autoB && (autoA || a.color == b.color)) mask |= CFM_COLOR;
  if (a.height == b.height) mask |= CFM_SIZE;
  if (a.offset == b.offset) mask |= CFM_OFFSET;
  if (a.charSet == b.charSet) mask |= CFM_CHARSET;
  if (a.face == b.face) mask |= CFM_FACE;
  return mask;
}

void ApplyParaFormat(const PARAFORMAT& from, ParagraphFormat* f) {
  if (from.dwMask & PFM_STARTINDENT) {
    // With PFM_OFFSETINDENT the value is relative: 360 on an indent of 720 gives 1080, without it
    // 360.
    LONG start = (from.dwMask & PFM_OFFSETINDENT) ? f->startIndent + from.dxStartIndent : from.dxStartIndent;
    f->startIndent = ClampIndent(start);
  }
  if (from.dwMask & PFM_RIGHTINDENT) f->rightIndent = ClampIndent(from.dxRightIndent);
  if (from.dwMask & PFM_OFFSET) f->offset = ClampIndent(from.dxOffset);
  // An alignment outside the known range leaves the current one in place.
  if ((from.dwMask & PFM_ALIGNMENT) && from.wAlignment >= PFA_LEFT && from.wAlignment <= PFA_JUSTIFY) {
    f->alignment = from.wAlignment;
  }
  if (from.dwMask & PFM_TABSTOPS) {
    // The count is limited before rgxTabs is read, as the array has no more than MAX_TAB_STOPS
    // entries. A count of 0 clears the stops.
    int count = std::clamp<int>(from.cTabCount, 0, MAX_TAB_STOPS);
    f->tabs.clear();
    for (int i = 0; i < count; ++i) f->tabs.push_back(std::clamp<LONG>(from.rgxTabs[i], 0, kMaxIndent));
  }
}

void FillParaFormat(const ParagraphFormat& f, DWORD mask, PARAFORMAT* out) {
  out->dwMask = mask;
  out->wNumbering = 0;
  out->wReserved = 0;
  out->dxStartIndent = f.startIndent;
  out->dxRightIndent = f.rightIndent;
  out->dxOffset = f.offset;
  out->wAlignment = f.alignment;
  out->cTabCount = SHORT(std::min<size_t>(f.tabs.size(), MAX_TAB_STOPS));
  std::memset(out->rgxTabs, 0, sizeof out->rgxTabs);
  for (int i = 0; i < out->cTabCount; ++i) out->rgxTabs[i] = f.tabs[size_t(i)];
}

DWORD AgreeingParaMask(const ParagraphFormat& a, const ParagraphFormat& b) {
  // Numbering is not kept and FillParaFormat reports 0 for it, so two formats agree on it in every
  // case.
  DWORD mask = PFM_NUMBERING;
  if (a.startIndent == b.startIndent) mask |= PFM_STARTINDENT;
  if (a.rightIndent == b.rightIndent) mask |= PFM_RIGHTINDENT;
  if (a.offset == b.offset) mask |= PFM_OFFSET;
  if (a.alignment == b.alignment) mask |= PFM_ALIGNMENT;
  if (a.tabs == b.tabs) mask |= PFM_TABSTOPS;
  return mask;
}

QByteArray PictureSourceOf(const QTextImageFormat& format) {
  // Empty when the image carries no source.
  return format.property(kPictureSourceProperty).toByteArray();
}
