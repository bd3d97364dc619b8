#include "platform/ui/font_families.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/cp932.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/device_context.h"
#include "platform/ui/font_mapping.h"

namespace {

bool IsJapanese(const QString& family) {
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

// The face as the system's text has it: code page 932, cut to the field at a whole character.
std::string FaceOf(const QString& family) {
  std::string face = Utf8ToCp932(family.toStdString());
  size_t end = 0;
  while (end < face.size()) {
    size_t step = IsCp932LeadByte(BYTE(face[end])) && end + 1 < face.size() ? 2 : 1;
    if (end + step > size_t(LF_FACESIZE - 1)) break;
    end += step;
  }
  return face.substr(0, end);
}

TEXTMETRICA MetricsOf(const QFont& font, BYTE charSet, BYTE pitchAndFamily) {
  QFontMetrics metrics(font);
  TEXTMETRICA tm{};
  tm.tmAscent = metrics.ascent();
  tm.tmDescent = metrics.descent();
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max(0, tm.tmHeight - font.pixelSize());
  tm.tmExternalLeading = std::max(0, metrics.leading());
  tm.tmAveCharWidth = metrics.averageCharWidth();
  tm.tmMaxCharWidth = metrics.maxWidth();
  tm.tmWeight = font.bold() ? FW_BOLD : FW_NORMAL;
  tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = '?';
  tm.tmBreakChar = ' ';
  tm.tmPitchAndFamily = pitchAndFamily;
  tm.tmCharSet = charSet;
  return tm;
}

struct Enumeration {
  FONTENUMPROCA callback;
  LPARAM data;
  int answer = 1;
  bool stopped = false;

  void Give(const std::string& face, BYTE charSet, bool scalable, bool fixedPitch, int pixels) {
    if (stopped) return;
    ENUMLOGFONTEXA font{};
    LOGFONTA& log = font.elfLogFont;
    log.lfHeight = pixels;
    log.lfWeight = FW_NORMAL;
    log.lfCharSet = charSet;
    // A scalable font is a TrueType font here; the pitch's low bits as the metrics give them.
    log.lfPitchAndFamily = BYTE((fixedPitch ? FIXED_PITCH : VARIABLE_PITCH) | FF_DONTCARE);
    std::memcpy(log.lfFaceName, face.data(), face.size());
    std::memcpy(font.elfFullName, face.data(), std::min(face.size(), sizeof font.elfFullName - 1));
    QFont qfont(QString::fromStdString(Cp932ToUtf8(face[0] == '@' ? face.substr(1) : face)));
    qfont.setPixelSize(std::max(pixels, 1));
    TEXTMETRICA metrics = MetricsOf(qfont, charSet, log.lfPitchAndFamily);
    answer = callback(&log, &metrics, scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, data);
    stopped = answer == 0;
  }
};

}  // namespace

int EnumFontFamiliesExA(HDC, LOGFONTA* match, FONTENUMPROCA callback, LPARAM data, DWORD) {
  if (callback == nullptr) return 0;
  Enumeration run{callback, data};
  const BYTE wanted = match != nullptr ? match->lfCharSet : DEFAULT_CHARSET;
  const std::string face = match != nullptr ? std::string(match->lfFaceName, strnlen(match->lfFaceName, LF_FACESIZE)) : "";
  const bool vertical = !face.empty() && face[0] == '@';
  for (const QString& family : QFontDatabase::families()) {
    const std::string name = FaceOf(family);
    if (name.empty() || (!face.empty() && name != (vertical ? face.substr(1) : face))) continue;
    const BYTE charSet = IsJapanese(family) ? SHIFTJIS_CHARSET : ANSI_CHARSET;
    if (wanted != DEFAULT_CHARSET && wanted != charSet) continue;
    const bool scalable = QFontDatabase::isScalable(family);
    const bool fixed = QFontDatabase::isFixedPitch(family);
    if (scalable) {
      if (face.empty() || !vertical) run.Give(name, charSet, true, fixed, 16);
      if (charSet == SHIFTJIS_CHARSET && (face.empty() || vertical)) run.Give("@" + name, charSet, true, fixed, 16);
    } else {
      // A raster font comes once per size when a face is asked for.
      const QList<int> sizes = QFontDatabase::pointSizes(family);
      if (face.empty() || sizes.isEmpty()) {
        run.Give(name, charSet, false, fixed, 16);
      } else {
        for (int points : sizes) run.Give(name, charSet, false, fixed, (points * 96 + 36) / 72);
      }
    }
    if (run.stopped) break;
  }
  // The system's Japanese faces are offered too, as the fonts they are drawn with: a face
  // stored in a data file stays choosable.
  if (wanted != DEFAULT_CHARSET && wanted != SHIFTJIS_CHARSET) return run.answer;
  for (const std::string& mapped : MappedJapaneseFaces()) {
    if (!face.empty() && mapped != (vertical ? face.substr(1) : face)) continue;
    bool ignored = false;
    const bool fixed = QFontDatabase::isFixedPitch(InstalledFamilyOf(mapped.c_str(), 0, &ignored));
    if (face.empty() || !vertical) run.Give(mapped, SHIFTJIS_CHARSET, true, fixed, 16);
    if (face.empty() || vertical) run.Give("@" + mapped, SHIFTJIS_CHARSET, true, fixed, 16);
    if (run.stopped) break;
  }
  return run.answer;
}

int EnumFontFamiliesA(HDC dc, LPCSTR face, FONTENUMPROCA callback, LPARAM data) {
  LOGFONTA match{};
  match.lfCharSet = DEFAULT_CHARSET;
  if (face != nullptr) std::memcpy(match.lfFaceName, face, strnlen(face, LF_FACESIZE - 1));
  return EnumFontFamiliesExA(dc, &match, callback, data, 0);
}
