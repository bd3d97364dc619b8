/*
 * Edits and searches text in code page 932, where a character takes one or two bytes, while
 * lengths and positions count bytes. The second byte can have the value of an ASCII letter or a
 * backslash, so searches and case changes go by the list from CharacterStarts. Mid, Insert and
 * Delete cut at the byte they are given; positions returned by the Find methods are character
 * starts and suit them. Many edits build a new string and assign it at the end.
 */
#include "platform/afx/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/afx/module_state.h"

namespace {

unsigned char Upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// The byte positions where characters start.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    starts.push_back(i);
    // The bytes 61 83 5C 62 (hex) give starts 0, 1 and 3, so the 5C is not taken for a backslash.
    // A lead byte at the very end counts as one byte, which keeps the walk inside the text.
    i += IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return starts;
}

bool Contains(const char* characters, char c) {
  // strchr also finds the terminating zero, so a zero byte has to be ruled out first.
  return characters != nullptr && c != '\0' && std::strchr(characters, c) != nullptr;
}

}  // namespace

int CString::Compare(const char* other) const { return std::strcmp(text_.c_str(), other != nullptr ? other : ""); }

int CString::CompareNoCase(const char* other) const {
  const auto* a = reinterpret_cast<const unsigned char*>(text_.c_str());
  const auto* b = reinterpret_cast<const unsigned char*>(other != nullptr ? other : "");
  for (;; ++a, ++b) {
    // Two different lead bytes already differ in the test below, so only equal ones need their
    // second bytes looked at.
    bool wide = IsCp932LeadByte(*a) && *a == *b;
    unsigned char x = wide ? *a : Upper(*a), y = wide ? *b : Upper(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
    if (wide) {
      ++a;
      ++b;
      // Second bytes are compared as they are: 83 41 and 83 61 are different characters, not two
      // cases of one letter.
      if (*a != *b) return *a < *b ? -1 : 1;
      // The text ended after a lead byte; going on would step past the terminator.
      if (*a == 0) return 0;
    }
  }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // The start is put in range first, so the upper bound here cannot be negative. On 5 bytes,
  // Mid(3, 10) gives the last 2.
  count = std::clamp(count, 0, GetLength() - first);
  return CString(text_.substr(size_t(first), size_t(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

int CString::Find(char c, int start) const {
  for (size_t i : CharacterStarts(text_)) {
    // A lead byte is only half a character and is not matched by itself.
    if (int(i) >= start && text_[i] == c && !IsCp932LeadByte(static_cast<unsigned char>(c))) return int(i);
  }
  return -1;
}

int CString::Find(const char* text, int start) const {
  if (text == nullptr) return -1;
  size_t n = std::strlen(text);
  for (size_t i : CharacterStarts(text_)) {
    // A tail shorter than the text compares unequal. Empty text matches at the first character
    // start from `start` on, but gives -1 in an empty string.
    if (int(i) >= start && text_.compare(i, n, text) == 0) return int(i);
  }
  return -1;
}

int CString::ReverseFind(char c) const {
  int found = -1;
  for (size_t i : CharacterStarts(text_)) {
    // The walk goes forward and keeps the last match, because character starts cannot be told
    // reliably from the end.
    if (text_[i] == c) found = int(i);
  }
  return found;
}

int CString::FindOneOf(const char* characters) const {
  for (size_t i : CharacterStarts(text_)) {
    if (Contains(characters, text_[i])) return int(i);
  }
  return -1;
}

int CString::Replace(const char* from, const char* to) {
  // Empty text would match without moving on, and the loop would not end.
  if (from == nullptr || *from == '\0') return 0;
  std::string result;
  std::string replacement = to != nullptr ? to : "";
  size_t n = std::strlen(from);
  int count = 0;
  size_t i = 0;
  while (i < text_.size()) {
    if (text_.compare(i, n, from) == 0) {
      result += replacement;
      // Goes on after the match, so replacements are not searched again: "aa" to "b" turns "aaa"
      // into "ba" with a count of 1.
      i += n;
      ++count;
      continue;
    }
    size_t step = IsCp932LeadByte(static_cast<unsigned char>(text_[i])) && i + 1 < text_.size() ? 2 : 1;
    result += text_.substr(i, step);
    i += step;
  }
  text_ = result;
  return count;
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (size_t i : CharacterStarts(text_)) {
    if (text_[i] == from) {
      text_[i] = to;
      ++count;
    }
  }
  return count;
}

int CString::Remove(char c) {
  std::string result;
  int count = 0;
  std::vector<size_t> starts = CharacterStarts(text_);
  for (size_t k = 0; k < starts.size(); ++k) {
    size_t end = k + 1 < starts.size() ? starts[k + 1] : text_.size();
    // Only one-byte characters can go; a two-byte character is copied whole even if one of its
    // bytes equals c.
    if (end - starts[k] == 1 && text_[starts[k]] == c) {
      ++count;
      continue;
    }
    result += text_.substr(starts[k], end - starts[k]);
  }
  text_ = result;
  return count;
}

int CString::Insert(int index, const char* text) {
  index = std::clamp(index, 0, GetLength());
  text_.insert(size_t(index), text != nullptr ? text : "");
  return GetLength();
}

int CString::Insert(int index, char c) {
  char text[2] = {c, '\0'};
  // A zero character makes an empty text here, so nothing is inserted.
  return Insert(index, text);
}

int CString::Delete(int index, int count) {
  // An index outside the text is ignored, not moved into range as in Insert; a count past the end
  // deletes up to the end.
  if (index >= 0 && index < GetLength() && count > 0) text_.erase(size_t(index), size_t(count));
  return GetLength();
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < text_.size() && std::strchr(" \t\r\n", text_[i]) != nullptr && text_[i] != '\0') ++i;
  text_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  // The end of the last character that is not blank: 2 for "ab" followed by spaces, and 0 for a
  // text of blanks alone.
  size_t keep = 0;
  for (size_t i : CharacterStarts(text_)) {
    if (std::strchr(" \t\r\n", text_[i]) == nullptr || text_[i] == '\0') {
      keep = i + (IsCp932LeadByte(static_cast<unsigned char>(text_[i])) && i + 1 < text_.size() ? 2 : 1);
    }
  }
  text_.erase(keep);
  return *this;
}

CString& CString::Trim() {
  TrimRight();
  return TrimLeft();
}

CString& CString::TrimLeft(char c) {
  size_t i = 0;
  while (i < text_.size() && text_[i] == c) ++i;
  text_.erase(0, i);
  return *this;
}

CString& CString::TrimRight(char c) {
  size_t keep = 0;
  for (size_t i : CharacterStarts(text_)) {
    // Going by characters matters here: trimming backslashes leaves a final 83 5C whole, though
    // its last byte is 5C.
    if (text_[i] != c) keep = i + (IsCp932LeadByte(static_cast<unsigned char>(text_[i])) && i + 1 < text_.size() ? 2 : 1);
  }
  text_.erase(keep);
  return *this;
}

CString& CString::MakeUpper() {
  for (size_t i : CharacterStarts(text_)) {
    if (text_[i] >= 'a' && text_[i] <= 'z') text_[i] = char(text_[i] - 'a' + 'A');
  }
  return *this;
}

CString& CString::MakeLower() {
  for (size_t i : CharacterStarts(text_)) {
    if (text_[i] >= 'A' && text_[i] <= 'Z') text_[i] = char(text_[i] - 'A' + 'a');
  }
  return *this;
}

CString& CString::MakeReverse() {
  std::string result;
  std::vector<size_t> starts = CharacterStarts(text_);
  for (size_t k = starts.size(); k-- > 0;) {
    size_t end = k + 1 < starts.size() ? starts[k + 1] : text_.size();
    // Turns round the order of the characters, not of the bytes: 61 83 5C becomes 83 5C 61.
    result += text_.substr(starts[k], end - starts[k]);
  }
  text_ = result;
  return *this;
}

CString CString::SpanIncluding(const char* characters) const {
  size_t i = 0;
  while (i < text_.size() && Contains(characters, text_[i])) ++i;
  return CString(text_.substr(0, i));
}

CString CString::SpanExcluding(const char* characters) const {
  for (size_t i : CharacterStarts(text_)) {
    if (Contains(characters, text_[i])) return CString(text_.substr(0, i));
  }
  return *this;
}

void CString::FormatV(const char* format, va_list args) {
  va_list copy;
  // The measuring pass uses up its argument list, so it works on a copy and leaves `args` for the
  // second pass.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    text_.clear();
    return;
  }
  // One byte more than the text, for the zero vsnprintf writes; it is cut off again below.
  std::string result(size_t(n) + 1, '\0');
  std::vsnprintf(result.data(), result.size(), format, args);
  result.resize(size_t(n));
  // Assigned only after formatting, so an argument may point into this string's own text.
  text_ = result;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  CString more;
  va_list args;
  va_start(args, format);
  more.FormatV(format, args);
  va_end(args);
  text_ += more.text_;
}

char* CString::GetBuffer(int minimum) {
  // Only lengthens the text, filling with zeros that count towards its length until ReleaseBuffer
  // cuts them off.
  if (int(text_.size()) < minimum) text_.resize(size_t(minimum), '\0');
  return text_.data();
}

char* CString::GetBufferSetLength(int length) {
  text_.resize(size_t(std::max(length, 0)), '\0');
  return text_.data();
}

void CString::ReleaseBuffer(int length) {
  // The scan is bounded by the size, for a caller who filled the whole buffer without a zero.
  if (length < 0) length = int(strnlen(text_.c_str(), text_.size()));
  text_.resize(size_t(std::min<int>(length, int(text_.size()))));
}

BOOL CString::LoadString(UINT id) {
  const char* text = FindModuleString(AfxGetResourceHandle(), id);
  // The module that supplies resources comes first; the application's own module is the fallback.
  if (text == nullptr) text = FindModuleString(AfxGetAppModuleState()->ModuleHandle(), id);
  text_ = text != nullptr ? text : "";
  return text != nullptr ? TRUE : FALSE;
}

BSTR CString::AllocSysString() const { return SysAllocStringFromCp932(text_.data(), int(text_.size())); }

void CString::SetSysString(BSTR* text) const {
  // The old string is freed, so *text must be null or a valid BSTR on entry, not an uninitialised
  // pointer.
  SysFreeString(*text);
  *text = AllocSysString();
}
