#include "platform/ui/reading_split.h"

#include <algorithm>
#include <set>

namespace {

// Katakana compare as the hiragana of the same sound: a reading typed in either matches a
// text in either.
char32_t Folded(char32_t c) {
  if (c >= U'ァ' && c <= U'ヶ' && c != U'ヵ' && c != U'ヶ') return c - (U'ァ' - U'ぁ');
  return c;
}

// One piece of the clauses: a run of kanji-like characters, one character that reads as
// itself, or the end of a clause.
struct Piece {
  enum Kind { Kanji, Literal, ClauseEnd } kind;
  int length;  // characters of a kanji run
  char32_t literal;
};

void AppendPieces(const std::u32string& text, std::vector<Piece>& pieces) {
  for (char32_t c : text) {
    if (!IsKanjiLike(c)) pieces.push_back({Piece::Literal, 1, Folded(c)});
    else if (!pieces.empty() && pieces.back().kind == Piece::Kanji) ++pieces.back().length;
    else pieces.push_back({Piece::Kanji, 1, 0});
  }
  pieces.push_back({Piece::ClauseEnd, 0, 0});
}

// Finds where the clause ends fall in every way the reading fits the pieces, and stops once two
// different ways are known, as only a single one can be used. Places from which the rest cannot
// fit are remembered, so that long texts take polynomial time.
class Splitter {
 public:
  Splitter(const std::u32string& reading, const std::vector<Piece>& pieces)
      : reading_(reading), pieces_(pieces), dead_((pieces.size() + 1) * (reading.size() + 1), false) {}

  void Run() { Walk(0, 0); }
  const std::set<std::vector<size_t>>& Found() const { return found_; }

 private:
  bool Walk(size_t piece, size_t at) {
    if (found_.size() > 1) return true;
    if (piece == pieces_.size()) {
      if (at != reading_.size()) return false;
      found_.insert(ends_);
      return true;
    }
    size_t state = piece * (reading_.size() + 1) + at;
    if (dead_[state]) return false;
    bool fits = false;
    const Piece& p = pieces_[piece];
    if (p.kind == Piece::ClauseEnd) {
      ends_.push_back(at);
      fits = Walk(piece + 1, at);
      ends_.pop_back();
    } else if (p.kind == Piece::Literal) {
      fits = at < reading_.size() && Folded(reading_[at]) == p.literal && Walk(piece + 1, at + 1);
    } else {
      size_t most = std::min(reading_.size() - at, size_t(p.length) * kMostKanaPerKanji);
      for (size_t n = size_t(p.length); n <= most; ++n) fits = Walk(piece + 1, at + n) || fits;
    }
    if (!fits) dead_[state] = true;
    return fits;
  }

  const std::u32string& reading_;
  const std::vector<Piece>& pieces_;
  std::vector<bool> dead_;
  std::vector<size_t> ends_;
  std::set<std::vector<size_t>> found_;
};

}  // namespace

bool IsKanjiLike(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x2FFFF) || c == U'々' || c == U'〆' || c == U'〇' || c == U'ヶ' || c == U'ヵ';
}

bool HoldsKanjiLike(const std::u32string& text) { return std::any_of(text.begin(), text.end(), IsKanjiLike); }

bool IsAllKana(const std::u32string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) {
    return (c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヺ') || c == U'ー' || c == U'ゝ' || c == U'ゞ' ||
           c == U'ヽ' || c == U'ヾ';
  });
}

std::optional<std::vector<std::u32string>> SplitReading(const std::u32string& reading,
                                                        const std::vector<std::u32string>& clauses) {
  if (reading.empty() || clauses.empty()) return std::nullopt;
  std::vector<Piece> pieces;
  for (const std::u32string& clause : clauses) {
    if (clause.empty()) return std::nullopt;
    AppendPieces(clause, pieces);
  }
  Splitter splitter(reading, pieces);
  splitter.Run();
  if (splitter.Found().size() != 1) return std::nullopt;
  std::vector<std::u32string> parts;
  size_t from = 0;
  for (size_t end : *splitter.Found().begin()) {
    parts.push_back(reading.substr(from, end - from));
    from = end;
  }
  return parts;
}
