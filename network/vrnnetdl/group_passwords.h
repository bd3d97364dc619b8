// A group's connection and update passwords, kept in their 10-byte fields only in the data
// library's derived form: nothing of the typed text stays in the entry or in memory.
#pragma once

#include <cstdint>

#include "platform/afx/afx.h"

inline constexpr int kGroupPasswordSize = 10;
inline constexpr int kGroupPasswordLength = kGroupPasswordSize - 1;

// Whether the text typed matches the field. A field of zeros holds the empty password.
bool GroupPasswordMatches(const char stored[kGroupPasswordSize], const char* entered);

// The text of a password edit, at most 9 bytes, wiped when it goes.
class TypedPassword {
 public:
  TypedPassword(CWnd* dialog, int control);
  ~TypedPassword();
  TypedPassword(const TypedPassword&) = delete;
  TypedPassword& operator=(const TypedPassword&) = delete;

  const char* c_str() const { return text_; }

 private:
  char text_[kGroupPasswordSize] = {};
};
