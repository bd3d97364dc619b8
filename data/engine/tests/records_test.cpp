/*
 * Checks how records are stored and reached, from the byte encoding of key values up to moves,
 * rewrites, locks, filters and rewinding. The record tests build a fresh file with five keys, add
 * records through the fixture and compare the positions that a walk through a key returns. Key
 * selection, bounds and filters act on the current file, which IsamGetFile sets from a slot, so
 * tests that open the file twice call it again before such steps. Most changes follow one path:
 * select a key, reach the record with a lock, then rewrite or delete it.
 */
#include "data/engine/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"
#include "data/engine/tests/engine_test_support.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

// The buffer fits the widest value encoded here, a double, so width must be the encoder's own size
// and at most 8.
std::string Encoded(void (*encode)(BYTE*, const BYTE*), const void* value, int width) {
  BYTE out[8];
  encode(out, static_cast<const BYTE*>(value));
  return std::string(reinterpret_cast<char*>(out), width);
}

TEST(KeyEncoding, NumbersSortAsTheirValues) {
  int32_t division = 5;
  // The sign bit is flipped and the high byte comes first, so 5 becomes 80 00 00 05 and negative
  // numbers compare lower byte by byte. The explicit length is needed because the literal holds
  // zero bytes.
  EXPECT_EQ(Encoded(KeyEncodeInt32, &division, 4), std::string("\x80\x00\x00\x05", 4));
  int16_t priority = -1;
  // -1 is FFFF and becomes 7FFF, just below the 8000 that zero gives.
  EXPECT_EQ(Encoded(KeyEncodeInt16, &priority, 2), "\x7F\xFF");
  int16_t lowest = -32768;
  EXPECT_EQ(Encoded(KeyEncodeInt16, &lowest, 2), std::string("\x00\x00", 2));
  // The empty string is less than any encoded value, so the first comparison holds. std::string
  // compares chars as unsigned bytes, which is the order the encoding is made for.
  std::string previous;
  for (double value : {-1.5, -1.0, 0.0, 2.0}) {
    std::string encoded = Encoded(KeyEncodeDouble, &value, 8);
    EXPECT_LT(previous, encoded) << value;
    previous = encoded;
    double back;
    KeyDecodeDouble(reinterpret_cast<BYTE*>(&back), reinterpret_cast<const BYTE*>(encoded.data()));
    EXPECT_EQ(back, value);
  }
  int32_t back32;
  std::string e32 = Encoded(KeyEncodeInt32, &division, 4);
  KeyDecodeInt32(reinterpret_cast<BYTE*>(&back32), reinterpret_cast<const BYTE*>(e32.data()));
  EXPECT_EQ(back32, 5);
  int16_t back16;
  std::string e16 = Encoded(KeyEncodeInt16, &priority, 2);
  KeyDecodeInt16(reinterpret_cast<BYTE*>(&back16), reinterpret_cast<const BYTE*>(e16.data()));
  EXPECT_EQ(back16, -1);
  BYTE swapped[4];
  IsamSwap32(swapped, reinterpret_cast<const BYTE*>("\x01\x02\x03\x04"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(swapped), 4), "\x04\x03\x02\x01");
}

// Record layout of these tests: 0 int32 number, 4 text[16], 20 int16, 22 int16 array[3],
// 28 text[8]; 36 bytes.
constexpr WORD kLength = 36;

// Unset bytes stay zero, and texts are cut to the 16 and 8 bytes of their fields. At most three
// values fit: a fourth would land at 22 + 6 = 28, where the second text starts.
std::string Record(int32_t number, const std::string& text, int16_t small = 1,
                   std::vector<int16_t> values = {0, 0, 0}, const std::string& second = "") {
  std::string r(kLength, '\0');
  PutValue(r, 0, number);
  Put(r, 4, text.data(), std::min<size_t>(text.size(), 16));
  PutValue(r, 20, small);
  for (size_t i = 0; i < values.size(); ++i) PutValue(r, 22 + 2 * i, values[i]);
  Put(r, 28, second.data(), std::min<size_t>(second.size(), 8));
  return r;
}

