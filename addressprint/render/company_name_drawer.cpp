#include "addressprint/render/company_name_drawer.h"

#include <cstdlib>

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"
#include "data/core/sjis_bytes.h"

namespace {

constexpr const char* kSample = "ワーク";
constexpr int kSmallestPoints = 5;

}  // namespace

int VerticalGuideLine(const ItemDrawing& drawing, int itemLeft) {
  const RECT& paper = drawing.paperArea;
  if (!IsMultiCardPaper(*drawing.job)) return paper.left + (paper.right - paper.left) * 3 / 5;
  const int width = MmToDeviceUnits(drawing.job->paperWidth * 100, 0);
  int x = width * 3 / 10;
  if (itemLeft > width / 2) x += width / 2;
  return x;
}

CompanyNameDrawer::CompanyNameDrawer(ItemDrawing& drawing) : drawing_(drawing) {}

void CompanyNameDrawer::DrawRecipientCompany(HDC dc, const std::string& name, int left, int top, int right,
                                             int bottom) {
  Draw(dc, name, RECT{left, top, right, bottom}, false);
}

void CompanyNameDrawer::DrawRecipientCompanyVertical(HDC dc, const std::string& name, int left, int top, int right,
                                                     int bottom) {
  Draw(dc, name, RECT{left, top, right, bottom}, true);
}

void CompanyNameDrawer::DrawSenderCompany(HDC dc, const std::string& name, int left, int top, int right, int bottom) {
  Draw(dc, name, RECT{left, top, right, bottom}, false);
}

void CompanyNameDrawer::DrawSenderCompanyVertical(HDC dc, const std::string& name, int left, int top, int right,
                                                  int bottom) {
  Draw(dc, name, RECT{left, top, right, bottom}, true);
}

void CompanyNameDrawer::Draw(HDC dc, std::string name, const RECT& layout, bool vertical) {
  if (name.empty()) return;
  RECT rect{layout.left * 10, layout.top * 10, layout.right * 10, layout.bottom * 10};
  RectToDeviceUnits(&rect);
  const int boxHeight = rect.bottom - rect.top, boxWidth = rect.right - rect.left;
  FormFontBlock& font = *drawing_.font;
  int h = 0, w = 0;
  auto measure = [&] {
    if (vertical) MeasureFittedFontVertical(dc, kSample, drawing_.paperArea, font, drawing_.scale, &h, &w);
    else MeasureFittedFont(dc, kSample, drawing_.paperArea, font, drawing_.scale, &h, &w);
  };
  const int cells = CellWidth(name), characters = cells - CountDBCSChars(name);
  // Sizes go down one point at a time and never below 5 points, fitting or not.
  for (; font.pointSize > kSmallestPoints; --font.pointSize) {
    measure();
    if (vertical ? std::abs(h) * characters < boxHeight : std::abs(h) < boxHeight) break;
  }
  for (; font.pointSize > kSmallestPoints; --font.pointSize) {
    measure();
    if (vertical ? 2 * std::abs(w) < boxWidth : std::abs(w) * cells < boxWidth) break;
  }
  measure();
  if ((font.bold & 1) || (font.italic & 1)) name += ' ';
  if (!vertical) {
    DrawFittedText(dc, name.c_str(), rect, font, false, false, 100, 120, 100, 0, 0, drawing_.scale);
    return;
  }
  const int x = VerticalGuideLine(drawing_, rect.left);
  const int d = std::abs(w);
  int across = 2;
  if (x + 2 * d < rect.right && rect.left < x - 2 * d) {
    rect.right = x + d;
    across = 0;
  } else if (rect.left < x - 2 * d) {
    across = 0;
  }
  DrawFittedText(dc, name.c_str(), rect, font, true, false, 100, 120, 100, 0, across, drawing_.scale);
}
