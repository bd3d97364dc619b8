#include "schedule/year/fitted_font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "schedule/view/view_prefs.h"

HFONT CreateFittedFont(HDC dc, ViewFont which, float points, bool bold, const ColourSetting* style,
                       const std::function<bool(HDC, const TEXTMETRICA&)>& fits) {
  const DataPrefs* prefs = view_prefs::Prefs();
  LOGFONTA log{};
  log.lfCharSet = SHIFTJIS_CHARSET;
  const char* face = "ＭＳ Ｐゴシック";
  if (prefs != nullptr && prefs->scheduleFonts[int(which)].faceName[0] != '\0') face = prefs->scheduleFonts[int(which)].faceName;
  std::memcpy(log.lfFaceName, face, strnlen(face, sizeof log.lfFaceName - 1));
  log.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  if (style != nullptr) {
    if (style->flags[0] != 0) log.lfWeight = FW_BOLD;
    log.lfItalic = style->flags[1];
    log.lfUnderline = style->flags[2];
    log.lfStrikeOut = style->flags[3];
  }
  for (;; points -= 0.5f) {
    log.lfHeight = -std::max(1, int(std::lround(points * 96 / 72)));
    HFONT font = CreateFontIndirectA(&log);
    if (points <= 1) return font;
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICA metric{};
    GetTextMetricsA(dc, &metric);
    bool fitting = fits(dc, metric);
    SelectObject(dc, previous);
    if (fitting) return font;
    DeleteObject(font);
  }
}

bool TwoDigitDaysFit(HDC dc, int width) {
  SIZE widest{};
  GetTextExtentPoint32A(dc, "30", 2, &widest);
  return widest.cx <= width - 4;
}
