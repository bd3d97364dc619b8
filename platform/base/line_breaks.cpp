#include "platform/base/line_breaks.h"

namespace {

constexpr std::u16string_view kNoLineStart =
    u"’”）〕］｝〉》」』】〙〗〟｠»)]}"   // closing brackets
    u"‐〜゠–～"                         // hyphens and waves
    u"？！‼⁇⁈⁉?!"                       // question and exclamation marks
    u"・：；:;"                          // middle dots, colons
    u"。．.、，,"                        // full stops and commas
    u"ヽヾゝゞ々〻"                      // iteration marks
    u"ー゛゜"                            // prolonged sound and voicing marks
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    u"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    u"｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ";              // half-width forms

constexpr std::u16string_view kNoLineEnd = u"‘“（〔［｛〈《「『【〘〖〝｟«([{｢";

}  // namespace

bool MayStartLine(char16_t c) { return kNoLineStart.find(c) == std::u16string_view::npos; }

bool MayEndLine(char16_t c) { return kNoLineEnd.find(c) == std::u16string_view::npos; }

size_t KinsokuLineLength(std::u16string_view text, size_t fitting) {
  if (fitting >= text.size()) return text.size();
  for (size_t length = fitting; length >= 1; --length) {
    if (MayStartLine(text[length]) && MayEndLine(text[length - 1])) return length;
  }
  return fitting;
}
