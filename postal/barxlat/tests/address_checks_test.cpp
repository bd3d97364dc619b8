// The checks of an address against an entry: number ranges of notes (single numbers, ranges,
// kanji numerals, more than ten, numbers too long for 64 bits), town areas as prefixes, and
// the part comparison with its trace.
#include "postal/barxlat/address_checks.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "postal/barxlat/tests/trace_lines.h"

namespace {

TEST(AddressNumberRange, HoldsTheNumberOnlyWithinTheNotesRanges) {
  struct Case {
    const char* note;
    const char* other;
    int result;
    int ranges;
  };
  const Case cases[] = {
      {"１～３丁目", "２丁目５番", 0, 1},
      {"１～３丁目", "５丁目", 1, 1},
      {"１～３丁目", "二丁目", 0, 1},
      {"１～３丁目", "", 1, 1},  // no number: 0 lies outside
      {"", "５", 0, 0},
      {"地階・階層不明", "５", 0, 0},  // no "～": nothing to check
      {"１、３、５～７番地", "３番地", 0, 3},
      {"１、３、５～７番地", "４番地", 1, 3},
      {"１、３、５～７番地", "７", 0, 3},
      {"1～3,10～12", "11", 0, 2},
      {"一〇～二〇", "１５", 0, 1},
      {"１～３丁目", "Ａ２", 0, 1},  // the letter before the number is passed over
      {"２～３", "１２", 1, 1},       // the whole run counts, not its first digit
      // Eleven single numbers: the first ten are ranges, the eleventh is never read.
      {"１、２、３、４、５、６、７、８、９、１０、１１～１２", "１１", 1, 10},
      // Too long for 64 bits: the values stick at their largest, never wrap to small ones.
      {"１～３", "１８４４６７４４０７３７０９５５１６１８", 1, 1},
      {"１～９９９９９９９９９９９９９９９９９９９９９９", "５", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.note) + " / " + c.other);
    NumberRanges ranges;
    EXPECT_EQ(CheckAddressNumberRange(c.note, c.other, &ranges), c.result);
    EXPECT_EQ(ranges.count, c.ranges);
  }
}

TEST(AddressNumberRange, ReadsLowAndHighOfEachRange) {
  NumberRanges ranges;
  CheckAddressNumberRange("１、５～７、十", "", &ranges);
  // "十" is no digit, and nothing follows it to make a third range.
  ASSERT_EQ(ranges.count, 2);
  EXPECT_EQ(ranges.ranges[0].low, 1u);
  EXPECT_EQ(ranges.ranges[0].high, 1u);
  EXPECT_EQ(ranges.ranges[1].low, 5u);
  EXPECT_EQ(ranges.ranges[1].high, 7u);
}

TEST(TownPrefix, ComparesKanjiNumeralsAsDigits) {
  EXPECT_EQ(CompareTownPrefix("北一条西２丁目", "北１条西"), 0);
  EXPECT_EQ(CompareTownPrefix("北１条西２丁目", "北一条西"), 0);
  EXPECT_EQ(CompareTownPrefix("北二条西", "北一条西"), 2);
  EXPECT_EQ(CompareTownPrefix("北", "北一条西"), 2);
  EXPECT_EQ(CompareTownPrefix("千代田１－１", ""), 0);
}

TEST(AddressParts, StopAtTheFirstDifferenceAndTraceIt) {
  ScratchFolder scratch;
  CBarcodeTrace trace;
  trace.SetFlag(1);
  const AddressParts candidate = {"東京都", "", "千代田区", "千代田", ""};
  struct Case {
    AddressParts argument;
    int result;
    const char* line;
  };
  const Case cases[] = {
      {{"東京都", "", "千代田区", "千代田", "１－１"}, 0, nullptr},
      {{"", "", "千代田区", "千代田", ""}, 0, nullptr},  // an omitted prefecture is no difference
      {{"北海道", "", "千代田区", "千代田", ""}, 2, "都道府県名不一致 [北海道]"},
      {{"東京都", "西多摩郡", "千代田区", "千代田", ""}, 2, "郡名不一致 [西多摩郡]"},
      {{"東京都", "", "中央区", "千代田", ""}, 2, "市区町村名不一致 [中央区]"},
      {{"東京都", "", "千代田区", "", ""}, 2, "町域名不一致 []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument.prefecture + c.argument.county + c.argument.municipality + c.argument.town);
    std::remove(BarcodeTracePath().c_str());
    EXPECT_EQ(CompareAddressParts(c.argument, candidate, trace), c.result);
    std::vector<std::string> expected;
    if (c.line != nullptr) expected.push_back(c.line);
    EXPECT_EQ(TraceLines(), expected);
  }
}

}  // namespace
