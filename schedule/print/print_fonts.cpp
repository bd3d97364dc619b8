// The fonts of the print pages, made from the print settings' font blocks.
#include <algorithm>
#include <cstring>

#include "platform/base/clock.h"
#include "schedule/print/print_page.h"
#include "schedule/view/todo_line_painter.h"

namespace {

// The shrinking loops stop here: a box too small for any font gets the smallest one, and the
// text is cut by its box.
constexpr int kSmallestDeviceHeight = 1;  // device units
// In tenths of a point, unlike the device units of the constant above.
constexpr int kSmallestTenths = 5;        // half a point

// The same 5 serves two units: device units in SelectFittingFont, tenths of a point in
// SelectFittingFonts.
constexpr int kSmallStep = 5;

// Fills the LOGFONTA that the select methods below turn into a font. The temporary 14-point font
// only supplies the other fields; callers must set lfHeight themselves, in the unit their create
// call takes. A style is on when either the block or `style` sets it, so a caller can add bold,
// italic, underline or strike-out but not take one away. A null `style` adds nothing.
LOGFONTA BlockFont(CDC* dc, const FONTBLOCK& block, const BYTE style[4]) {
  CFont base;
  base.CreatePointFont(140, block.faceName, dc);
  LOGFONTA font{};
  base.GetLogFont(&font);
  std::memcpy(font.lfFaceName, block.faceName, std::min(sizeof font.lfFaceName, sizeof block.faceName));
  // The copied name may fill the whole array, so the last byte is forced to NUL.
  font.lfFaceName[sizeof font.lfFaceName - 1] = '\0';
  const BYTE none[4] = {};
  if (style == nullptr) style = none;
  font.lfWeight = block.style[0] != 0 || style[0] != 0 ? FW_BOLD : 0;
  font.lfItalic = block.style[1] != 0 || style[1] != 0 ? 1 : 0;
  font.lfUnderline = block.style[2] != 0 || style[2] != 0 ? 1 : 0;
  font.lfStrikeOut = block.style[3] != 0 || style[3] != 0 ? 1 : 0;
  return font;
}

// Measures whichever font `dc` holds now, so select the font first. The widest character counts,
// not a given text.
bool Fits(CDC* dc, int width, int height) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  return metrics.tmMaxCharWidth <= width && metrics.tmHeight <= height;
}

}  // namespace

// Makes the font at a fixed size: `pointSize`, or the block's own size when that is 0. 12 points
// become 120, since CreatePointFontIndirect takes tenths. The result is the font selected before,
// for the caller to put back.
CFont* CPrintPage::SelectFont(CFont* font, const BYTE style[4], COLORREF, const FONTBLOCK& block, int,
                              int pointSize, BOOL heavy) {
  LOGFONTA logFont = BlockFont(dc, block, style);
  logFont.lfHeight = (pointSize != 0 ? pointSize : int(block.points)) * 10;
  const int layout = dataPrefs != nullptr ? dataPrefs->schedulePrintForm : 0;
  if (heavy == 1 && layout >= 2 && layout <= 4) logFont.lfWeight = FW_HEAVY;
  font->CreatePointFontIndirect(&logFont, dc);
  return dc->SelectObject(font);
}

// Here `pointSize` is the height of the box in device units, 32 if it is 0, and the font shrinks
// until both its height and its widest character fit.
CFont* CPrintPage::SelectFittingFont(CFont* font, const BYTE style[4], COLORREF, const FONTBLOCK& block,
                                     int width, int pointSize, BOOL heavy) {
  LOGFONTA logFont = BlockFont(dc, block, style);
  const int layout = dataPrefs != nullptr ? dataPrefs->schedulePrintForm : 0;
  if (heavy == 1 && layout >= 2 && layout <= 4) logFont.lfWeight = FW_HEAVY;
  const int box = pointSize != 0 ? pointSize : 32;
  int height = box;
  CFont* previous = nullptr;
  for (bool first = true;; first = false) {
    logFont.lfHeight = height;
    if (!font->CreateFontIndirect(&logFont)) return previous;
    CFont* selectedBefore = dc->SelectObject(font);
    if (first) previous = selectedBefore;
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    if ((metrics.tmMaxCharWidth <= width && metrics.tmHeight <= box) || height <= kSmallestDeviceHeight) {
      return previous;
    }
    // GDI won't delete a font that is still selected, so the earlier font goes back first.
    dc->SelectObject(previous);
    font->DeleteObject();
    int next = height - kSmallStep;
    // The first miss jumps by proportion: for width 30 and a font 40 high whose widest character
    // is 60, 30 / (60 / 40) gives 20. Later rounds step down by 5. The height falls each round, so
    // the loop ends.
    if (first && width != 0 && metrics.tmHeight > 0 && metrics.tmMaxCharWidth > 0) {
      const int byWidth = int(width / (double(metrics.tmMaxCharWidth) / metrics.tmHeight));
      if (byWidth < height) next = byWidth;
    }
    height = std::max(next, kSmallestDeviceHeight);
  }
}

