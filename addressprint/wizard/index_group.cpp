#include "addressprint/wizard/index_group.h"

#include <cstring>

#include "data/core/kana_width.h"
#include "platform/base/cp932.h"

namespace {

// The first characters of each group, groups 1 to 10; the letters are group 11.
constexpr const char* kGroupCharacters[] = {
    "ァアィイゥウェエォオ", "カガキギクグケゲコゴ", "サザシジスズセゼソゾ", "タダチヂッツヅテデトド", "ナニヌネノ",
    "ハバパヒビピフブプヘベペホボポ", "マミムメモ", "ャヤュユョヨ", "ラリルレロ", "ヮワヰヱヲンヴヵヶ",
};

UINT CharacterAt(const char* text) {
  const BYTE lead = BYTE(text[0]);
  if (lead == 0) return 0;
  if (IsCp932LeadByte(lead) && text[1] != '\0') return UINT(lead) << 8 | BYTE(text[1]);
  return lead;
}

// Compared character by character: a trail byte of one character may equal a byte of another.
bool Contains(const char* characters, UINT code) {
  for (const char* p = characters; *p != '\0'; p += CharacterAt(p) > 0xFF ? 2 : 1)
    if (CharacterAt(p) == code) return true;
  return false;
}

}  // namespace

int GetIndexGroup(const AddressRecord& record) {
  char wide[2 * sizeof record.reading + 2] = {};
  char katakana[sizeof wide] = {};
  ToFullWidthKana(record.reading, sizeof record.reading, wide, sizeof wide);
  ToKatakana(wide, sizeof wide, katakana, sizeof katakana);
  const UINT code = CharacterAt(katakana);
  if (code == 0) return kOtherIndexGroup;
  for (int group = 0; group < 10; ++group)
    if (Contains(kGroupCharacters[group], code)) return group + 1;
  const bool upper = code >= CharacterAt("Ａ") && code <= CharacterAt("Ｚ");
  const bool lower = code >= CharacterAt("ａ") && code <= CharacterAt("ｚ");
  return upper || lower ? 11 : kOtherIndexGroup;
}