class Records : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version;
    ASSERT_EQ(IsamInit(&version), 0);
    base = scratch.Path("r1");
    ASSERT_EQ(IsamBuild(base.c_str(), kLength, 1), 0);
    SHORT n;
    // Keys are numbered from 1 in the order defined here, and number 0 selects record order. The
    // keys array of the open file counts from 0, so key 5, "pair", is keys[4].
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("number", true, {{0, 4, kPartInt32}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("text", true, {{4, 16, kPartText}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("small", true, {{20, 2, kPartInt16}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("values", true, {{22, 2, kPartInt16}}, true, 3), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("pair", true, {{4, 16, kPartText}, {28, 8, kPartText}}), &n), 0);
    ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  }
  void TearDown() override { EXPECT_EQ(IsamClose(slot), 0); }

  LONG Add(const std::string& record) {
    LONG position = 0;
    EXPECT_EQ(IsamWrite(slot, record.data(), static_cast<WORD>(record.size()), &position), 0) << IsamErrorCode();
    return position;
  }
  // The positions reached by moving through key `key` from the first entry.
  std::vector<LONG> Walk(SHORT key, bool lock = false) {
    // IsamSelectKey takes no slot and works on the current file, so this slot's file has to be
    // made current first.
    IsamGetFile(slot);
    EXPECT_EQ(IsamSelectKey(key), 0);
    std::vector<LONG> positions;
    // The loop stops on any failed move, so the error code checked after it tells the end of the
    // entries from a real failure. Bounds already set on the same key still limit the walk.
    for (int d = kMoveFirst; IsamMove(slot, d, lock) == 0; d = kMoveNext) {
      LONG position;
      WORD length;
      int locked;
      IsamGetCurrent(slot, &position, &length, &locked);
      positions.push_back(position);
    }
    EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
    return positions;
  }
  std::string Current() {
    char buffer[200];
    WORD length = 0;
    EXPECT_EQ(IsamReadCurrent(slot, buffer, sizeof buffer, &length), 0);
    return std::string(buffer, length);
  }

  ScratchFolder scratch;
  std::string base;
  SHORT slot = -1;
};

TEST_F(Records, NullKeysMakeNoEntries) {
  // The text field holds four spaces and then twelve zero bytes, and still counts as null.
  LONG spaces = Add(Record(1, "    ", -32768));
  LONG zero = Add(Record(2, "name", 0));
  EXPECT_EQ(Walk(2), std::vector<LONG>({zero}));  // text of spaces only: no entry
  EXPECT_EQ(Walk(3), std::vector<LONG>({zero}));  // -32768 is null, 0 is not
  EXPECT_EQ(Walk(0), std::vector<LONG>({spaces, zero}));  // record order reaches both
}

TEST_F(Records, AMultiValueKeyHasOneEntryPerDistinctValue) {
  // The repeated 5 adds nothing, so the entries are 5 and 7, both for the same record.
  LONG position = Add(Record(1, "m", 1, {5, 7, 5}));
  EXPECT_EQ(Walk(4).size(), 2u);
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(0), 0);
  // The last argument locks the record, which a rewrite needs.
  ASSERT_EQ(IsamGoto(slot, position, 1), 0);
  LONG moved;
  std::string rewritten = Record(1, "m", 1, {7, 5, 9});
  ASSERT_EQ(IsamRewrite(slot, rewritten.data(), kLength, &moved), 0) << IsamErrorCode();
  EXPECT_EQ(moved, position);
  // The new values 7, 5 and 9 are all distinct: the order of the first two does not matter, and 9
  // brings the third entry.
  EXPECT_EQ(Walk(4), std::vector<LONG>({position, position, position}));
}

TEST_F(Records, ShorterTextSortsFirstAndSeveralPartsArePadded) {
  LONG abc = Add(Record(1, "ABC", 1, {}, "x"));
  LONG ab = Add(Record(2, "AB", 1, {}, "y"));
  EXPECT_EQ(Walk(2), std::vector<LONG>({ab, abc}));
  EXPECT_EQ(Walk(5), std::vector<LONG>({ab, abc}));
  BYTE key[128];
  IsamFile* f = IsamGetFile(slot);
  std::string one = Record(0, "AB", 1, {}, "y"), two = Record(0, "ABC", 1, {}, "x");
  // A key of several parts pads each one to its full width, 16 + 8 = 24 bytes for both texts.
  // Without padding, the second part would start at a place that depends on the length of the
  // first.
  EXPECT_EQ(IsamBuildKey(reinterpret_cast<const BYTE*>(one.data()), kLength, f->keys[4], 0, true, key), 24);
  EXPECT_EQ(IsamBuildKey(reinterpret_cast<const BYTE*>(two.data()), kLength, f->keys[4], 0, true, key), 24);
  // A key of one text part drops the trailing zeros, leaving the two bytes of "AB".
  EXPECT_EQ(IsamBuildKey(reinterpret_cast<const BYTE*>(one.data()), kLength, f->keys[1], 0, true, key), 2);
}

TEST_F(Records, ARangeOnTwoPartsSkipsEntriesOutsideTheSecondPart) {
  // In key order the entries are a1, a5, b2, b9 and c1. With bounds a1 and b3, a5 lies between
  // them as a whole key, but its second part 5 is above 3, so it is skipped. b9 and c1 lie past
  // the end bound.
  LONG a1 = Add(Record(1, "a", 1, {}, "1"));
  Add(Record(2, "a", 1, {}, "5"));
  LONG b2 = Add(Record(3, "b", 1, {}, "2"));
  Add(Record(4, "b", 1, {}, "9"));
  Add(Record(5, "c", 1, {}, "1"));
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(5), 0);
  std::string low = Record(0, "a", 1, {}, "1"), high = Record(0, "b", 1, {}, "3");
  ASSERT_EQ(IsamSetStartKey(low.data()), 0);
  ASSERT_EQ(IsamSetEndKey(high.data()), 0);
  std::vector<LONG> found;
  for (int d = kMoveFirst; IsamMove(slot, d, 0) == 0; d = kMoveNext) {
    LONG p;
    WORD l;
    int k;
    IsamGetCurrent(slot, &p, &l, &k);
    found.push_back(p);
  }
  EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
  EXPECT_EQ(found, std::vector<LONG>({a1, b2}));
  // Selecting the same key keeps the bounds; another key clears them.
  ASSERT_EQ(IsamSelectKey(5), 0);
  // Coming from the end, the bound b3 still holds and the first entry inside it is b2.
  ASSERT_EQ(IsamMove(slot, kMoveLast, 0), 0);
  LONG p;
  WORD l;
  int k;
  IsamGetCurrent(slot, &p, &l, &k);
  EXPECT_EQ(p, b2);
  EXPECT_EQ(Walk(2).size(), 5u);
  EXPECT_EQ(IsamSelectKey(0), 0);
  // Record order has no key that a bound could be built for.
  EXPECT_EQ(IsamSetStartKey(low.data()), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamNoSelectedKey);
}