// Keeps four styles at one common size, lowering all of them by half a point until each fits: 10
// points go 100, 95, 90. On TRUE the fourth font is the one left selected.
BOOL CPrintPage::SelectFittingFonts(FittingFont fonts[4], const FONTBLOCK& block, int width, int height,
                                    int pointSize, BOOL heavy) {
  LOGFONTA logFonts[4];
  const int layout = dataPrefs != nullptr ? dataPrefs->schedulePrintForm : 0;
  for (int i = 0; i < 4; ++i) {
    logFonts[i] = BlockFont(dc, block, fonts[i].style);
    logFonts[i].lfHeight = pointSize * 10;
    if (heavy == 1 && layout >= 2 && layout <= 4) logFonts[i].lfWeight = FW_HEAVY;
  }
  CFont* before = nullptr;
  for (;;) {
    const bool smallest = logFonts[0].lfHeight <= kSmallestTenths;
    int made = 0;
    bool fit = true;
    for (; made < 4 && fit; ++made) {
      if (!fonts[made].font->CreatePointFontIndirect(&logFonts[made], dc)) {
        for (int i = 0; i < made; ++i) fonts[i].font->DeleteObject();
        if (before != nullptr) dc->SelectObject(before);
        return FALSE;
      }
      CFont* old = dc->SelectObject(fonts[made].font);
      if (before == nullptr) before = old;
      fit = smallest || Fits(dc, width, height);
    }
    if (fit) return TRUE;
    dc->SelectObject(before);
    // `made` already counts the font that did not fit, so that one is deleted too.
    for (int i = 0; i < made; ++i) fonts[i].font->DeleteObject();
    for (LOGFONTA& logFont : logFonts) logFont.lfHeight = std::max(logFont.lfHeight - kSmallStep, LONG(kSmallestTenths));
  }
}

// `height` is a box height in device units when both sizes are given; if either is 0 it is a point
// size, and 0 there means the block's size.
CFont* CPrintPage::SelectItemFont(CFont* font, int width, int height, const ToDoRecord* todo) {
  if (dataPrefs == nullptr) return nullptr;
  const FONTBLOCK& block = isToDoPage ? dataPrefs->todoPrint.fonts[1] : dataPrefs->schedulePrint.fonts[1];
  const BYTE* style = nullptr;
  const bool daily = isToDoPage && todo != nullptr && todo->repeatKey.word[1] == kDailyRepeatToDo;
  // Finished wins over overdue, and a daily repeating entry on a to-do page gets neither style.
  if (todo != nullptr && !daily) {
    if (todo->finished != 0) style = dataPrefs->calendarColours[4].flags;
    else if (ToDoDueMoment(todo) < ClockSeconds()) style = dataPrefs->calendarColours[5].flags;
  }
  if (width != 0 && height != 0) return SelectFittingFont(font, style, 0, block, width, height, FALSE);
  return SelectFont(font, style, 0, block, width, height, FALSE);
}

CFont* CPrintPage::SelectContentFont(CFont* font, int width, int height, int band, BOOL withStyle) {
  if (dataPrefs == nullptr) return nullptr;
  const FONTBLOCK& block = isToDoPage ? dataPrefs->todoPrint.fonts[1] : dataPrefs->schedulePrint.fonts[1];
  BYTE style[4] = {};
  if (withStyle) {
    style[1] = BYTE(dataPrefs->longs234[2] & 0xFF);  // italic
    style[3] = BYTE(dataPrefs->longs234[1] & 0xFF);  // strike-out
  }
  // Asks for heavy type in a filled title band; the methods called grant it only for print forms 2
  // to 4.
  const BOOL heavy = band == 1 && titleBandFilled == 1;
  if (width != 0 && height != 0) return SelectFittingFont(font, style, 0, block, width, height, heavy);
  return SelectFont(font, style, 0, block, width, height, heavy);
}
