/*
 * Maps between the positions of a Qt document, which count UTF-16 units, and byte positions in its
 * code page 932 form. The constructor copies the text and notes the byte count before each unit;
 * the lookups use that snapshot, so it must be built anew after the document changes. AppendCp932
 * alone decides what a unit becomes, which keeps the offsets and Cp932OfRange in step.
 */
#include "platform/ui/rich_text_positions.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "platform/base/cp932_unicode.h"
#include "platform/base/text_encoding.h"

namespace {

constexpr char16_t kParagraphEnd = 0x2029;
constexpr char16_t kLineBreak = 0x2028;
constexpr char16_t kObject = 0xFFFC;

// The code page 932 bytes of one document character ("?" for what code page 932 lacks; the
// second half of a surrogate pair has none, its first half stands for the pair).
void AppendCp932(QChar c, std::string* out) {
  char16_t u = c.unicode();
  if (u == kParagraphEnd || u == kLineBreak) {
    out->append("\r\n");
    return;
  }
  if (u == kObject) {
    out->push_back(' ');
    return;
  }
  if (c.isLowSurrogate()) return;
  uint16_t code = c.isHighSurrogate() ? kNoCp932 : UnicodeToCp932(u);
  if (code == kNoCp932 && u != 0) {
    out->push_back('?');
  } else if (code > 0xFF) {
    out->push_back(char(code >> 8));
    out->push_back(char(code & 0xFF));
  } else {
    out->push_back(char(code));
  }
}

int BytesOf(QChar c) {
  std::string bytes;
  AppendCp932(c, &bytes);
  return int(bytes.size());
}

}  // namespace

TextPositions::TextPositions(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Added before each block but the first, so the last paragraph has no end mark.
    if (block != document.begin()) text_ += QChar(kParagraphEnd);
    text_ += block.text();
  }
  offsets_.reserve(size_t(text_.size()) + 1);
  LONG bytes = 0;
  for (QChar c : text_) {
    // For "a", a paragraph end and one double-byte character the offsets are 0, 1 and 3, then 5
    // for the end.
    offsets_.push_back(bytes);
    bytes += BytesOf(c);
  }
  offsets_.push_back(bytes);
}

LONG TextPositions::ByteOf(int position) const {
  position = std::clamp(position, 0, int(offsets_.size()) - 1);
  return offsets_[size_t(position)];
}

int TextPositions::PositionOf(LONG byte) const {
  if (byte < 0 || byte >= Length()) return int(text_.size());
  // In that example byte 2, between "\r" and "\n", gives position 2. A low surrogate takes no
  // bytes and so shares its offset with the next character; the search finds the surrogate first.
  auto found = std::lower_bound(offsets_.begin(), offsets_.end(), byte);
  int position = int(found - offsets_.begin());
  // The second half of a surrogate pair starts no character.
  while (position < int(text_.size()) && text_[position].isLowSurrogate()) ++position;
  return position;
}

std::string Cp932OfRange(const QString& text, int from, int to) {
  std::string out;
  from = std::clamp(from, 0, int(text.size()));
  // Limited from below by `from`, so a reversed range gives an empty string.
  to = std::clamp(to, from, int(text.size()));
  for (int i = from; i < to; ++i) AppendCp932(text[i], &out);
  return out;
}

QString DocumentTextOf(std::string_view cp932) {
  QString decoded = QString::fromStdString(Cp932ToUtf8(cp932));
  QString text;
  text.reserve(decoded.size());
  for (int i = 0; i < decoded.size(); ++i) {
    QChar c = decoded[i];
    if (c == '\r') {
      // Taking the "\n" along makes the pair end one paragraph, not two.
      if (i + 1 < decoded.size() && decoded[i + 1] == '\n') ++i;
      text += QChar(kParagraphEnd);
    } else if (c == '\n') {
      text += QChar(kParagraphEnd);
    } else if (c == '\v') {
      text += QChar(kLineBreak);
    } else if (c.unicode() >= 0x20 || c == '\t') {
      text += c;
    }
  }
  return text;
}
