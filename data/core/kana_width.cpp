#include "data/core/kana_width.h"

#include <algorithm>
#include <map>

#include "data/core/sjis_bytes.h"
#include "platform/base/cp932.h"
#include "platform/base/mbchar.h"

namespace {

constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

// Hiragana of the half-width katakana bytes 0xA6 to 0xDD that have one.
constexpr char HalfKanaLetters[] =
    "ｧｱｨｲｩｳｪｴｫｵｶｷｸｹｺｻｼｽｾｿﾀﾁｯﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜｦﾝ";
constexpr char HiraganaLetters[] =
    "ぁあぃいぅうぇえぉおかきくけこさしすせそたちっつてとなにぬねのはひふへほまみむめもゃやゅゆょよらりるれろわをん";
constexpr char VoicedKana[] =
    "がぎぐげござじずぜぞだぢづでどばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr char SemiVoicedKana[] = "ぱぴぷぺぽパピプペポ";
// Other full-width forms that the half-width conversion also accepts.
constexpr char ExtraFullWidth[] = "＼～＂＇｀";
constexpr char ExtraHalfWidth[] = "\\~\"'`";
// Kana without a half-width form of their own that narrow to the nearest one.
constexpr char NearKana[] = "ヰゐヱゑヵヶヮゎ";
constexpr char NearHalfKana[] = "ｲｲｴｴｶｹﾜﾜ";

constexpr UINT kKatakanaU = 0x8345;   // ウ
constexpr UINT kKatakanaVu = 0x8394;  // ヴ
constexpr UINT kKatakanaN = 0x8393;   // ン

struct WidthTables {
  UINT fullOfByte[256] = {};
  std::map<UINT, UINT> halfOfFull;
  UINT hiraganaOfHalf[256] = {};
  std::map<UINT, bool> voiced;
  std::map<UINT, bool> semiVoiced;
};

void AddCodes(const char* text, std::map<UINT, bool>& set) {
  for (; *text != '\0'; text += 2) set[CharCodeAt(text)] = true;
}

const WidthTables& Tables() {
  static const WidthTables tables = [] {
    WidthTables t;
    // The system's full-width forms of ASCII and of the half-width katakana.
    for (UINT byte = 0x20; byte <= 0xDF; ++byte) {
      if (byte <= 0x7E || byte >= 0xA1) t.fullOfByte[byte] = _mbbtombc(byte);
    }
    for (UINT byte = 0; byte < 256; ++byte) {
      if (t.fullOfByte[byte] != 0) t.halfOfFull[t.fullOfByte[byte]] = byte;
    }
    for (int i = 0; ExtraHalfWidth[i] != '\0'; ++i) {
      t.halfOfFull[CharCodeAt(ExtraFullWidth + 2 * i)] = static_cast<unsigned char>(ExtraHalfWidth[i]);
    }
    for (int i = 0; NearHalfKana[i] != '\0'; ++i) {
      t.halfOfFull[CharCodeAt(NearKana + 2 * i)] = static_cast<unsigned char>(NearHalfKana[i]);
    }
    const char* hiragana = HiraganaLetters;
    for (const char* half = HalfKanaLetters; *half != '\0'; ++half, hiragana += 2) {
      UINT byte = static_cast<unsigned char>(*half);
      UINT code = CharCodeAt(hiragana);
      t.hiraganaOfHalf[byte] = code;
      t.halfOfFull[code] = byte;
    }
    AddCodes(VoicedKana, t.voiced);
    AddCodes(SemiVoicedKana, t.semiVoiced);
    return t;
  }();
  return tables;
}

// The unvoiced kana of a voiced or semi-voiced one.
UINT UnvoicedBase(UINT code) {
  if (code == kKatakanaVu) return kKatakanaU;
  if (IsVoicedKana(code)) return code - 1;
  if (IsSemiVoicedKana(code)) return code - 2;
  return code;
}

// The kana a voicing mark makes of `code`, or 0 when that kana does not take the mark.
// Hiragana has no ヴ, so `allowVu` is false for conversions that end in hiragana.
UINT MergeMark(UINT code, unsigned char mark, bool allowVu) {
  if (mark == kVoicedMark) {
    if (code == kKatakanaU) return allowVu ? kKatakanaVu : 0;
    // ン is followed by ヴ in the code table, but ﾝﾞ is no ヴ.
    if (code == kKatakanaN) return 0;
    return IsVoicedKana(code + 1) ? code + 1 : 0;
  }
  if (mark == kSemiVoicedMark) return IsSemiVoicedKana(code + 2) ? code + 2 : 0;
  return 0;
}

bool IsHalfKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }
bool IsKatakana(UINT code) { return (code >= 0x8340 && code <= 0x8396) || code == 0x815B || code == 0x8145; }
bool IsHiragana(UINT code) { return (code >= 0x829F && code <= 0x82F1) || code == 0x814A || code == 0x814B; }

// Writes into the destination while it has room; the destination always stays terminated.
class Output {
 public:
  Output(char* dest, size_t size) : dest_(dest), size_(size) {
    if (size_ > 0) dest_[0] = '\0';
  }
  // Appends the bytes of one character (and its mark), all or nothing.
  bool Put(const char* bytes, size_t length) {
    if (size_ == 0 || used_ + length > size_ - 1) return false;
    for (size_t i = 0; i < length; ++i) dest_[used_++] = bytes[i];
    dest_[used_] = '\0';
    return true;
  }
  bool PutCode(UINT code, unsigned char mark = 0) {
    char bytes[3];
    size_t length = PutCharCode(bytes, code);
    if (mark != 0) bytes[length++] = static_cast<char>(mark);
    return Put(bytes, length);
  }

