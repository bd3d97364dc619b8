#include "addressprint/render/address_drawer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/address_splits.h"
#include "addressprint/render/fitted_text.h"
#include "addressprint/render/text_lines.h"
#include "data/core/sjis_bytes.h"
#include "platform/base/global_memory.h"
#include "platform/ui/gdi_text.h"
#include "platform/ui/rect.h"
#include "postal/postdic7.h"

namespace {

constexpr const char* kSample = "ワーク";

// The 528-byte block of Separate_Address: prefecture, town part up to the municipality, rest.
constexpr size_t kSeparatedBlock = 528;
constexpr size_t kTownOffset = 16, kTownBytes = 256;

RECT DeviceRect(const RECT& layout) {
  RECT rect{layout.left * 10, layout.top * 10, layout.right * 10, layout.bottom * 10};
  RectToDeviceUnits(&rect);
  return rect;
}

// An empty head takes the whole input of its split, and the tail is cleared.
void Fallback(const std::string& input, std::string& head, std::string& tail) {
  if (!head.empty()) return;
  head = input;
  tail.clear();
}

// The town part the postal dictionary finds in a domestic address; empty when it finds none.
std::string TownPartOf(const std::string& text) {
  HGLOBAL block = Separate_Address(text.c_str(), 1);
  if (block == 0) return {};
  std::string town;
  if (GlobalSize(block) >= kSeparatedBlock) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(block)); bytes != nullptr) {
      town.assign(bytes + kTownOffset, strnlen(bytes + kTownOffset, kTownBytes));
      GlobalUnlock(block);
    }
  }
  GlobalFree(block);
  return town;
}

bool BoldOrItalic(const FormFontBlock& font) { return (font.bold & 1) || (font.italic & 1); }

}  // namespace

AddressDrawer::AddressDrawer(ItemDrawing& drawing) : drawing_(drawing) {}

AddressDrawer::~AddressDrawer() = default;

void AddressDrawer::SplitAtTown(const std::string& text, std::string& head, std::string& tail) const {
  if (separated == 1 && !townPart.empty()) {
    if (size_t at = text.find(townPart); at != std::string::npos) {
      head = text.substr(0, at + townPart.size());
      tail = text.substr(at + townPart.size());
      return;
    }
  }
  SplitAfterCity(text, head, tail);
  if (tail.empty()) head = text;
}

void AddressDrawer::BuildLayouts(std::string& text, bool foreign) {
  for (std::string& line : slot) line.clear();
  townPart.clear();
  separated = 0;
  if (!foreign) {
    townPart = TownPartOf(text);
    separated = townPart.empty() ? 0 : 1;
  }
  JoinLines(text);
  whole = text;
  auto& s = slot;
  SplitAtBestBlank(text, s[11], s[12]);
  Fallback(text, s[11], s[12]);
  if (!s[12].empty()) {
    std::string second = s[12];
    SplitAtBestBlank(second, s[13], s[14]);
    Fallback(second, s[13], s[14]);
  }
  SplitAtFirstDigit(text, s[0], s[1]);
  Fallback(text, s[0], s[1]);
  SplitAfterWard(text, s[15], s[16]);
  Fallback(text, s[15], s[16]);
  SplitAtTown(text, s[2], s[3]);
  Fallback(text, s[2], s[3]);
  s[4] = s[2];
  SplitAtFirstDigit(s[3], s[5], s[6]);
  Fallback(s[3], s[5], s[6]);
  SplitAtTown(s[11], s[20], s[21]);
  if (s[20].empty()) {
    s[20] = text;
    s[21].clear();
  }
  s[9] = s[5];
  s[10] = s[6];
  SplitAfterPrefecture(s[4], s[7], s[8]);
  Fallback(s[4], s[7], s[8]);
  s[19] = s[12];
  SplitAtTown(s[11], s[17], s[18]);
  Fallback(s[11], s[17], s[18]);
}

