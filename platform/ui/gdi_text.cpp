#include "platform/ui/gdi_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/base/line_breaks.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/vertical_glyphs.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/printer_page.h"
#include "platform/ui/shaped_text.h"

namespace {

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

struct Character {
  QString text;
  int bytes;
};

// The characters of code page 932 text with the bytes each takes.
std::vector<Character> CharactersOf(std::string_view text) {
  std::vector<Character> result;
  for (size_t i = 0; i < text.size();) {
    size_t n = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    result.push_back({QString::fromStdString(Cp932ToUtf8(text.substr(i, n))), int(n)});
    i += n;
  }
  return result;
}

std::string_view TextOf(LPCSTR text, int length) {
  if (text == nullptr) return {};
  return length < 0 ? std::string_view(text) : std::string_view(text, size_t(length));
}

QString ToQString(std::string_view text) { return QString::fromStdU16String(Cp932ToUtf16(text)); }

bool IsWide(QChar c) {
  ushort u = c.unicode();
  return u >= 0x2E80 && !(u >= 0xFF61 && u <= 0xFF9F);
}

// In vertical writing, the characters that are two bytes in code page 932 stand upright in the
// column; the others (ASCII and half-width katakana) lie on their side, as an "@" face draws
// them.
bool StandsUpright(QChar c) {
  ushort u = c.unicode();
  return u >= 0x80 && !(u >= 0xFF61 && u <= 0xFF9F);
}

// Turns the painter from a vertical line's to an upright glyph's in its slot: `x` and `advance`
// along the line, the glyph's own advance (`glyphAdvance`, 0 for none) centred in the slot.
void TurnUpright(QPainter& painter, const CellMetrics& cell, double glyphAdvance, double x, double advance) {
  double middle = (cell.descent - cell.ascent) / 2.0;  // of the column, from the baseline
  painter.translate(x + (advance - glyphAdvance) / 2, middle);
  painter.rotate(-90);  // the character's down runs along the line
}

QGlyphRun RunOf(const QFont& font, quint32 index) {
  QGlyphRun run;
  run.setRawFont(RawFontOf(font));
  run.setGlyphIndexes({index});
  run.setPositions({QPointF(0, 0)});
  return run;
}

// A PDF reads its text back glyph by glyph from the font's character map, and a column's
// characters in their order only where they stand upright: a vertical form has no entry there,
// and a character lying on its side is read apart from its column. For those the character's
// own glyph goes first, unseen, upright in the slot, so that search and copy find the column as
// it was printed. Only a page's recording needs it.
bool DrawsUnseenCharacter(const QPainter& painter, const VerticalGlyph& glyph, bool upright) {
  return glyph.found && glyph.characterIndex != 0 && (!upright || glyph.index != glyph.characterIndex) &&
         PaintsIntoPicture(painter);
}

void DrawUnseenCharacter(QPainter& painter, const QFont& font, const CellMetrics& cell, const VerticalGlyph& glyph,
                         double x, double advance) {
  painter.save();
  // Drawn no taller than its slot: a reader of the PDF finds it there, apart from its neighbours.
  const double scale = glyph.characterAdvance > advance && advance > 0 ? advance / glyph.characterAdvance : 1.0;
  TurnUpright(painter, cell, glyph.characterAdvance * scale, x, advance);
  painter.scale(scale, scale);
  painter.setPen(Qt::transparent);
  DrawGlyphRunOn(painter, glyph.characterOrigin, RunOf(font, glyph.characterIndex));
  painter.restore();
}

// Draws an upright character in its slot of a vertical line: `x` and `advance` along the line,
// the painter turned with the line. The font's vertical form of the character is drawn where
// the font places it in a column.
void DrawUpright(QPainter& painter, const QFont& font, const CellMetrics& cell, QChar c, double x,
                 double advance) {
  VerticalGlyph glyph = VerticalGlyphOf(font, char32_t(c.unicode()));
  if (DrawsUnseenCharacter(painter, glyph, true)) DrawUnseenCharacter(painter, font, cell, glyph, x, advance);
  painter.save();
  TurnUpright(painter, cell, glyph.found ? glyph.advance : 0, x, advance);
  if (glyph.found) {
    DrawGlyphRunOn(painter, glyph.origin, RunOf(font, glyph.index));
  } else {
    QFontMetricsF metrics(font);
    QString one(c);
    painter.drawText(QPointF(-metrics.horizontalAdvance(one) / 2, cell.height / 2.0 - cell.descent), one);
  }
  painter.restore();
}

// Draws a character of a vertical line that lies on its side, at `x` along the line. Recorded,
// it is drawn as its outline, for its unseen upright glyph carries its text.
void DrawSideways(QPainter& painter, const QFont& font, const CellMetrics& cell, QChar c, double x, double advance) {
  const QString one(c);
  VerticalGlyph glyph = VerticalGlyphOf(font, char32_t(c.unicode()));
  if (!DrawsUnseenCharacter(painter, glyph, false)) {
    DrawShapedLine(painter, font, QPointF(x, 0), one);
    return;
  }
  DrawUnseenCharacter(painter, font, cell, glyph, x, advance);
  QPainterPath outline;
  outline.addText(QPointF(x, 0), font, one);
  painter.fillPath(outline, painter.pen().color());
}

void FillBackground(DeviceContext& dc, QPainter& painter, const QRectF& box) {
  if (dc.state.bkMode != OPAQUE) return;
  painter.fillRect(box, ColorOf(dc.state.bkColor));
}

// Draws one line with its baseline starting at `origin` (device pixels), turned by the
// font's escapement; a vertical font stands wide characters upright.
double EscapementOf(const DeviceContext& dc) {
  const GdiFont* f = dc.state.font.get();
  return f != nullptr ? f->font.lfEscapement / 10.0 : 0.0;
}

// Device coordinates of a line of text: its baseline starts at the origin and runs along x, as
// the font's escapement turns it.
QTransform LineTransform(const DeviceContext& dc, QPointF baselineStart) {
  QTransform line;
  line.translate(baselineStart.x(), baselineStart.y());
  if (double angle = EscapementOf(dc); angle != 0) line.rotate(-angle);
  return line;
}

void DrawLine(DeviceContext& dc, QPainter& painter, const QTransform& line, const QString& text,
              const QFont& font, const std::vector<double>* advances) {
  const GdiFont* f = dc.state.font.get();
  painter.save();
  painter.setTransform(line, true);
  painter.setFont(font);
  painter.setPen(ColorOf(dc.state.textColor));
  bool vertical = f != nullptr && f->vertical;
  if (advances == nullptr && !vertical && dc.state.textCharacterExtra == 0) {
    DrawShapedLine(painter, font, QPointF(0, 0), text);
  } else {
    double x = 0;
    int index = 0;
    for (QChar c : text) {
      if (c.isLowSurrogate()) continue;
      QString one(c);
      double advance = advances != nullptr && index < int(advances->size())
                           ? (*advances)[size_t(index)]
                           : ShapedAdvance(font, one) + dc.state.textCharacterExtra;
      if (vertical && StandsUpright(c)) {
        DrawUpright(painter, font, CellMetricsOf(font), c, x, advance);
      } else if (vertical) {
        DrawSideways(painter, font, CellMetricsOf(font), c, x, advance);
      } else {
        DrawShapedLine(painter, font, QPointF(x, 0), one);
      }
      x += advance;
      ++index;
    }
  }
  painter.restore();
}

double LineWidth(const DeviceContext& dc, const QFont& font, const QString& text) {
  return ShapedAdvance(font, text) + dc.state.textCharacterExtra * text.size();
}

}  // namespace

