#include "addressprint/render/text_lines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/base/cp932.h"

namespace {

// Bytes to cut at a field's width without splitting a double-byte character.
size_t CutAt(std::string_view text, size_t cells) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t step = IsCp932LeadByte(BYTE(text[at])) && at + 1 < text.size() ? 2 : 1;
    if (at + step > cells) break;
    at += step;
  }
  return at;
}

}  // namespace

int CountLines(std::string_view text) {
  if (text.empty()) return 0;
  int lines = 1;
  for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) {
    if (at + 2 < text.size()) ++lines;
  }
  return lines;
}

std::string GetLine(std::string_view text, int n) {
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) return {};
    start = end + 2;
  }
  const size_t end = text.find("\r\n", start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

void JoinLines(std::string& text) {
  std::string out;
  const int lines = CountLines(text);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) out += ' ';
    out += GetLine(text, i);
  }
  text = out;
}

void SplitTextInTwo(int charWidth, int width, std::string& text, std::string& first, std::string& second) {
  first.clear();
  second.clear();
  const int cells = charWidth > 0 ? width / charWidth : 0;
  if (CountLines(text) > 1) {
    const std::string line = GetLine(text, 0);
    if (int(line.size()) < cells) {
      first = line;
      second = GetLine(text, 1);
      return;
    }
    JoinLines(text);
  }
  if (int(text.size()) < cells) return;
  const size_t cut = CutAt(text, size_t(std::max(cells, 1)));
  first = text.substr(0, cut) + " ";
  second = text.substr(cut);
}

void SplitTextToLines(int charWidth, int width, std::string& text) {
  const int cells = charWidth > 0 ? width / charWidth : 0;
  if (int(text.size()) < cells) return;
  const size_t limit = size_t(std::max(cells, 1));
  std::string out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t lf = text.find('\n', start);
    std::string segment = text.substr(start, lf == std::string::npos ? std::string::npos : lf + 1 - start);
    while (segment.size() > limit) {
      size_t cut = CutAt(segment, limit);
      // A one-cell column still takes one whole double-byte character a line.
      if (cut == 0) cut = std::min<size_t>(2, segment.size());
      out += segment.substr(0, cut) + "\r\n";
      segment.erase(0, cut);
    }
    out += segment;
    if (!out.empty() && out.back() == '\r') out += '\n';
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  text = out;
}

std::string JoinNameParts(const char (&name)[32]) {
  const std::string family(name, strnlen(name, 16));
  const std::string given(name + 16, strnlen(name + 16, 16));
  return given.empty() ? family : given + " " + family;
}

void RankHistoryEntries(const unsigned char* entries, int count, int order[5]) {
  int values[5] = {};
  count = std::clamp(count, 0, 5);
  for (int i = 0; i < count; ++i) {
    uint16_t value = 0;
    std::memcpy(&value, entries + size_t(i) * 64 + 26, sizeof value);
    values[i] = value;
  }
  for (int rank = 0; rank < 5; ++rank) {
    order[rank] = -1;
    int best = -1;
    for (int i = 0; i < count; ++i) {
      if (values[i] > 0 && (best < 0 || values[i] > values[best])) best = i;
    }
    if (best < 0) continue;
    order[rank] = best;
    values[best] = 0;
  }
}

unsigned LastDigits(unsigned n) {
  if (n > 10000) return n % 10000;
  if (n > 1000) return n % 1000;
  if (n > 100) return n % 100;
  if (n > 10) return n % 10;
  return n;
}

std::string FormatDate(const uint16_t date[3]) {
  if (date[0] == 0 || date[1] == 0 || date[2] == 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%04d.%02d.%02d", date[0], date[1], date[2]);
  return text;
}
