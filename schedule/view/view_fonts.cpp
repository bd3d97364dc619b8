/*
 * Turns a stored font setting into a GDI font and measures the text height a font gives. Each
 * CreateViewFont call makes a new font, which the caller has to delete.
 */
#include "schedule/view/view_fonts.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"

HFONT CreateViewFont(ViewFont which, const ColourSetting* style, int points) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  FontSetting setting{};
  if (prefs != nullptr) std::memcpy(&setting, &prefs->scheduleFonts[int(which)], sizeof setting);
  if (points <= 0) points = setting.points > 0 ? setting.points : 9;
  LOGFONTA log{};
  // A negative height asks for the character height without internal leading; 9 points at 96 dpi
  // give -(9 * 96 / 72) = -12.
  log.lfHeight = -(points * 96 / 72);
  log.lfCharSet = SHIFTJIS_CHARSET;
  const char* face = setting.faceName[0] != '\0' ? setting.faceName : "ＭＳ Ｐゴシック";
  // The structure starts zeroed and its last byte is never copied over, so a long name stays
  // terminated.
  std::memcpy(log.lfFaceName, face, strnlen(face, sizeof log.lfFaceName - 1));
  if (style != nullptr) {
    log.lfWeight = style->flags[0] != 0 ? FW_BOLD : FW_NORMAL;
    log.lfItalic = style->flags[1];
    log.lfUnderline = style->flags[2];
    log.lfStrikeOut = style->flags[3];
  }
  return CreateFontIndirectA(&log);
}

int ViewFontHeight(HDC dc, HFONT font) {
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA metric{};
  GetTextMetricsA(dc, &metric);
  SelectObject(dc, previous);
  return std::max(int(metric.tmHeight), 14);
}