std::vector<std::string> AddressDrawer::LinesOf(int code) const {
  const auto& s = slot;
  switch (code) {
    case 1: return {whole};
    case 2: return {s[0], s[1]};
    case 3: return {s[2], s[3]};
    case 4: return {s[4], s[5], s[6]};
    case 5: return {s[7], s[8], s[9], s[10]};
    case 6: return {s[11], s[12]};
    case 7: return {s[11], s[13], s[14]};
    case 8: return {s[15], s[16]};
    case 9: return {s[17], s[18], s[19]};
    case 10: return {s[20], s[21], s[12]};
    default: return {};
  }
}

bool AddressDrawer::CheckCandidateFont(HDC dc, HFONT font, int requested, bool vertical) {
  if (font == 0) return false;
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  leading = metrics.tmExternalLeading;
  if (!vertical) {
    cellWidth = metrics.tmAveCharWidth * 110 / 100;
    return metrics.tmHeight <= requested;
  }
  cellWidth = metrics.tmHeight * 110 / 200;
  return metrics.tmAveCharWidth <= requested;
}

void AddressDrawer::ReleaseFont(HDC dc) {
  if (fontHandle_ == 0) return;
  SelectObject(dc, previousFont_);
  DeleteObject(fontHandle_);
  fontHandle_ = 0;
  previousFont_ = 0;
}

int AddressDrawer::Choose(HDC dc, bool vertical) {
  for (; size > 0; --size) {
    HFONT font = CreateItemFont(dc, *drawing_.font, size, vertical);
    if (!CheckCandidateFont(dc, font, size, vertical)) {
      if (font != 0) DeleteObject(font);
      continue;
    }
    fontHandle_ = font;
    previousFont_ = SelectObject(dc, font);
    const int pitch = vertical ? leading + 2 * cellWidth : std::abs(size) + leading;
    const int across = vertical ? boxWidth : boxHeight;
    const int along = vertical ? boxHeight : boxWidth;
    for (int code : kCandidateOrder) {
      if (code == 2 && !slot[12].empty()) continue;
      const std::vector<std::string> lines = LinesOf(code);
      if (int(lines.size()) * pitch >= across) continue;
      const bool fits = std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return MeasureTextWidth(dc, line.c_str(), vertical) < along;
      });
      if (fits) return code;
    }
    ReleaseFont(dc);
  }
  return 0;
}

int AddressDrawer::ChooseLayout(HDC dc) { return Choose(dc, false); }
int AddressDrawer::ChooseLayoutVertical(HDC dc) { return Choose(dc, true); }

void AddressDrawer::DoubleOnLargeEnvelopes() {
  const PrintJobRecord& job = *drawing_.job;
  if (job.category == 2 && job.paper > 4 && job.form <= 8) drawing_.font->pointSize = int16_t(drawing_.font->pointSize * 2);
}

void AddressDrawer::DrawWithBreaks(HDC dc, std::string text, int left, int top, int right, int bottom, bool foreign) {
  RECT rect = DeviceRect(RECT{left, top, right, bottom});
  boxHeight = rect.bottom - rect.top;
  boxWidth = (rect.right - rect.left) * 95 / 100;
  BuildLayouts(text, foreign);
  DoubleOnLargeEnvelopes();
  MeasureFittedFont(dc, kSample, drawing_.paperArea, *drawing_.font, drawing_.scale, &size, &cellWidth);
  const int code = ChooseLayout(dc);
  if (size <= 0 || code == 0) return;
  std::vector<std::string> lines = LinesOf(code);
  // The one-line set is tested on the text as it came and drawn with its blanks made half width.
  if (code == 1) lines[0] = text;
  const UINT format = DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    if (i > 0 && std::abs(size) >= rect.bottom - rect.top) break;
    if (MeasureTextWidth(dc, lines[i].c_str(), false) > boxWidth) break;
    const bool last = lines.size() >= 2 && i + 1 == lines.size();
    RECT line = rect;
    DrawTextA(dc, lines[i].c_str(), int(lines[i].size()), &line, format | (last ? DT_RIGHT : 0));
    rect.top += std::abs(size);
  }
  ReleaseFont(dc);
}

