/*
 * Paints the title band's texts from left to right and reports the area they took. Each text is
 * measured in its own font, and the right edge of one piece is the left edge of the next. The
 * caller's font is put back at the end, but the transparent background mode and white text colour
 * stay set on the device context.
 */
#include "schedule/week/panel_title.h"

#include "data/settings/data_prefs.h"
#include "schedule/week/calendar_panel.h"

namespace {

constexpr int kLargePoints = 26;
constexpr int kSmallPoints = 12;
constexpr int kSeparatorWidth = 2;
constexpr int kBottomMargin = 3;
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

SIZE TextSize(HDC dc, const CString& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
  return size;
}

}  // namespace

RECT PaintTitleTexts(HDC dc, const CString& large, const std::vector<TitleText>& small) {
  const ColourSetting bold{{1, 0, 0, 0}, 0};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kWhite);
  HFONT largeFont = CreateViewFont(ViewFont::kTitle, &bold, kLargePoints);
  HGDIOBJ previous = SelectObject(dc, largeFont);
  const int width = TextSize(dc, large).cx;
  RECT box = {0, 0, width + 2, kTitleBandHeight};
  DrawTextA(dc, large, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RECT separator = {width + 2, 4, width + 2 + kSeparatorWidth, kTitleBandHeight - 4};
  HBRUSH white = CreateSolidBrush(kWhite);
  FillRect(dc, &separator, white);
  DeleteObject(white);
  int right = separator.right;
  for (const TitleText& part : small) {
    HFONT font = CreateViewFont(part.face, &bold, kSmallPoints);
    SelectObject(dc, font);
    SIZE size = TextSize(dc, part.text);
    // After a large text 40 wide the separator spans 42 to 44, so a first small text 30 wide gets
    // 44 to 78.
    RECT text = {right, 0, right + size.cx + 4, kTitleBandHeight - kBottomMargin};
    DrawTextA(dc, part.text, -1, &text, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    right = text.right;
    // A font must be out of the device context before it is deleted.
    SelectObject(dc, largeFont);
    DeleteObject(font);
  }
  SelectObject(dc, previous);
  DeleteObject(largeFont);
  return RECT{0, 0, right + 2, kTitleBandHeight};
}
