#include "addressprint/checklists/check_sheet.h"

#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"

namespace {

constexpr char kSample[] = "ワーク";
constexpr char kFace[] = "標準明朝";

HFONT MakeFont(HDC dc, const RECT& reference, int points, bool bold, double scale, int* width) {
  FormFontBlock block{};
  std::strcpy(block.faceName, kFace);
  block.pointSize = int16_t(points);
  block.bold = bold ? 1 : 0;
  int height = 0, average = 0;
  MeasureFittedFont(dc, kSample, reference, block, scale, &height, &average);
  if (width != nullptr) *width = average;
  return height > 0 ? CreateItemFont(dc, block, height, false) : 0;
}

}  // namespace

CheckFonts::CheckFonts(HDC dc, const RECT& reference, double scale)
    : title_(MakeFont(dc, reference, 16, false, scale, nullptr)),
      labels_(MakeFont(dc, reference, 8, true, scale, nullptr)),
      values_(MakeFont(dc, reference, 8, false, scale, &valueWidth_)) {}

CheckFonts::~CheckFonts() {
  for (HFONT font : {title_, labels_, values_})
    if (font != 0) DeleteObject(font);
}

int CheckSheet::Across(int hundredths) { return MmToDeviceUnits(hundredths, 0); }
int CheckSheet::Down(int hundredths) { return MmToDeviceUnits(hundredths, 1); }

CheckSheet::CheckSheet(HDC dc, const RECT& frame, const CheckFonts& fonts, int gap)
    : dc_(dc), frame_(frame), fonts_(fonts), gap_(gap), top_(frame.bottom + Down(100)), bottom_(frame.bottom) {}

RECT CheckSheet::BoxAt(int x, int width, int top, int height) const {
  const int left = frame_.left + Across(x);
  return RECT{left, top, width > 0 ? left + Across(width) : frame_.right, top + height};
}

void CheckSheet::Draw(const Text& text, int top, int height) {
  if (text.text.empty()) return;
  SelectObject(dc_, text.label ? fonts_.labels() : fonts_.values());
  RECT box = BoxAt(text.x, text.width, top, height);
  const UINT flags = text.flags != 0 ? text.flags : DT_SINGLELINE | DT_VCENTER;
  DrawTextA(dc_, text.text.c_str(), int(text.text.size()), &box, flags);
}

void CheckSheet::Row(std::initializer_list<Text> texts) {
  for (const Text& text : texts) Draw(text, top_, Down(kCheckRow));
  bottom_ = top_ + Down(kCheckRow);
  top_ = bottom_ + Down(gap_);
}

void CheckSheet::Rule(int below, int length) {
  const int y = bottom_ + Down(below);
  const int right = length > 0 ? frame_.left + Across(length) : frame_.right;
  Line(frame_.left, right, y);
  Line(frame_.left, right, y - 1);
  top_ = bottom_ + Down(kCheckSection);
}

void CheckSheet::Box(int x, int width, int height, const std::string& text) {
  if (text.empty()) return;
  SelectObject(dc_, fonts_.values());
  RECT box = BoxAt(x, width, top_, Down(height));
  DrawTextA(dc_, text.c_str(), int(text.size()), &box, DT_WORDBREAK);
}

void CheckSheet::Skip(int distance) { top_ = bottom_ + Down(distance); }

void CheckSheet::EndRowsAt(int bottom) {
  bottom_ = bottom;
  top_ = bottom + Down(gap_);
}

void CheckSheet::MoveBelowFrame(int distance) {
  top_ = frame_.bottom + Down(distance);
  bottom_ = top_;
}

void CheckSheet::Line(int left, int right, int y) {
  MoveToEx(dc_, left, y, nullptr);
  LineTo(dc_, right, y);
}
