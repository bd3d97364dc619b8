// CString: a text in code page 932, with the members the system's code uses. Positions and
// lengths count bytes; searching and case changes step over double-byte characters whole, so a
// second byte is never taken for a letter or a separator.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/base/bstr.h"
#include "platform/base/types.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text != nullptr ? text : "") {}
  CString(const char* text, int length) : text_(text != nullptr ? std::string(text, size_t(std::max(length, 0))) : "") {}
  CString(char c, int repeat = 1) : text_(size_t(std::max(repeat, 0)), c) {}
  CString(const std::string& text) : text_(text) {}

  int GetLength() const { return int(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  char GetAt(int index) const { return text_[size_t(index)]; }
  char operator[](int index) const { return text_[size_t(index)]; }
  void SetAt(int index, char c) { text_[size_t(index)] = c; }
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

  CString& operator=(const char* text) {
    text_ = text != nullptr ? text : "";
    return *this;
  }
  CString& operator=(char c) {
    text_.assign(1, c);
    return *this;
  }
  CString& operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text != nullptr) text_ += text;
    return *this;
  }
  CString& operator+=(char c) {
    text_ += c;
    return *this;
  }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b != nullptr ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a != nullptr ? a : "") + b.text_); }
  friend CString operator+(const CString& a, char b) { return CString(a.text_ + b); }
  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, const char* b) { return a.text_ == (b != nullptr ? b : ""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

  // < 0, 0, > 0 as the bytes compare; CompareNoCase folds ASCII letters only.
  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  // The byte position of the first match at or after `start`, or -1.
  int Find(char c, int start = 0) const;
  int Find(const char* text, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* characters) const;
  // Replaces every occurrence; returns how many there were.
  int Replace(const char* from, const char* to);
  int Replace(char from, char to);
  int Remove(char c);
  int Insert(int index, const char* text);
  int Insert(int index, char c);
  int Delete(int index, int count = 1);
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  CString& TrimLeft(char c);
  CString& TrimRight(char c);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString SpanIncluding(const char* characters) const;
  CString SpanExcluding(const char* characters) const;

  // The string `id` of the current resource module (else the program's); FALSE, leaving the
  // text empty, when neither has it.
  BOOL LoadString(UINT id);

  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // A writable buffer of at least `minimum` bytes (plus the NUL); ReleaseBuffer takes the
  // length back (-1: up to the NUL).
  char* GetBuffer(int minimum = 0);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int length = -1);

  // The text as a new automation text (UTF-16), which the receiver frees; SetSysString
  // replaces `*text` with it, freeing the old one.
  BSTR AllocSysString() const;
  void SetSysString(BSTR* text) const;

 private:
  std::string text_;
};
