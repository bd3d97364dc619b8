// The desk-mail scrambling is the peers' exclusive or with the key: its own inverse, the last
// byte never touched, short buffers and empty keys left alone.
#include <gtest/gtest.h>

#include <string>

#include "network/netsess/netsess.h"

namespace {

std::string Scrambled(const char* key, std::string bytes) {
  EXPECT_EQ(Vrmail_SecureMail(key, bytes.data(), static_cast<int>(bytes.size())), 0);
  return bytes;
}

std::string Xor(std::string bytes, const std::string& with) {
  for (size_t i = 0; i < with.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ with[i]);
  return bytes;
}

TEST(SecureMail, CombinesTheBytesWithTheKeyButNeverTheLast) {
  struct Case {
    const char* key;
    std::string plain;
    std::string keyStream;  // what each byte is combined with
  } cases[] = {
      {"ab", "12345", "abab"},  // five bytes: 0 to 3 with the key, 4 kept
      {"ab", "1234", "aba"},    // four bytes: 0 and 1 with the key, 2 with its first byte, 3 kept
      {"abc", "1234567", "abcabc"},
      {"a", "1234", "a#a"},  // a one-character key is filled to two
      {"ab", "12", "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Scrambled(c.key, c.plain), Xor(c.plain, c.keyStream)) << c.key << c.plain;
}

TEST(SecureMail, LeavesShortBuffersAndEmptyKeysAlone) {
  EXPECT_EQ(Scrambled("ab", "x"), "x");
  EXPECT_EQ(Scrambled("ab", ""), "");
  EXPECT_EQ(Scrambled("", "12345"), "12345");
}

TEST(SecureMail, TwiceWithTheSameKeyRestoresAnyBuffer) {
  for (size_t length : {2u, 3u, 64u, 65537u}) {
    std::string plain(length, '\0');
    for (size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(i * 7 + 3);
    std::string once = Scrambled("佐藤", plain);
    EXPECT_NE(once, plain);
    EXPECT_EQ(Scrambled("佐藤", once), plain) << length;
  }
}

}  // namespace