TEST_F(Records, LastInRecordOrderIsTheFirstRecord) {
  // Two records are needed here, since with one the first and the last would be the same.
  LONG first = Add(Record(1, "x"));
  Add(Record(2, "y"));
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(0), 0);
  ASSERT_EQ(IsamMove(slot, kMoveLast, 0), 0);
  LONG p;
  WORD l;
  int k;
  IsamGetCurrent(slot, &p, &l, &k);
  EXPECT_EQ(p, first);
}

TEST_F(Records, ARewriteMovesARecordOnlyWhenItGrowsPastItsBlock) {
  LONG position = Add(Record(7, "grow"));
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  // Only the number field matters for finding by key 1, so the text is left empty.
  std::string key = Record(7, "");
  ASSERT_EQ(IsamFind(slot, kIndexEqual, key.data(), 1), 0);
  // The record grows from 36 to 76 bytes, more than its block holds.
  std::string longer = Record(7, "grown") + std::string(40, 'L');
  LONG moved;
  ASSERT_EQ(IsamRewrite(slot, longer.data(), static_cast<WORD>(longer.size()), &moved), 0) << IsamErrorCode();
  EXPECT_NE(moved, position);
  EXPECT_EQ(Current(), longer);
  EXPECT_EQ(Walk(2), std::vector<LONG>({moved}));
  DWORD blocks, records;
  ASSERT_EQ(IsamGetRecordCount(slot, &blocks, &records), 0);
  // The block left behind is still counted as a block, but no longer as a record.
  EXPECT_EQ(blocks, 2u);
  EXPECT_EQ(records, 1u);

  ASSERT_EQ(IsamSelectKey(1), 0);
  ASSERT_EQ(IsamFind(slot, kIndexEqual, key.data(), 1), 0);
  // Going back to 36 bytes fits the larger block, so the record stays and only its length changes.
  std::string shorter = Record(7, "short");
  LONG stayed;
  ASSERT_EQ(IsamRewrite(slot, shorter.data(), kLength, &stayed), 0);
  EXPECT_EQ(stayed, moved);
  EXPECT_EQ(Current(), shorter);
  // A walk in record order passes over the block the record left.
  EXPECT_EQ(Walk(0), std::vector<LONG>({moved}));
}

