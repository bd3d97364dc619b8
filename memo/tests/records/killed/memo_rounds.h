// The texts of the killed-save test's rounds: the round and the memo's title, then filler whose
// length changes from round to round and memo to memo, so that records grow, shrink and move.
#pragma once

#include <cstdio>
#include <string>

inline std::string MemoRoundText(int round, const char* title) {
  std::string text = "{\\rtf1 round=" + std::to_string(round) + " memo=" + title + " ";
  size_t filler = size_t(round * 389 + int(title[1]) * 977) % 6000;
  for (size_t i = 0; i < filler; ++i) text += char('a' + (i + size_t(round)) % 26);
  return text + "}";
}

// The round of a text MemoRoundText made for `title`; -1 for any other text.
inline int MemoRoundOf(const std::string& text, const char* title) {
  int round = -1;
  if (std::sscanf(text.c_str(), "{\\rtf1 round=%d ", &round) != 1 || round < 0) return -1;
  return text == MemoRoundText(round, title) ? round : -1;
}
