// Japanese line breaking: a wrapped line never starts with a closing mark, a comma or full
// stop, the prolonged sound mark or a small kana, and never ends with an opening bracket; the
// characters it would strand move to the next line with them.
#include "platform/base/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char16_t* text;
  size_t fitting;
  size_t expected;
};

const Case kCases[] = {
    {u"週カレンダー", 5, 4},          // ー keeps the ダ before it
    {u"チェックリスト", 6, 6},        // ト may begin a line
    {u"週間チェック", 4, 2},          // ェ and ッ are small: they go down with チ
    {u"週間チェック", 3, 2},
    {u"会議、資料", 2, 1},            // 、 stays with 議
    {u"会議。資料", 2, 1},            // 。 likewise
    {u"予定（会議）です", 5, 4},      // ） stays with 議
    {u"予定（会議）です", 6, 6},      // after ） the line may end
    {u"予定「会議」", 2, 2},          // after 定 the line may end
    {u"予定「会議」", 3, 2},          // 「 may not end a line: it goes down with 会
    {u"ﾘｽﾄﾁｪｯｸ", 5, 3},               // half-width small kana
    {u"ﾃﾞｰﾀ", 1, 1},                  // nothing but marks after ﾃ: the break stays
    {u"ﾃﾞｰﾀ", 3, 3},
    {u"あっ", 1, 1},                  // a line of one character and a mark: it must break
    {u"々々々", 2, 2},                // only marks: where it fits
    {u"短い", 5, 2},                  // fits whole
    {u"短い", 2, 2},
};

TEST(LineBreaksTest, WrappedLinesKeepTheMarksWithTheCharactersTheyBelongTo) {
  for (const Case& c : kCases) {
    std::u16string text(c.text);
    SCOPED_TRACE(testing::Message() << "fitting " << c.fitting << " of " << text.size());
    EXPECT_EQ(KinsokuLineLength(text, c.fitting), c.expected);
  }
}

TEST(LineBreaksTest, TheMarksThatMayNotBeginOrEndALine) {
  for (char16_t c : std::u16string(u"ー、。）」ぁぃぅぇぉっゃゅょァィゥェォッャュョヵヶｧｨｩｪｫｬｭｮｯｰ｡､｣ﾞﾟ々ゝ・？！,.)")) {
    EXPECT_FALSE(MayStartLine(c)) << int(c);
    EXPECT_TRUE(MayEndLine(c)) << int(c);
  }
  for (char16_t c : std::u16string(u"（「『【〔［｛〈《｢([{")) {
    EXPECT_FALSE(MayEndLine(c)) << int(c);
    EXPECT_TRUE(MayStartLine(c)) << int(c);
  }
  for (char16_t c : std::u16string(u"あカ漢ｶA1 ")) {
    EXPECT_TRUE(MayStartLine(c)) << int(c);
    EXPECT_TRUE(MayEndLine(c)) << int(c);
  }
}

}  // namespace