TEST_F(Records, ChangesNeedTheRecordReadForUpdate) {
  Add(Record(1, "a"));
  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  // Selecting a key gives no current record, so there is nothing to delete yet.
  EXPECT_EQ(IsamDelete(slot), -1);
  EXPECT_EQ(IsamErrorCode(), kRecNoCurrent);
  // A move without a lock makes the record current, but does not allow changing it.
  ASSERT_EQ(IsamMove(slot, kMoveFirst, 0), 0);
  EXPECT_EQ(IsamDelete(slot), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamNotReadForUpdate);
  ASSERT_EQ(IsamMove(slot, kMoveFirst, 1), 0);
  ASSERT_EQ(IsamDelete(slot), 0);
  EXPECT_TRUE(Walk(1).empty());
  EXPECT_TRUE(Walk(0).empty());
  // Ten bytes are fewer than the 36 of the fixed part that the file was built with.
  std::string tooShort(10, 's');
  LONG position;
  EXPECT_EQ(IsamWrite(slot, tooShort.data(), 10, &position), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamRecordTooShort);
}

TEST_F(Records, ARecordLockedElsewhereCannotBeTakenForUpdate) {
  LONG first = Add(Record(1, "a"));
  LONG second = Add(Record(2, "b"));
  SHORT other;
  // A second open in the same process has its own locks, and they keep the first open off just as
  // another process would.
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &other), 0);
  ASSERT_EQ(IsamGoto(other, second, 1), 0);

  IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  ASSERT_EQ(IsamMove(slot, kMoveFirst, 1), 0);
  EXPECT_EQ(IsamMove(slot, kMoveNext, 1), -1);
  EXPECT_EQ(IsamErrorCode(), kRecLocked);
  LONG p;
  WORD l;
  int k;
  ASSERT_EQ(IsamGetCurrent(slot, &p, &l, &k), 0);
  // The failed move leaves the position on the first record, which is why the later kMoveNext
  // reaches the second one instead of passing it.
  EXPECT_EQ(p, first);

  // The other open rewrites its record; this one sees the change.
  std::string changed = Record(3, "c");
  LONG at;
  ASSERT_EQ(IsamRewrite(other, changed.data(), kLength, &at), 0) << IsamErrorCode();
  EXPECT_EQ(IsamClose(other), 0);
  IsamGetFile(slot);
  ASSERT_EQ(IsamMove(slot, kMoveNext, 1), 0);
  EXPECT_EQ(Current(), changed);
}

}  // namespace

namespace {

// Accepts the entries of key "number" whose encoded value's last byte is odd.
bool OddNumber(const BYTE* key, int length, const BYTE* data) {
  // The length is tested first, so key[3] is read only when it exists. The parity is compared with
  // data[0]: with 1 there, 5 passes since its last byte is 05, and 4 does not.
  return length == 4 && key[3] % 2 == data[0];
}

}  // namespace

