#include "data/settings/data_file_password.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/sha256.h"

namespace {

std::string Hex(const std::array<uint8_t, 32>& digest) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the length no longer fits the first final block.
  EXPECT_EQ(Hex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Hex(Sha256(std::string(1000000, 'a'))),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(DataFilePassword, IsStoredOnlyInItsDerivedForm) {
  DataPrefs prefs{};
  EXPECT_FALSE(HasDataFilePassword(&prefs));
  EXPECT_TRUE(CheckDataFilePassword(&prefs, "anything"));
  SetDataFilePassword(&prefs, "ひみつ");
  EXPECT_TRUE(HasDataFilePassword(&prefs));
  EXPECT_EQ(prefs.password[0], kDerivedPasswordMark);
  EXPECT_EQ(memmem(prefs.password, sizeof prefs.password, "ひみつ", std::strlen("ひみつ")), nullptr);
  EXPECT_TRUE(CheckDataFilePassword(&prefs, "ひみつ"));
  EXPECT_FALSE(CheckDataFilePassword(&prefs, "ひみ"));
  EXPECT_FALSE(CheckDataFilePassword(&prefs, ""));
  EXPECT_FALSE(CheckDataFilePassword(&prefs, nullptr));
  // Longer than the field: still told apart by the whole text.
  SetDataFilePassword(&prefs, "a much longer password");
  EXPECT_TRUE(CheckDataFilePassword(&prefs, "a much longer password"));
  EXPECT_FALSE(CheckDataFilePassword(&prefs, "a much longer passwor"));
  SetDataFilePassword(&prefs, "");
  EXPECT_FALSE(HasDataFilePassword(&prefs));
}

TEST(DataFilePassword, AnOldPlainPasswordIsAcceptedUntilItIsSetAgain) {
  struct Case {
    const char* stored;
    size_t length;
    const char* entered;
    bool opens;
  } cases[] = {
      {"secret", 7, "secret", true},
      {"secret", 7, "secre", false},
      {"secret", 7, "secrets", false},
      {"0123456789", 10, "0123456789", true},  // all ten bytes, no NUL
      {"0123456789", 10, "012345678", false},
  };
  for (const Case& c : cases) {
    DataPrefs prefs{};
    std::memcpy(prefs.password, c.stored, c.length);
    EXPECT_EQ(CheckDataFilePassword(&prefs, c.entered), c.opens) << c.stored << " / " << c.entered;
  }
  DataPrefs prefs{};
  std::memcpy(prefs.password, "secret", 7);
  SetDataFilePassword(&prefs, "secret");
  EXPECT_EQ(prefs.password[0], kDerivedPasswordMark);
  EXPECT_TRUE(CheckDataFilePassword(&prefs, "secret"));
}

}  // namespace