 private:
  char* dest_;
  size_t size_;
  size_t used_ = 0;
};

enum class Widen { AllBytes, KanaOnly, KanaToHiragana };

char* WidenText(const char* source, size_t limit, char* dest, size_t destSize, Widen mode) {
  const WidthTables& t = Tables();
  Output out(dest, destSize);
  size_t at = 0;
  while (source[at] != '\0') {
    size_t length = CharLengthAt(source + at);
    if (at + length > limit) break;
    auto byte = static_cast<unsigned char>(source[at]);
    bool convert = length == 1 && t.fullOfByte[byte] != 0 && (mode == Widen::AllBytes || IsHalfKana(byte));
    if (!convert) {
      if (!out.Put(source + at, length)) break;
      at += length;
      continue;
    }
    UINT code = t.fullOfByte[byte];
    size_t used = 1;
    auto next = static_cast<unsigned char>(source[at + 1]);
    if (at + 1 < limit && (next == kVoicedMark || next == kSemiVoicedMark)) {
      if (UINT merged = MergeMark(code, next, mode != Widen::KanaToHiragana); merged != 0) {
        code = merged;
        used = 2;
      }
    }
    if (mode == Widen::KanaToHiragana) code = _mbctohira(code);
    if (!out.PutCode(code)) break;
    at += used;
  }
  return dest;
}

using CharFilter = bool (*)(UINT code);

char* NarrowText(const char* source, size_t limit, char* dest, size_t destSize, CharFilter filter) {
  Output out(dest, destSize);
  size_t at = 0;
  while (source[at] != '\0') {
    size_t length = CharLengthAt(source + at);
    if (at + length > limit) break;
    UINT code = CharCodeAt(source + at);
    UINT half = length == 2 && filter(code) ? ToHalfWidthChar(code) : code;
    bool ok;
    if (half == code) {
      ok = out.Put(source + at, length);
    } else {
      unsigned char mark = IsVoicedKana(code) ? kVoicedMark : IsSemiVoicedKana(code) ? kSemiVoicedMark : 0;
      ok = out.PutCode(half, mark);
    }
    if (!ok) break;
    at += length;
  }
  return dest;
}

using CharMap = UINT (*)(UINT code);

char* MapDoubleByte(const char* source, size_t limit, char* dest, size_t destSize, CharMap map) {
  Output out(dest, destSize);
  size_t at = 0;
  while (source[at] != '\0') {
    size_t length = CharLengthAt(source + at);
    if (at + length > limit) break;
    bool ok = length == 2 ? out.PutCode(map(CharCodeAt(source + at))) : out.Put(source + at, 1);
    if (!ok) break;
    at += length;
  }
  return dest;
}

bool AnyCharacter(UINT) { return true; }

bool IsLeadAt(std::string_view text, size_t i) { return i + 1 < text.size() && IsCp932LeadByte(BYTE(text[i])); }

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

}  // namespace

UINT ToUpperFullWidth(UINT code) { return code >= 0x8281 && code <= 0x829A ? code - 0x21 : code; }

UINT ToHalfWidthChar(UINT code) {
  const WidthTables& t = Tables();
  auto found = t.halfOfFull.find(UnvoicedBase(code));
  return found != t.halfOfFull.end() ? found->second : code;
}

bool IsVoicedKana(UINT code) { return Tables().voiced.count(code) != 0; }

bool IsSemiVoicedKana(UINT code) { return Tables().semiVoiced.count(code) != 0; }

UINT HalfKanaCharToHiragana(UINT code) {
  if (code >= 256) return code;
  UINT hiragana = Tables().hiraganaOfHalf[code];
  return hiragana != 0 ? hiragana : code;
}

char* ToFullWidthKana(const char* source, size_t limit, char* dest, size_t destSize) {
  return WidenText(source, limit, dest, destSize, Widen::AllBytes);
}

char* HalfKanaToKatakana(const char* source, size_t limit, char* dest, size_t destSize) {
  return WidenText(source, limit, dest, destSize, Widen::KanaOnly);
}

char* HalfKanaToHiraganaString(const char* source, size_t limit, char* dest, size_t destSize) {
  return WidenText(source, limit, dest, destSize, Widen::KanaToHiragana);
}

char* ToHalfWidthString(const char* source, size_t limit, char* dest, size_t destSize) {
  return NarrowText(source, limit, dest, destSize, AnyCharacter);
}

char* KatakanaToHalfKana(const char* source, size_t limit, char* dest, size_t destSize) {
  return NarrowText(source, limit, dest, destSize, IsKatakana);
}

char* HiraganaToHalfKana(const char* source, size_t limit, char* dest, size_t destSize) {
  return NarrowText(source, limit, dest, destSize, IsHiragana);
}

char* ToHiragana(const char* source, size_t limit, char* dest, size_t destSize) {
  return MapDoubleByte(source, limit, dest, destSize, [](UINT code) -> UINT { return _mbctohira(code); });
}

char* ToKatakana(const char* source, size_t limit, char* dest, size_t destSize) {
  return MapDoubleByte(source, limit, dest, destSize, [](UINT code) -> UINT { return _mbctokata(code); });
}

int32_t IsAllDigits(const char* text) {
  for (; *text != '\0'; ++text)
    if (*text < '0' || *text > '9') return 0;
  return 1;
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
    // The system's own single-byte forms: ヶ and ヵ keep their full width here.
    const unsigned code = CodeAt(text, i);
    const unsigned narrow = _mbctombb(code);
    if (narrow != code && narrow <= 0xFF && IsNarrowAlphanumeric(narrow)) {
      out += char(narrow);
      if (IsVoicedKana(code)) out += char(kVoicedMark);
      else if (IsSemiVoicedKana(code)) out += char(kSemiVoicedMark);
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
