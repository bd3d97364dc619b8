#include "addressprint/render/text_conversion.h"

#include "data/core/kana_width.h"
#include "platform/base/cp932.h"
#include "platform/base/mbchar.h"

namespace {

constexpr char kKanjiNumerals[] = "〇一二三四五六七八九";
constexpr char kFullWidthDigits[] = "０１２３４５６７８９";
constexpr char kFullWidthSpace[] = "　";
constexpr char kFullWidthMinus[] = "－";
constexpr char kNo[] = "の";

static_assert(sizeof kKanjiNumerals == 21 && sizeof kFullWidthDigits == 21, "two bytes a numeral");

bool IsLeadAt(std::string_view text, size_t i) {
  return i + 1 < text.size() && IsCp932LeadByte(BYTE(text[i]));
}

unsigned CodeAt(std::string_view text, size_t i) { return unsigned(BYTE(text[i])) << 8 | BYTE(text[i + 1]); }

void AppendCode(std::string& out, unsigned code) {
  if (code > 0xFF) out += char(code >> 8);
  out += char(code & 0xFF);
}

std::string_view Limited(std::string_view text, size_t limit) {
  text = text.substr(0, std::min(limit, text.size()));
  if (size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  return text;
}

bool IsNarrowAlphanumeric(unsigned byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= 0xA6 && byte <= 0xDF);
}

// Replaces every whole-character occurrence of the two-byte `from` by `to`.
void ReplaceCharacter(std::string& text, const char* from, std::string_view to) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (IsLeadAt(text, i)) {
      if (text[i] == from[0] && text[i + 1] == from[1]) {
        out += to;
      } else {
        out.append(text, i, 2);
      }
      i += 2;
    } else {
      out += text[i++];
    }
  }
  text = out;
}

}  // namespace

int CountDBCSChars(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    if (IsLeadAt(text, i)) {
      ++count;
      i += 2;
    } else {
      ++i;
    }
  }
  return count;
}

bool IsDBCSPair(const char* p) {
  return p != nullptr && IsCp932LeadByte(BYTE(p[0])) && IsCp932TrailByte(BYTE(p[1]));
}

std::string NormalizeToHalfWidth(std::string_view text, size_t limit) {
  text = Limited(text, limit);
  std::string joined(text.size() * 2 + 1, '\0');
  ToFullWidthKana(text.data(), text.size(), joined.data(), joined.size());
  joined.resize(joined.find('\0'));
  std::string out;
  for (size_t i = 0; i < joined.size();) {
    if (IsLeadAt(joined, i)) {
      const unsigned code = CodeAt(joined, i);
      const unsigned narrow = ToHalfWidthChar(code);
      AppendCode(out, narrow != code && narrow <= 0xFF ? narrow : code);
      i += 2;
    } else {
      out += joined[i++];
    }
  }
  return out;
}

std::string NarrowAlphanumerics(std::string_view text, size_t limit) {
  text = Limited(text, limit);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (!IsLeadAt(text, i)) {
      out += text[i++];
      continue;
    }
    const unsigned code = CodeAt(text, i);
    const unsigned narrow = _mbctombb(code);
    if (narrow != code && narrow <= 0xFF && IsNarrowAlphanumeric(narrow)) {
      out += char(narrow);
      if (IsVoicedKana(code)) out += char(0xDE);
      else if (IsSemiVoicedKana(code)) out += char(0xDF);
    } else {
      out.append(text.data() + i, 2);
    }
    i += 2;
  }
  return out;
}

std::string WidenAlphanumerics(std::string_view text, size_t limit) {
  text = Limited(text, limit);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (IsLeadAt(text, i)) {
      out.append(text.data() + i, 2);
      i += 2;
      continue;
    }
    const unsigned byte = BYTE(text[i++]);
    const bool alphanumeric = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    if (alphanumeric) AppendCode(out, _mbbtombc(byte));
    else out += char(byte);
  }
  return out;
}

void FullWidthSpaceToHalf(std::string& text) { ReplaceCharacter(text, kFullWidthSpace, " "); }

void FullWidthMinusToHyphen(std::string& text) { ReplaceCharacter(text, kFullWidthMinus, "-"); }

void DashToNo(std::string& text) {
  ReplaceCharacter(text, kFullWidthMinus, kNo);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (IsLeadAt(text, i)) {
      out.append(text, i, 2);
      i += 2;
    } else if (text[i] == '-') {
      out += kNo;
      ++i;
    } else {
      out += text[i++];
    }
  }
  text = out;
}

void DigitsToKanji(std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (IsLeadAt(text, i)) {
      const unsigned code = CodeAt(text, i);
      const unsigned zero = CodeAt(kFullWidthDigits, 0);
      if (code >= zero && code <= zero + 9) out.append(kKanjiNumerals + (code - zero) * 2, 2);
      else out.append(text, i, 2);
      i += 2;
    } else if (text[i] >= '0' && text[i] <= '9') {
      out.append(kKanjiNumerals + (text[i] - '0') * 2, 2);
      ++i;
    } else {
      out += text[i++];
    }
  }
  text = out;
}