void AddressDrawer::DrawWithBreaksVertical(HDC dc, std::string text, int left, int top, int right, int bottom,
                                           bool foreign) {
  const RECT frame = DeviceRect(RECT{left, top, right, bottom});
  boxHeight = (frame.bottom - frame.top) * 95 / 100;
  boxWidth = frame.right - frame.left;
  BuildLayouts(text, foreign);
  DoubleOnLargeEnvelopes();
  MeasureFittedFontVertical(dc, kSample, drawing_.paperArea, *drawing_.font, drawing_.scale, &size, &cellWidth);
  const int code = ChooseLayoutVertical(dc);
  if (size <= 0 || code == 0) return;
  std::vector<std::string> lines = LinesOf(code);
  if (code == 1) lines[0] = text;
  const UINT format = DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE;
  // Columns from the frame's right edge leftwards, one character height apart.
  int column = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    if (i > 0 && (column + 1) * std::abs(size) >= frame.right - frame.left) break;
    const int extent = MeasureTextWidth(dc, lines[i].c_str(), true);
    if (extent > boxHeight) break;
    RECT line = frame;
    OffsetRect(&line, boxWidth - column * std::abs(size), 0);
    const bool last = lines.size() >= 2 && i + 1 == lines.size();
    if (last) OffsetRect(&line, 0, boxHeight - extent);
    DrawTextA(dc, lines[i].c_str(), int(lines[i].size()), &line, format);
    ++column;
  }
  ReleaseFont(dc);
}

void AddressDrawer::DrawLines(HDC dc, const std::string& text, int left, int top, int right, int bottom, bool) {
  RECT rect = DeviceRect(RECT{left, top, right, bottom});
  boxHeight = rect.bottom - rect.top;
  boxWidth = rect.right - rect.left;
  const int lines = CountLines(text);
  int widest = 0;
  for (int i = 0; i < lines; ++i) widest = std::max(widest, CellWidth(GetLine(text, i)));
  DoubleOnLargeEnvelopes();
  FormFontBlock& font = *drawing_.font;
  int h = 0, w = 0;
  auto measure = [&] { MeasureFittedFont(dc, kSample, drawing_.paperArea, font, drawing_.scale, &h, &w); };
  if (font.pointSize > 0) {
    for (measure(); font.pointSize > 0 && std::abs(h) * lines >= boxHeight; measure()) --font.pointSize;
    for (; font.pointSize > 0 && std::abs(w) * widest >= boxWidth; measure()) --font.pointSize;
  }
  for (int i = 0; i < lines; ++i) {
    std::string line = GetLine(text, i);
    if (BoldOrItalic(font)) line += ' ';
    const int along = lines >= 2 && i + 1 == lines ? 2 : 0;
    DrawScaledText(dc, line.c_str(), rect, font, false, false, 100, 120, 100, along, 0, drawing_.scale);
    rect.top += std::abs(h);
    rect.bottom = rect.top + std::abs(h);
  }
}

void AddressDrawer::DrawLinesVertical(HDC dc, const std::string& text, int left, int top, int right, int bottom,
                                      bool) {
  RECT rect = DeviceRect(RECT{left, top, right, bottom});
  boxHeight = rect.bottom - rect.top;
  boxWidth = rect.right - rect.left;
  const int lines = CountLines(text);
  int longest = 0;
  for (int i = 0; i < lines; ++i) {
    const std::string line = GetLine(text, i);
    longest = std::max(longest, int(line.size()) - CountDBCSChars(line));
  }
  DoubleOnLargeEnvelopes();
  FormFontBlock& font = *drawing_.font;
  int h = 0, w = 0;
  auto measure = [&] { MeasureFittedFontVertical(dc, kSample, drawing_.paperArea, font, drawing_.scale, &h, &w); };
  if (font.pointSize > 0) {
    for (measure(); font.pointSize > 0 && std::abs(w) * lines * 2 >= boxWidth; measure()) --font.pointSize;
    for (; font.pointSize > 0 && std::abs(h) * longest >= boxHeight; measure()) --font.pointSize;
  }
  for (int i = 0; i < lines; ++i) {
    std::string line = GetLine(text, i);
    if (BoldOrItalic(font)) line += ' ';
    const int along = lines >= 2 && i + 1 == lines ? 2 : 0;
    DrawScaledText(dc, line.c_str(), rect, font, true, false, 100, 120, 100, along, 0, drawing_.scale);
    rect.right -= 2 * std::abs(w);
  }
}
