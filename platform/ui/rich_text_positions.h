// The rich edit's character positions over a Qt text document: code page 932 bytes, with a
// paragraph end (and a line break) counting two bytes, "\r\n", and a picture one. For the
// layer's own sources.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_types.h"

class QTextDocument;

class TextPositions {
 public:
  explicit TextPositions(const QTextDocument& document);

  // The document's text, U+2029 between paragraphs; its indexes are the document's positions.
  const QString& Text() const { return text_; }
  // Bytes of the whole text.
  LONG Length() const { return offsets_.back(); }
  // The byte position of a document position.
  LONG ByteOf(int position) const;
  // The document position of a byte position, moved forward to a character's start; a
  // negative or too large one is the end.
  int PositionOf(LONG byte) const;

 private:
  QString text_;
  std::vector<LONG> offsets_;  // the byte position of each document position, and of the end
};

// The text from `from` to `to` of a document's text as code page 932 with "\r\n" paragraph
// ends; as many bytes as the positions count.
std::string Cp932OfRange(const QString& text, int from, int to);
// Code page 932 text as document text: "\r\n", "\r" and "\n" end paragraphs (U+2029), "\v"
// breaks a line (U+2028), other control characters but tab are dropped.
QString DocumentTextOf(std::string_view cp932);
