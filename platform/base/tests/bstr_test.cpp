// Automation texts keep their length in front (so they hold NULs and odd byte counts), end in a
// NUL, and carry code page 932 text to UTF-16 and back.
#include "platform/base/bstr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Bstr, LengthsAreKeptInFrontAndATerminatingNulFollows) {
  BSTR plain = SysAllocString(u"abc");
  EXPECT_EQ(SysStringLen(plain), 3u);
  EXPECT_EQ(SysStringByteLen(plain), 6u);
  EXPECT_EQ(plain[3], 0);

  // The zeros inside show that the given count decides the length, not the first NUL.
  const OLECHAR withNul[] = {u'a', 0, u'b', 0, u'c'};
  BSTR counted = SysAllocStringLen(withNul, 5);
  EXPECT_EQ(SysStringLen(counted), 5u);
  EXPECT_EQ(counted[4], u'c');
  EXPECT_EQ(counted[5], 0);

  // Without a source the text still has the requested length, filled with zeros.
  BSTR zeros = SysAllocStringLen(nullptr, 4);
  EXPECT_EQ(SysStringLen(zeros), 4u);
  EXPECT_EQ(std::u16string(zeros, 4), std::u16string(4, u'\0'));

  // Three bytes hold one whole unit, 3 / 2 = 1, though the byte length stays 3. Comparing four
  // bytes also checks that a zero follows the odd one.
  BSTR bytes = SysAllocStringByteLen("\x82\xa0z", 3);
  EXPECT_EQ(SysStringByteLen(bytes), 3u);
  EXPECT_EQ(SysStringLen(bytes), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 4), std::string("\x82\xa0z\0", 4));

  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  for (BSTR text : {plain, counted, zeros, bytes}) SysFreeString(text);
  SysFreeString(nullptr);
}

// At two bytes a unit this length exceeds 32 bits, so the call must return null rather than a text
// of a wrapped size.
TEST(Bstr, AnImpossibleLengthGivesNoText) { EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFF0u), nullptr); }

TEST(Bstr, CodePage932TextTravelsToUtf16AndBack) {
  struct Case {
    std::string cp932;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"Outlook97,98,2000ﾌｧｲﾙ", u"Outlook97,98,2000ﾌｧｲﾙ"},
      {"入力値が有効範囲外です", u"入力値が有効範囲外です"},
      {"C:\\a.avi", u"C:\\a.avi"},
      {"\x81\x60", u"\uFF5E"},  // the wave dash as Windows maps it
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"", u""},
  };
  for (const Case& c : cases) {
    // The length is passed explicitly so that the case with a NUL inside travels whole. The empty
    // case must still give a real text, not null.
    BSTR text = SysAllocStringFromCp932(c.cp932.data(), int(c.cp932.size()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text, SysStringLen(text)), c.utf16);
    EXPECT_EQ(Cp932FromBstr(text), c.cp932);
    SysFreeString(text);
  }
}

TEST(Bstr, WhatTheOtherEncodingCannotHoldIsMarked) {
  // With no length given, the text is read up to its NUL. The stray lead byte becomes one
  // replacement character.
  BSTR broken = SysAllocStringFromCp932("a\x81");  // a lead byte with nothing after it
  EXPECT_EQ(std::u16string(broken, SysStringLen(broken)), u"a\uFFFD");
  SysFreeString(broken);

  // Code page 932 has no é, so a question mark takes its place on the way back.
  BSTR accented = SysAllocString(u"caf\u00E9");
  EXPECT_EQ(Cp932FromBstr(accented), "caf?");
  SysFreeString(accented);
  EXPECT_EQ(Cp932FromBstr(nullptr), "");
}

}  // namespace
