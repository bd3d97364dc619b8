// Whether the kana a person typed can be the reading of what the input method made of them,
// and which part of them belongs to each clause, without a dictionary: kana in the text stand
// for themselves (katakana for hiragana), and a run of kanji stands for at least one kana a
// kanji and at most kMostKanaPerKanji. The texts are UTF-32.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The longest reading one kanji has (志 こころざし, 承 うけたまわ).
inline constexpr int kMostKanaPerKanji = 6;

// Kanji, the iteration mark 々 and the like: characters whose reading is not themselves.
bool IsKanjiLike(char32_t c);
bool HoldsKanjiLike(const std::u32string& text);
// Whether the text is all hiragana and katakana (the long vowel mark included): its own reading.
bool IsAllKana(const std::u32string& text);
// Splits `reading` over `clauses`, the texts of consecutive clauses: the reading of each
// clause when exactly one split fits, nothing when none does or several do.
std::optional<std::vector<std::u32string>> SplitReading(const std::u32string& reading,
                                                        const std::vector<std::u32string>& clauses);
