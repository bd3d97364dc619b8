// The text of a fixed field ends inside it and never splits a double-byte character: read up to
// the terminator or the field's end, written zero-filled and cut at a character boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "util/records/field_text.h"

namespace {

TEST(FieldText, ReadsUpToTheTerminatorOrTheFieldsEnd) {
  char terminated[8] = "abc";
  terminated[5] = 'x';  // bytes after the terminator are not part of the text
  EXPECT_EQ(FieldText(terminated), "abc");

  char full[4];
  std::memcpy(full, "abcd", 4);
  EXPECT_EQ(FieldText(full), "abcd");

  char empty[4] = {};
  EXPECT_EQ(FieldText(empty), "");
}

// StoreField is the one writer of fields: the writers it replaced cut at the field's last byte
// and could leave the lead byte of a double-byte character at the end of the text.
TEST(FieldText, StoreFieldCutsAtACharacterBoundaryAndZeroFills) {
  struct Case {
    const char* text;
    const char* stored;     // into a field of 6 bytes (5 of text)
    const char* bytesCut;   // what the byte-cutting writers stored
  };
  const Case cases[] = {
      {"abc", "abc", "abc"},
      {"abcdefgh", "abcde", "abcde"},
      {"あい", "あい", "あい"},
      {"aあいう", "aあい", "aあい"},
      {"abあいう", "abあ", "abあ\x82"},  // the half character is left out
      {"", "", ""},
  };
  for (const Case& c : cases) {
    char field[6];
    std::memset(field, 'z', sizeof field);
    StoreField(field, c.text);
    EXPECT_EQ(FieldText(field), c.stored) << c.text;
    EXPECT_EQ(field[5], '\0') << c.text;
    for (size_t i = std::strlen(c.stored); i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << c.text << " at " << i;
    EXPECT_EQ(std::string(c.text).substr(0, 5), c.bytesCut) << c.text;
  }
}

TEST(FieldText, CopyFieldCutsAtACharacterBoundary) {
  struct Case {
    const char* field;  // a field of 8 bytes
    size_t size;
    const char* copied;
  };
  const Case cases[] = {
      {"abcdef", 16, "abcdef"}, {"abcdef", 4, "abc"}, {"aあい", 4, "aあ"},
      {"abあい", 4, "ab"},      {"abc", 1, ""},
  };
  for (const Case& c : cases) {
    char field[8] = {};
    std::memcpy(field, c.field, std::strlen(c.field));
    char out[16];
    std::memset(out, 'z', sizeof out);
    CopyField(out, c.size, field);
    EXPECT_STREQ(out, c.copied) << c.field << " into " << c.size;
  }
}

TEST(FieldText, TerminateFieldEndsAnUnterminatedTextInsideItsField) {
  struct Case {
    const char* bytes;  // exactly 6 bytes
    const char* text;
  };
  const Case cases[] = {
      {"abcdef", "abcde"},
      {"abcdあ", "abcd"},  // the character would end on the terminator's byte: it goes
      {"aあいx", "aあい"},
      {"ab\0def", "ab"},  // already terminated: left alone
  };
  for (const Case& c : cases) {
    char field[6];
    std::memcpy(field, c.bytes, sizeof field);
    TerminateField(field);
    EXPECT_STREQ(field, c.text) << c.text;
  }
}

}  // namespace
