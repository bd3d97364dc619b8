#include "address/view/euc_text.h"

#include "platform/base/cp932.h"
#include "platform/base/mbchar.h"

namespace {

bool TakesVoicedMark(unsigned char c) { return (c >= 0xB6 && c <= 0xC4) || (c >= 0xCA && c <= 0xCE); }
bool TakesSemiVoicedMark(unsigned char c) { return c >= 0xCA && c <= 0xCE; }
constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

// A double-byte code page 932 character in EUC-JP; false when it has no JIS X 0208 code.
bool AppendJis(unsigned int code, std::string* out) {
  unsigned int jis = _mbcjmstojis(code);
  if (jis == 0) return false;
  out->push_back(static_cast<char>(((jis >> 8) & 0xFF) | 0x80));
  out->push_back(static_cast<char>((jis & 0xFF) | 0x80));
  return true;
}

}  // namespace

std::string ConvertSjisToEuc(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(c) && i + 1 < text.size()) {
      auto trail = static_cast<unsigned char>(text[i + 1]);
      if (trail < 0x40 || !AppendJis(c * 256u + trail, &out)) out.append(text.substr(i, 2));
      ++i;
    } else if (IsHalfWidthKana(c)) {
      // The full-width katakana of a voiced letter follows its plain one, the semi-voiced one next.
      unsigned int full = _mbbtombc(c);
      unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      if (next == kVoicedMark && TakesVoicedMark(c)) {
        full += 1;
        ++i;
      } else if (next == kSemiVoicedMark && TakesSemiVoicedMark(c)) {
        full += 2;
        ++i;
      }
      if (!AppendJis(full, &out)) out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}