QFont FontOfContext(const DeviceContext& dc) {
  const GdiFont* f = dc.state.font.get();
  QFont font(f != nullptr ? f->family : QStringLiteral("Monapo"));
  if (f == nullptr) {
    font.setPixelSize(EmOfFontHeight(0, 1.0));
    return font;
  }
  const LOGFONTA& lf = f->font;
  font.setPixelSize(EmOfFontHeight(lf.lfHeight, dc.ScaleY()));
  if (lf.lfWeight > 0) font.setWeight(QFont::Weight(std::clamp<LONG>(lf.lfWeight, 100, 900)));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  if (lf.lfWidth > 0) {
    double natural = QFontMetricsF(font).averageCharWidth();
    double wanted = lf.lfWidth * dc.ScaleX();
    if (natural > 0) font.setStretch(std::clamp(int(std::lround(wanted * 100 / natural)), 1, 4000));
  }
  return font;
}

BOOL ExtTextOutA(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                 UINT length, const INT* advances) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  std::string_view bytes = TextOf(text, int(length));
  QFont font = FontOfContext(*dc);
  CellMetrics cell = CellMetricsOf(font);
  std::vector<Character> characters = CharactersOf(bytes);
  QString unicode;
  std::vector<double> deviceAdvances;
  size_t byte = 0;
  for (const Character& c : characters) {
    unicode += c.text;
    if (advances != nullptr) {
      double sum = 0;
      for (int i = 0; i < c.bytes; ++i) sum += advances[byte + size_t(i)];
      deviceAdvances.push_back(sum * dc->ScaleX());
    }
    byte += size_t(c.bytes);
  }
  double width = 0;
  if (advances != nullptr) {
    for (double a : deviceAdvances) width += a;
  } else {
    width = LineWidth(*dc, font, unicode);
  }

  QPoint anchor = (dc->state.textAlign & TA_UPDATECP)
                      ? dc->ToDevice(dc->state.position.x, dc->state.position.y)
                      : dc->ToDevice(x, y);
  // The alignment places the text around the point in the text's own directions: along its
  // line and across it, as the escapement turns them (a vertical line's top is at its right).
  double along = 0;
  UINT horizontal = dc->state.textAlign & TA_CENTER;
  if (horizontal == TA_RIGHT) along = -width;
  else if (horizontal == TA_CENTER) along = -width / 2;
  double across = 0;
  UINT vertical = dc->state.textAlign & TA_BASELINE;
  if (vertical == TA_TOP) across = cell.ascent;
  else if (vertical == TA_BOTTOM) across = -cell.descent;
  QTransform line = LineTransform(*dc, anchor);
  line.translate(along, across);

  QPainter painter;
  int rop = std::exchange(dc->state.rop2, R2_COPYPEN);
  bool open = dc->Begin(painter, false);
  dc->state.rop2 = rop;
  QRect box;
  if (open) {
    QRect deviceRect;
    if (rect != nullptr) deviceRect = dc->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    if (rect != nullptr && (options & ETO_OPAQUE)) {
      painter.fillRect(deviceRect, ColorOf(dc->state.bkColor));
      box |= deviceRect;
    }
    if (rect != nullptr && (options & ETO_CLIPPED)) painter.setClipRect(deviceRect, Qt::IntersectClip);
    QRectF textBox(0, -cell.ascent, width, cell.height);  // in the line's own coordinates
    if (!(options & ETO_OPAQUE)) {
      painter.save();
      painter.setTransform(line, true);
      FillBackground(*dc, painter, textBox);
      painter.restore();
    }
    DrawLine(*dc, painter, line, unicode, font, advances != nullptr ? &deviceAdvances : nullptr);
    painter.end();
    box |= line.mapRect(textBox).toAlignedRect();
    dc->Touched(box.adjusted(-2, -2, 2, 2));
  }
  if (dc->state.textAlign & TA_UPDATECP) {
    dc->state.position.x += LONG(std::lround(width / std::max(dc->ScaleX(), 1e-9)));
  }
  return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  if (length < 0) return FALSE;
  return ExtTextOutA(dc, x, y, 0, nullptr, text, UINT(length), nullptr);
}

