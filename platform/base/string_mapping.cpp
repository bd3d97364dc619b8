/*
 * Maps code page 932 text by taking it through Unicode one character at a time. LCMapStringA
 * checks the arguments and hands the bytes to Map, which decodes a character, applies width, kana
 * and case steps in a fixed order and encodes the outcome. A full-width, kana or case result that
 * the code page lacks is dropped, and the character goes on as it was. The result is built in a
 * string of its own before anything is written, which is why source and destination may share a
 * buffer.
 */
#include "platform/base/string_mapping.h"

#include <cstring>
#include <string>

#include "platform/base/cp932.h"
#include "platform/base/cp932_unicode.h"
#include "platform/base/last_error.h"

namespace {

// Full-width forms of the half-width katakana U+FF61-U+FF9F, position by position.
constexpr char16_t kHalfKanaFullWidth[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
    u"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
// The table is indexed by distance from U+FF61, so one missing entry would shift the rest; 63
// forms and the literal's NUL are expected.
static_assert(sizeof kHalfKanaFullWidth / sizeof(char16_t) == 63 + 1);

constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfVoicedMark = 0xFF9E;
constexpr char16_t kHalfSemiVoicedMark = 0xFF9F;
constexpr char16_t kKatakanaU = 0x30A6;
constexpr char16_t kKatakanaVu = 0x30F4;

bool IsRepresentable(char16_t u) { return UnicodeToCp932(u) != kNoCp932; }

// Katakana that take the voiced mark by adding 1 (カ to ト, ハ to ホ), and those that take the
// semi-voiced mark by adding 2 (ハ to ホ).
bool TakesVoicedMark(char16_t u) {
  static constexpr char16_t kBases[] = u"カキクケコサシスセソタチツテトハヒフヘホ";
  return u != 0 && std::char_traits<char16_t>::find(kBases, 20, u) != nullptr;
}
bool TakesSemiVoicedMark(char16_t u) {
  static constexpr char16_t kBases[] = u"ハヒフヘホ";
  return u != 0 && std::char_traits<char16_t>::find(kBases, 5, u) != nullptr;
}

// `u` must satisfy IsHalfKana, as the index is not checked: U+FF76 gives index 21, カ.
char16_t HalfKanaToFull(char16_t u) { return kHalfKanaFullWidth[u - kHalfKanaFirst]; }

bool IsHalfKana(char16_t u) { return u >= kHalfKanaFirst && u <= kHalfSemiVoicedMark; }

// The half-width katakana of a full-width character, or 0.
char16_t FullToHalfKana(char16_t u) {
  // The bound leaves out the literal's NUL, so U+0000 yields 0 and not U+FFA0.
  for (char16_t i = 0; i < 63; ++i) {
    if (kHalfKanaFullWidth[i] == u) return char16_t(kHalfKanaFirst + i);
  }
  return 0;
}

// The two syllabaries lie 0x60 apart: カ U+30AB becomes か U+304B. The long vowel mark U+30FC is
// outside the ranges and stays, as do half-width katakana.
char16_t ToKanaSyllabary(char16_t u, bool toHiragana) {
  if (toHiragana) {
    if ((u >= 0x30A1 && u <= 0x30F6) || u == 0x30FD || u == 0x30FE) return char16_t(u - 0x60);
  } else if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E) {
    return char16_t(u + 0x60);
  }
  return u;
}

// A run of capitals and the start of its small letters, which must follow in the same order and
// number.
struct CaseRange {
  char16_t upperFirst;
  char16_t upperLast;
  char16_t lowerFirst;
};
constexpr CaseRange kCaseRanges[] = {
    {u'A', u'Z', u'a'},       {0xFF21, 0xFF3A, 0xFF41}, {0x0391, 0x03A9, 0x03B1},
    {0x0410, 0x042F, 0x0430}, {0x0401, 0x040F, 0x0451}, {0x2160, 0x216F, 0x2170},
};

char16_t ToCase(char16_t u, bool toUpper) {
  for (const CaseRange& r : kCaseRanges) {
    char16_t count = char16_t(r.upperLast - r.upperFirst);
    // Final sigma U+03C2 would land on U+03A2, which is no letter, so it is left alone;
    // lower-casing skips the same gap.
    if (toUpper && u >= r.lowerFirst && u <= r.lowerFirst + count && u != 0x03C2) {
      return char16_t(u - r.lowerFirst + r.upperFirst);
    }
    if (!toUpper && u >= r.upperFirst && u <= r.upperLast && u != 0x03A2) {
      return char16_t(u - r.upperFirst + r.lowerFirst);
    }
  }
  return u;
}

char16_t ToFullWidth(char16_t u) {
  // The space needs its own case: the fixed distance used for the other ASCII characters would
  // take it to U+FF00 instead of U+3000.
  if (u == 0x20) return 0x3000;
  if (u >= 0x21 && u <= 0x7E) return char16_t(u - 0x21 + 0xFF01);
  if (IsHalfKana(u)) return HalfKanaToFull(u);
  return u;
}

// The half-width form of a character: one or two units (a voiced kana and its mark); the
// character itself when it has none.
std::u16string ToHalfWidth(char16_t u) {
  if (u == 0x3000) return u" ";
  if (u >= 0xFF01 && u <= 0xFF5E) return std::u16string(1, char16_t(u - 0xFF01 + 0x21));
  if (char16_t half = FullToHalfKana(u)) return std::u16string(1, half);
  if (u == kKatakanaVu) return {FullToHalfKana(kKatakanaU), kHalfVoicedMark};
  // A voiced kana is found by stepping back to its base: ガ U+30AC is 1 above カ, giving ｶ and ﾞ; パ
  // is 2 above ハ. ヴ is handled earlier because it does not lie next to ウ.
  if (TakesVoicedMark(char16_t(u - 1))) return {FullToHalfKana(char16_t(u - 1)), kHalfVoicedMark};
  if (TakesSemiVoicedMark(char16_t(u - 2))) {
    return {FullToHalfKana(char16_t(u - 2)), kHalfSemiVoicedMark};
  }
  return std::u16string(1, u);
}

void AppendCode(std::string& out, uint16_t code) {
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

// One character of the source: its bytes and its Unicode value (kNoUnicode for bytes that are
// not a character).
struct SourceChar {
  size_t length;
  char16_t unicode;
};

// `left` must be at least 1. A lead byte without a valid trail byte is consumed alone, so the byte
// after it is read afresh: 0x81 followed by a line feed keeps the line feed as its own character.
SourceChar ReadChar(const unsigned char* s, size_t left) {
  if (IsCp932LeadByte(s[0]) && left >= 2 && IsCp932TrailByte(s[1])) {
    return {2, Cp932ToUnicode(uint16_t(s[0] << 8 | s[1]))};
  }
  if (IsCp932LeadByte(s[0])) return {1, kNoUnicode};
  return {1, Cp932ToUnicode(s[0])};
}

std::string Map(const unsigned char* s, size_t length, DWORD flags) {
  std::string out;
  for (size_t i = 0; i < length;) {
    const char* bytes = reinterpret_cast<const char*>(s + i);
    SourceChar c = ReadChar(s + i, length - i);
    i += c.length;
    if (c.unicode == kNoUnicode) {
      out.append(bytes, c.length);
      continue;
    }
    char16_t u = c.unicode;
    if ((flags & LCMAP_FULLWIDTH) && IsHalfKana(u) && i < length) {
      // A half-width mark after a kana that takes it joins it.
      SourceChar next = ReadChar(s + i, length - i);
      char16_t full = HalfKanaToFull(u);
      char16_t joined = 0;
      if (next.unicode == kHalfVoicedMark) {
        if (TakesVoicedMark(full)) joined = char16_t(full + 1);
        if (full == kKatakanaU) joined = kKatakanaVu;
      } else if (next.unicode == kHalfSemiVoicedMark && TakesSemiVoicedMark(full)) {
        joined = char16_t(full + 2);
      }
      // The mark is skipped only once the joined kana is accepted: bytes B6 DE become the single
      // character 0x834B. Otherwise the mark stays in the input and is mapped on its own in the
      // next round.
      if (joined != 0 && IsRepresentable(joined)) {
        u = joined;
        i += next.length;
      }
    }
    // Widening precedes the kana step, which knows only full-width forms; with LCMAP_HIRAGANA
    // added, ｶ becomes カ and then か.
    if (flags & LCMAP_FULLWIDTH) {
      char16_t full = ToFullWidth(u);
      if (IsRepresentable(full)) u = full;
    }
    if (flags & (LCMAP_HIRAGANA | LCMAP_KATAKANA)) {
      char16_t kana = ToKanaSyllabary(u, (flags & LCMAP_HIRAGANA) != 0);
      if (IsRepresentable(kana)) u = kana;
    }
    std::u16string mapped(1, u);
    if (flags & LCMAP_HALFWIDTH) mapped = ToHalfWidth(u);
    if (flags & (LCMAP_UPPERCASE | LCMAP_LOWERCASE)) {
      // Case comes last and works on the narrowed units, so Ａ with LCMAP_HALFWIDTH and
      // LCMAP_LOWERCASE ends as the one byte 0x61.
      for (char16_t& m : mapped) {
        char16_t cased = ToCase(m, (flags & LCMAP_UPPERCASE) != 0);
        if (IsRepresentable(cased)) m = cased;
      }
    }
    // A joined pair cannot end up here, since its full-width kana differs from the half-width one
    // that was read; the mark's bytes are therefore not lost.
    if (mapped.size() == 1 && mapped[0] == c.unicode) {
      // Unchanged: keep the very bytes, also where the code page has two codes for it.
      out.append(bytes, c.length);
      continue;
    }
    for (char16_t m : mapped) AppendCode(out, UnicodeToCp932(m));
  }
  return out;
}

}  // namespace

int LCMapStringA(LCID locale, DWORD flags, LPCSTR source, int sourceLength, LPSTR out,
                 int outSize) {
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || outSize < 0 ||
      (outSize > 0 && out == nullptr)) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  constexpr DWORD kKnown = LCMAP_LOWERCASE | LCMAP_UPPERCASE | LCMAP_HIRAGANA | LCMAP_KATAKANA |
                           LCMAP_HALFWIDTH | LCMAP_FULLWIDTH;
  auto both = [flags](DWORD a, DWORD b) { return (flags & a) && (flags & b); };
  if (flags == 0 || (flags & ~kKnown) != 0 || both(LCMAP_LOWERCASE, LCMAP_UPPERCASE) ||
      both(LCMAP_HIRAGANA, LCMAP_KATAKANA) || both(LCMAP_HALFWIDTH, LCMAP_FULLWIDTH)) {
    return FailWith(ERROR_INVALID_FLAGS);
  }
  // With -1 the NUL is part of the input and so of the result; with an explicit length no
  // terminator is added.
  size_t length = sourceLength == -1 ? strlen(source) + 1 : static_cast<size_t>(sourceLength);
  std::string result = Map(reinterpret_cast<const unsigned char*>(source), length, flags);
  if (result.size() > static_cast<size_t>(INT32_MAX)) return FailWith(ERROR_INVALID_PARAMETER);
  int needed = static_cast<int>(result.size());
  // The size query must come before the capacity test, which would refuse it. Widening can double
  // the size: "a" needs 2 bytes.
  if (outSize == 0) return needed;
  // A short buffer is left untouched, with no partial result.
  if (needed > outSize) return FailWith(ERROR_INSUFFICIENT_BUFFER);
  memcpy(out, result.data(), result.size());
  return needed;
}