// Entries the key filter refuses are passed over in both directions, within the bounds;
// the filter goes with a new start bound or another key, not with the same key selected again.
TEST_F(Records, AKeyFilterPassesOverRefusedEntriesUntilTheRangeChanges) {
  // The record with number n is at index n - 1. Bounds 2 to 5 leave indexes 1 to 4, and the odd
  // numbers 3 and 5 are indexes 2 and 4.
  std::vector<LONG> at;
  for (int32_t n = 1; n <= 6; ++n) at.push_back(Add(Record(n, "t" + std::to_string(n))));
  IsamFile* f = IsamGetFile(slot);
  ASSERT_EQ(IsamSelectKey(1), 0);
  std::string low = Record(2, ""), high = Record(5, "");
  ASSERT_EQ(IsamSetStartKey(low.data()), 0);
  ASSERT_EQ(IsamSetEndKey(high.data()), 0);
  IsamKeyFilter odd;
  odd.accepts = OddNumber;
  odd.data[0] = 1;
  ASSERT_EQ(IsamSetKeyFilter(odd), 0);
  auto walk = [&](int first, int then) {
    std::vector<LONG> found;
    for (int d = first; IsamMove(slot, d, 0) == 0; d = then) found.push_back(f->currentPosition);
    EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
    return found;
  };
  EXPECT_EQ(walk(kMoveFirst, kMoveNext), std::vector<LONG>({at[2], at[4]}));
  EXPECT_EQ(walk(kMoveLast, kMovePrevious), std::vector<LONG>({at[4], at[2]}));
  ASSERT_EQ(IsamSelectKey(1), 0);
  EXPECT_EQ(walk(kMoveFirst, kMoveNext), std::vector<LONG>({at[2], at[4]}));
  // A record reached by position is reached whatever the filter says.
  ASSERT_EQ(IsamGoto(slot, at[1], 0), 0);
  EXPECT_EQ(f->currentPosition, at[1]);
  // Setting the same start bound again drops the filter but keeps the end bound, so numbers 2 to 5
  // are found and 6 is not.
  ASSERT_EQ(IsamSetStartKey(low.data()), 0);
  EXPECT_EQ(walk(kMoveFirst, kMoveNext), std::vector<LONG>({at[1], at[2], at[3], at[4]}));
  ASSERT_EQ(IsamSetKeyFilter(odd), 0);
  ASSERT_EQ(IsamSelectKey(2), 0);
  // The filter accepts only keys of four bytes, and texts such as "t1" give two, so a filter that
  // stayed on would leave this walk empty.
  EXPECT_EQ(Walk(2).size(), 6u);
  ASSERT_EQ(IsamSelectKey(0), 0);
  EXPECT_EQ(IsamSetKeyFilter(odd), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamNoSelectedKey);
}

// A file kept open in place of closing it is idle until a change of it fails or while it holds
// a record lock, and rewinding it leaves it as opening leaves it.
TEST_F(Records, ARewoundFileIsAsOpenedAndOnlyAnIdleOneIsTold) {
  LONG first = Add(Record(1, "a"));
  EXPECT_TRUE(IsamIdle(slot));
  SHORT reader;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &reader), 0);
  EXPECT_TRUE(IsamIdle(reader));
  // The first write to the .rec file fails as if the disk were full.
  FailNthFileCall(FileOperation::Write, ".rec", 1, ERROR_DISK_FULL);
  std::string refused = Record(2, "b");
  LONG refusedAt;
  EXPECT_EQ(IsamWrite(reader, refused.data(), kLength, &refusedAt), -1);
  ResetFileFaults();
  // The failed change marks only the open that tried it; the other open of the same file stays
  // idle.
  EXPECT_FALSE(IsamIdle(reader));
  EXPECT_TRUE(IsamIdle(slot));
  ASSERT_EQ(IsamClose(reader), 0);
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &reader), 0);
  EXPECT_TRUE(IsamIdle(reader));
  IsamGetFile(reader);
  ASSERT_EQ(IsamSelectKey(2), 0);
  // The only record has the text "a", so a start bound of "b" leaves the key without entries and
  // the move below fails.
  std::string low = Record(0, "b");
  ASSERT_EQ(IsamSetStartKey(low.data()), 0);
  ASSERT_EQ(IsamMove(reader, kMoveFirst, 0), -1);
  // Going to a position ignores the bound, and the lock taken here is what makes the file busy.
  ASSERT_EQ(IsamGoto(reader, first, 1), 0);
  EXPECT_FALSE(IsamIdle(reader));
  EXPECT_EQ(IsamRewind(reader), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamInUse);
  ASSERT_EQ(IsamUnlockCurrent(reader), 0);
  EXPECT_TRUE(IsamIdle(reader));
  // Making the other file current first shows that rewinding makes the rewound file current by
  // itself.
  IsamGetFile(slot);
  ASSERT_EQ(IsamRewind(reader), 0);
  IsamFile* current = IsamCurrentFile();
  EXPECT_EQ(current, IsamGetFile(reader));
  LONG position;
  WORD length;
  int locked;
  EXPECT_EQ(IsamGetCurrent(reader, &position, &length, &locked), -1);
  // Record order again, without the bound of the key selected before.
  ASSERT_EQ(IsamMove(reader, kMoveFirst, 0), 0);
  ASSERT_EQ(IsamGetCurrent(reader, &position, &length, &locked), 0);
  EXPECT_EQ(position, first);
  ASSERT_EQ(IsamSelectKey(2), 0);
  // The same move failed under the bound "b" before the rewind, and now it finds the record.
  EXPECT_EQ(IsamMove(reader, kMoveFirst, 0), 0);
  EXPECT_EQ(IsamClose(reader), 0);
}