namespace {

// Whether a line may break before `text[at]`: after a space or next to a wide character, and
// where the marks of Japanese line breaking allow it.
bool MayBreakBefore(const QString& text, int at) {
  QChar before = text[at - 1], after = text[at];
  bool opportunity = before == ' ' || after == ' ' || IsWide(before) || IsWide(after);
  return opportunity && MayStartLine(after.unicode()) && MayEndLine(before.unicode());
}

// Splits a paragraph into lines no wider than `width`, breaking after spaces and around wide
// characters; a word wider than the line is broken where it must. The spaces at a break are
// dropped.
QStringList WrapParagraph(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  QString rest = text;
  while (true) {
    int fitting = 1;  // a line holds at least one character
    while (fitting < rest.size() && metrics.horizontalAdvance(rest.left(fitting + 1)) <= width) ++fitting;
    if (fitting >= rest.size()) break;
    int at = fitting;
    while (at > 0 && !MayBreakBefore(rest, at)) --at;
    if (at == 0) at = fitting;
    QString head = rest.left(at);
    while (head.endsWith(' ')) head.chop(1);
    lines << head;
    rest = rest.mid(at);
    while (rest.startsWith(' ')) rest.remove(0, 1);
    if (rest.isEmpty()) return lines;
  }
  lines << rest;
  return lines;
}

// A line of text and its advance, measured once.
struct MeasuredLine {
  QString text;
  double advance;
};

// The longest beginning of the text that fits with "..." after it ("..." alone when none does);
// the text itself when it fits. A longer beginning is never narrower, so the cut is found by
// halving rather than by measuring every shorter one.
MeasuredLine WithEllipsis(const QString& text, const QFont& font, double width) {
  double whole = ShapedAdvance(font, text);
  if (whole <= width) return {text, whole};
  const QString dots = QStringLiteral("...");
  int fitting = 0;
  double fittingAdvance = -1;
  int high = int(text.size()) - 1;
  while (fitting < high) {
    int middle = (fitting + high + 1) / 2;
    double advance = ShapedAdvance(font, text.left(middle) + dots);
    if (advance <= width) {
      fitting = middle;
      fittingAdvance = advance;
    } else {
      high = middle - 1;
    }
  }
  QString cut = text.left(fitting) + dots;
  return {cut, fittingAdvance >= 0 ? fittingAdvance : ShapedAdvance(font, cut)};
}

// Removes "&" prefixes ("&&" is one "&"); returns the index of the underlined character or -1.
int StripPrefix(QString& text) {
  QString out;
  int underline = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && underline < 0) underline = int(out.size());
    }
    out += text[i];
  }
  text = out;
  return underline;
}

