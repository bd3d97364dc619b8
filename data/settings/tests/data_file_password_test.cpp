// Every form a data file's password field has been stored in opens with its own password and
// with no other, and only the present form is written.
#include "data/settings/data_file_password.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"

namespace {

struct Field {
  uint8_t bytes[kDataFilePasswordSize] = {};
};

Field None() { return {}; }

Field Plain(const char* text, size_t length) {
  Field field;
  std::memcpy(field.bytes, text, length);
  return field;
}

// The earlier versions' form, made here as they made it: 0xFF and 9 bytes of SHA-256
// iterated 4,096 times over a purpose text and the password.
Field IteratedHash(const std::string& password) {
  static const char kPurpose[] = "VRN data-file access password";
  unsigned char digest[crypto_hash_sha256_BYTES];
  std::string first = std::string(kPurpose, sizeof kPurpose) + password;
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(first.data()), first.size());
  for (int i = 1; i < 4096; ++i) {
    std::string next = std::string(reinterpret_cast<const char*>(digest), sizeof digest) + password;
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(next.data()), next.size());
  }
  Field field;
  field.bytes[0] = 0xFF;
  std::memcpy(field.bytes + 1, digest, 9);
  return field;
}

Field Derived(const char* password) {
  Field field;
  DeriveDataFilePassword(password, field.bytes);
  return field;
}

TEST(DataFilePassword, EachStoredFormOpensWithItsOwnPasswordOnly) {
  // "ひみつ" is six bytes of code page 932; "123456789" and "0123456789" are 9 and 10 bytes.
  const std::string sjis = "ひみつ";
  struct Case {
    const char* form;
    Field stored;
    const char* entered;
    bool opens;
  } cases[] = {
      {"none", None(), "", true},
      {"none", None(), "anything", true},
      {"plain", Plain("secret", 7), "secret", true},
      {"plain", Plain("secret", 7), "secre", false},
      {"plain", Plain("secret", 7), "", false},
      {"plain, all ten bytes", Plain("0123456789", 10), "0123456789", true},
      {"plain, all ten bytes", Plain("0123456789", 10), "012345678", false},
      {"iterated hash", IteratedHash(sjis), sjis.c_str(), true},
      {"iterated hash", IteratedHash(sjis), "ひみ", false},
      {"iterated hash", IteratedHash(sjis), "", false},
      {"iterated hash, 9 bytes", IteratedHash("123456789"), "123456789", true},
      {"iterated hash, 10 bytes", IteratedHash("0123456789"), "0123456789", true},
      {"iterated hash, 10 bytes", IteratedHash("0123456789"), "012345678", false},
      {"derived", Derived(sjis.c_str()), sjis.c_str(), true},
      {"derived", Derived(sjis.c_str()), "ひみ", false},
      {"derived", Derived(sjis.c_str()), "", false},
      {"derived", Derived(sjis.c_str()), nullptr, false},
      {"derived, 9 bytes", Derived("123456789"), "123456789", true},
      {"derived, 9 bytes", Derived("123456789"), "12345678", false},
      {"derived, 10 bytes", Derived("0123456789"), "0123456789", true},
      {"derived, 10 bytes", Derived("0123456789"), "0123456788", false},
      // Longer than the field: told apart by the whole text all the same.
      {"derived, long", Derived("a much longer password"), "a much longer password", true},
      {"derived, long", Derived("a much longer password"), "a much longer passwor", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredPasswordMatches(c.stored.bytes, c.entered), c.opens)
        << c.form << " / " << (c.entered != nullptr ? c.entered : "(null)");
  }
}

TEST(DataFilePassword, OnlyThePresentFormIsWrittenAndTheEarlierOnesAreToldApart) {
  DataPrefs prefs{};
  EXPECT_FALSE(HasDataFilePassword(&prefs));
  EXPECT_FALSE(IsOlderPasswordForm(prefs.password));
  SetDataFilePassword(&prefs, "ひみつ");
  EXPECT_EQ(prefs.password[0], kDerivedPasswordMark);
  EXPECT_FALSE(IsOlderPasswordForm(prefs.password));
  EXPECT_EQ(memmem(prefs.password, sizeof prefs.password, "ひみつ", std::strlen("ひみつ")), nullptr);
  EXPECT_NE(std::memcmp(prefs.password, IteratedHash("ひみつ").bytes, kDataFilePasswordSize), 0);
  // The same password always gives the same value: the field is compared, not re-salted.
  EXPECT_EQ(std::memcmp(prefs.password, Derived("ひみつ").bytes, kDataFilePasswordSize), 0);
  EXPECT_TRUE(IsOlderPasswordForm(IteratedHash("ひみつ").bytes));
  EXPECT_TRUE(IsOlderPasswordForm(Plain("secret", 7).bytes));
  SetDataFilePassword(&prefs, "");
  EXPECT_FALSE(HasDataFilePassword(&prefs));
}

}  // namespace
