// Proves that typed kana are taken as the reading of a converted text only where they can be
// it in one way alone, and that a reading splits over clauses only where the split is certain.
#include "platform/ui/reading_split.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::u32string>;

TEST(ReadingSplitTest, TypedKanaFitTheTextInOneWayOrGiveNothing) {
  struct Case {
    const char* name;
    std::u32string reading;
    Parts clauses;
    std::optional<Parts> expected;
  };
  const Case cases[] = {
      {"whole word", U"やまだ", {U"山田"}, Parts{U"やまだ"}},
      {"kana in the text anchor it", U"やまださん", {U"山田さん"}, Parts{U"やまださん"}},
      {"katakana text, hiragana typed", U"たなか", {U"タナカ"}, Parts{U"たなか"}},
      {"katakana typed", U"ヤマダ", {U"山田"}, Parts{U"ヤマダ"}},
      {"iteration mark", U"ひとびと", {U"人々"}, Parts{U"ひとびと"}},
      {"several kanji", U"とうきょうと", {U"東京都"}, Parts{U"とうきょうと"}},
      {"prediction after part of the word", U"やま", {U"山田太郎"}, std::nullopt},
      {"prediction with kana after it", U"やま", {U"山田さん"}, std::nullopt},
      {"kana of the text not typed", U"やまだ", {U"山田さま"}, std::nullopt},
      {"longer than any reading of two kanji", U"あいうえおかきくけこさしす", {U"山田"}, std::nullopt},
      {"clause then kana rest", U"やまだたろう", {U"山田", U"たろう"}, Parts{U"やまだ", U"たろう"}},
      {"clauses held apart by kana", U"わたしはがくせいです", {U"私は", U"学生です"},
       Parts{U"わたしは", U"がくせいです"}},
      {"two kanji clauses: the split could fall in three places", U"やまだたろう", {U"山田", U"太郎"}, std::nullopt},
      {"a clause ending in kana", U"きょうはあめ", {U"今日は", U"雨"}, Parts{U"きょうは", U"あめ"}},
      {"empty clause", U"やまだ", {U"山田", U""}, std::nullopt},
      {"nothing typed", U"", {U"山田"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitReading(c.reading, c.clauses), c.expected) << c.name;
  }
}

// A long composition with many kanji runs and no fit ends at once (places that cannot fit are
// remembered), and one with a single fit is found.
TEST(ReadingSplitTest, LongCompositionsAreDecided) {
  std::u32string text, reading;
  for (int i = 0; i < 40; ++i) {
    text += U"山の";
    reading += U"やまの";
  }
  EXPECT_EQ(SplitReading(reading, {text}), Parts{reading});
  EXPECT_EQ(SplitReading(reading + U"か", {text}), std::nullopt);
}

}  // namespace