QString ExpandTabs(const QString& text, const QFontMetricsF& metrics) {
  QString out;
  double tab = metrics.averageCharWidth() * 8;
  for (QChar c : text) {
    if (c != '\t') {
      out += c;
      continue;
    }
    double x = metrics.horizontalAdvance(out);
    double next = (std::floor(x / tab) + 1) * tab;
    while (metrics.horizontalAdvance(out) < next) out += ' ';
  }
  return out;
}

// Where DrawText puts a line whose top-left corner is `corner`. A turned font is placed by the
// text alignment, as its text-out is: with TA_TOP the cell's top, with TA_BOTTOM its bottom, at
// the corner, so a column of a font turned by 270 degrees lies left or right of it.
QTransform DrawTextLineTransform(const DeviceContext& dc, QPointF corner, const CellMetrics& cell) {
  if (EscapementOf(dc) == 0) return LineTransform(dc, QPointF(corner.x(), corner.y() + cell.ascent));
  QTransform line = LineTransform(dc, corner);
  const UINT vertical = dc.state.textAlign & TA_BASELINE;
  line.translate(0, vertical == TA_BOTTOM ? -cell.descent : vertical == TA_BASELINE ? 0 : cell.ascent);
  return line;
}

}  // namespace

int DrawTextA(HDC handle, LPCSTR text, int length, LPRECT rect, UINT format) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc || rect == nullptr) return 0;
  QFont font = FontOfContext(*dc);
  QFontMetricsF metrics(font);
  CellMetrics cell = CellMetricsOf(font);
  QString all = ToQString(TextOf(text, length));
  int underline = (format & DT_NOPREFIX) ? -1 : StripPrefix(all);
  if (format & DT_EXPANDTABS) all = ExpandTabs(all, metrics);
  QRect area = dc->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
  double width = std::max(0, area.width());

  QStringList lines;
  if (format & DT_SINGLELINE) {
    QString single = all;
    single.remove('\r');
    single.remove('\n');
    lines << single;
  } else {
    QString normalized = all;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace('\r', '\n');
    for (const QString& paragraph : normalized.split('\n')) {
      if (format & DT_WORDBREAK) lines << WrapParagraph(paragraph, metrics, width);
      else lines << paragraph;
    }
  }
  // Each line is measured once, for the widest and for its alignment alike.
  std::vector<MeasuredLine> measured;
  measured.reserve(size_t(lines.size()));
  const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0;
  for (const QString& line : lines) {
    MeasuredLine one = ellipsis ? WithEllipsis(line, font, width) : MeasuredLine{line, ShapedAdvance(font, line)};
    one.advance += dc->state.textCharacterExtra * one.text.size();
    measured.push_back(std::move(one));
  }

  double lineHeight = cell.height;
  if (format & DT_EXTERNALLEADING) lineHeight += cell.externalLeading;
  double textHeight = lineHeight * lines.size();
  double widest = 0;
  for (const MeasuredLine& line : measured) widest = std::max(widest, line.advance);
  int logicalHeight = int(std::lround(textHeight / std::max(dc->ScaleY(), 1e-9)));

  if (format & DT_CALCRECT) {
    int logicalWidth = int(std::lround(std::ceil(widest) / std::max(dc->ScaleX(), 1e-9)));
    rect->right = rect->left + logicalWidth;
    rect->bottom = rect->top + logicalHeight;
    return logicalHeight;
  }

  double top = area.top();
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = area.top() + (area.height() - textHeight) / 2;
    else if (format & DT_BOTTOM) top = area.top() + area.height() - textHeight;
  }
  QPainter painter;
  int rop = std::exchange(dc->state.rop2, R2_COPYPEN);
  bool open = dc->Begin(painter, false);
  dc->state.rop2 = rop;
  if (!open) return logicalHeight;
  if (!(format & DT_NOCLIP)) painter.setClipRect(area, Qt::IntersectClip);
  double y = top;
  int consumed = 0;
  for (const MeasuredLine& one : measured) {
    const QString& line = one.text;
    double w = one.advance;
    double x = area.left();
    if (format & DT_CENTER) x = area.left() + (area.width() - w) / 2;
    else if (format & DT_RIGHT) x = area.left() + area.width() - w;
    FillBackground(*dc, painter, QRectF(x, y, w, lineHeight));
    DrawLine(*dc, painter, DrawTextLineTransform(*dc, QPointF(x, y), cell), line, font, nullptr);
    if (underline >= consumed && underline < consumed + line.size()) {
      int at = underline - consumed;
      double ux = x + metrics.horizontalAdvance(line.left(at));
      double uw = metrics.horizontalAdvance(line.mid(at, 1));
      double uy = y + cell.ascent + 1;
      painter.fillRect(QRectF(ux, uy, uw, 1), ColorOf(dc->state.textColor));
    }
    consumed += int(line.size());
    y += lineHeight;
  }
  painter.end();
  dc->Touched(area);
  return logicalHeight;
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, LPSIZE size) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc || size == nullptr || length < 0) return FALSE;
  QFont font = FontOfContext(*dc);
  double width = LineWidth(*dc, font, ToQString(TextOf(text, length)));
  double height = CellMetricsOf(font).height;
  size->cx = LONG(std::lround(std::ceil(width) / std::max(dc->ScaleX(), 1e-9)));
  size->cy = LONG(std::lround(height / std::max(dc->ScaleY(), 1e-9)));
  return TRUE;
}

BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int length, LPSIZE size) {
  return GetTextExtentPoint32A(dc, text, length, size);
}

BOOL GetTextExtentExPointA(HDC handle, LPCSTR text, int length, int maxExtent, LPINT fit,
                           LPINT widths, LPSIZE size) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc || length < 0) return FALSE;
  QFont font = FontOfContext(*dc);
  std::vector<Character> characters = CharactersOf(TextOf(text, length));
  QString line;
  int bytes = 0, fitting = 0;
  double scale = std::max(dc->ScaleX(), 1e-9);
  for (const Character& c : characters) {
    line += c.text;
    int extent = int(std::lround(std::ceil(LineWidth(*dc, font, line)) / scale));
    for (int i = 0; i < c.bytes; ++i) {
      if (widths != nullptr) widths[bytes + i] = extent;
    }
    bytes += c.bytes;
    if (extent <= maxExtent) fitting = bytes;
  }
  if (fit != nullptr) *fit = fitting;
  if (size != nullptr) GetTextExtentPoint32A(handle, text, length, size);
  return TRUE;
}

BOOL GetTextMetricsA(HDC handle, LPTEXTMETRICA tm) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc || tm == nullptr) return FALSE;
  QFont font = FontOfContext(*dc);
  QFontMetricsF metrics(font);
  double sx = std::max(dc->ScaleX(), 1e-9), sy = std::max(dc->ScaleY(), 1e-9);
  auto ly = [sy](double v) { return LONG(std::lround(v / sy)); };
  auto lx = [sx](double v) { return LONG(std::lround(v / sx)); };
  *tm = TEXTMETRICA{};
  CellMetrics cell = CellMetricsOf(font);
  tm->tmAscent = ly(cell.ascent);
  tm->tmDescent = ly(cell.descent);
  tm->tmHeight = tm->tmAscent + tm->tmDescent;
  tm->tmInternalLeading = 0;  // the cell is the em
  tm->tmExternalLeading = ly(cell.externalLeading);
  tm->tmAveCharWidth = lx(cell.averageWidth);
  tm->tmMaxCharWidth = lx(cell.maximumWidth);
  const GdiFont* f = dc->state.font.get();
  tm->tmWeight = f != nullptr && f->font.lfWeight > 0 ? f->font.lfWeight : FW_NORMAL;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFC;
  tm->tmDefaultChar = 0x1F;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = font.italic() ? 1 : 0;
  tm->tmUnderlined = font.underline() ? 1 : 0;
  tm->tmStruckOut = font.strikeOut() ? 1 : 0;
  bool proportional = !font.family().startsWith(QStringLiteral("IPAGothic")) &&
                      !font.family().startsWith(QStringLiteral("IPAMincho"));
  bool roman = font.family().contains(QStringLiteral("Mincho"));
  tm->tmPitchAndFamily = BYTE((proportional ? TMPF_FIXED_PITCH : 0) | TMPF_TRUETYPE |
                              (roman ? FF_ROMAN : FF_MODERN));
  tm->tmCharSet = SHIFTJIS_CHARSET;
  return TRUE;
}

int GetTextFaceA(HDC handle, int size, LPSTR face) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc || !dc->state.font) return 0;
  const char* name = dc->state.font->font.lfFaceName;
  int length = int(strnlen(name, LF_FACESIZE));
  if (face == nullptr) return length + 1;
  if (size <= 0) return 0;
  int n = std::min(length, size - 1);
  std::memcpy(face, name, size_t(n));
  face[n] = '\0';
  return n;
}

UINT SetTextAlign(HDC handle, UINT align) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return 0xFFFFFFFFu;
  return std::exchange(dc->state.textAlign, align);
}

UINT GetTextAlign(HDC handle) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  return dc ? dc->state.textAlign : 0xFFFFFFFFu;
}

int SetTextCharacterExtra(HDC handle, int extra) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return int(0x80000000u);
  return std::exchange(dc->state.textCharacterExtra, extra);
}
