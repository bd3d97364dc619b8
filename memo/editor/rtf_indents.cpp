/*
 * Reads the RTF once from left to right and turns its paragraph marks into a list of indents. Each
 * turn of the loop takes one brace, one text byte or one control word; \li and \fi change two
 * running values, \pard clears them and \par writes them out as an entry. The group depth tells
 * which stretch is passed over, and the words in it change nothing.
 */
#include "memo/editor/rtf_indents.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Destinations whose text is not the document's.
bool IsHiddenDestination(std::string_view word) {
  static constexpr std::string_view kHidden[] = {"fonttbl", "colortbl", "stylesheet", "info",   "pict",
                                                 "object",  "header",   "footer",     "footnote", "fldinst",
                                                 "listtable", "listoverridetable", "themedata", "datastore"};
  for (std::string_view hidden : kHidden) {
    if (word == hidden) return true;
  }
  return false;
}

}  // namespace

std::vector<RtfParagraphIndent> ScanRtfIndents(std::string_view rtf) {
  std::vector<RtfParagraphIndent> indents;
  LONG left = 0, first = 0;
  int paragraph = 0;
  int depth = 0;
  int skipBelow = -1;  // inside a hidden group: its depth
  bool groupStart = false;
  auto endParagraph = [&] {
    // \li720 with \fi-360 gives startIndent 360 and offset 360, so the other lines start at 720.
    indents.push_back(RtfParagraphIndent{paragraph, left + first, -first});
    ++paragraph;
  };
  size_t i = 0;
  while (i < rtf.size()) {
    char c = rtf[i];
    if (c == '{') {
      ++depth;
      groupStart = true;
      ++i;
      continue;
    }
    if (c == '}') {
      // Checked before the depth drops: groups nested in the hidden one are deeper, so only its
      // own closing brace ends the skipping.
      if (skipBelow == depth) skipBelow = -1;
      --depth;
      groupStart = false;
      ++i;
      continue;
    }
    if (c != '\\') {
      // Line breaks in the RTF source are not text, so a word after one can still be its group's
      // first.
      if (c != '\r' && c != '\n') groupStart = false;
      ++i;
      continue;
    }
    // A control word or symbol.
    ++i;
    if (i >= rtf.size()) break;
    if (!IsLetter(rtf[i])) {
      if (rtf[i] == '*' && groupStart && skipBelow < 0) skipBelow = depth;
      // \'xx carries two hex digits that are text, not words.
      i += rtf[i] == '\'' ? 3 : 1;
      groupStart = false;
      continue;
    }
    size_t wordStart = i;
    while (i < rtf.size() && IsLetter(rtf[i]) && i - wordStart < 32) ++i;
    std::string_view word = rtf.substr(wordStart, i - wordStart);
    std::optional<long long> number;
    size_t numberStart = i;
    if (i < rtf.size() && (rtf[i] == '-' || IsDigit(rtf[i]))) {
      ++i;
      while (i < rtf.size() && IsDigit(rtf[i]) && i - numberStart < 12) ++i;
      // strtoll needs a terminating zero, which a string_view does not promise; the length cap
      // above keeps the value inside long long.
      std::string digits(rtf.substr(numberStart, i - numberStart));
      if (digits != "-") number = std::strtoll(digits.c_str(), nullptr, 10);
    }
    if (i < rtf.size() && rtf[i] == ' ') ++i;  // the delimiter belongs to the word
    bool opensGroup = groupStart;
    groupStart = false;
    if (skipBelow >= 0) continue;
    if (opensGroup && IsHiddenDestination(word)) {
      skipBelow = depth;
      continue;
    }
    bool inReach = number && std::llabs(*number) <= kLargestRtfIndent;
    if (word == "par") {
      endParagraph();
    } else if (word == "pard") {
      left = first = 0;
    } else if (word == "li" && inReach) {
      left = LONG(*number);
    } else if (word == "fi" && inReach) {
      first = LONG(*number);
    }
  }
  // What follows the last \par counts as a paragraph, so empty input still gives one entry.
  endParagraph();
  return indents;
}
