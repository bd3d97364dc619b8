// The record cursor walks every record of a type or the keys a module answers (selection,
// marks, a date range) and ends where its list ends, also with lists from outside that lie
// about their length; the category look-ups; the separated items; and the bulk deletes, which,
// stopped by a failed write, leave intact what they did not delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/store/division_table.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/afx/cwinapp.h"
#include "platform/base/global_memory.h"
#include "testsupport/new_data_file.h"
#include "testsupport/write_faults.h"
#include "util/holiday/holiday_data.h"
#include "util/holiday/holiday_record.h"
#include "util/main_frame_requests.h"
#include "util/records/bulk_delete.h"
#include "util/records/found_records.h"
#include "util/records/group_names.h"
#include "util/records/item_separator.h"
#include "util/records/record_cursor.h"
#include "util/tests/test_windows.h"

namespace {

// What the frame was asked, and the block of keys it answers with (bytes, copied anew each time).
struct FrameScript {
  std::vector<BYTE> answer;
  std::vector<std::pair<UINT, WPARAM>> asked;
  std::vector<LPARAM> scopes;
  // The range as it stood when the frame was asked, kept so that a test can compare it with the
  // caller's array after the call.
  int32_t rangeSeen[2] = {};
};
// A window procedure gets no pointer to the fixture, so it reaches the running test's script
// through this global. SetUp sets it and TearDown clears it.
FrameScript* script = nullptr;

LRESULT CALLBACK ScriptedFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages also arrive while the frame is being created and destroyed. No script is set then,
  // and they get the default handling.
  if (script == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_MAIN_CHECKINSTALL) return 1;
  if (message == WM_MODULE_GETSENDDATA || message == WM_MODULE_SENDRANGEDATA) {
    script->asked.emplace_back(message, wParam);
    if (message == WM_MODULE_SENDRANGEDATA) {
      // For the range message lParam points at the caller's two 32-bit values, which are copied
      // because the caller may change them later. For the other message lParam is a plain number,
      // the scope.
      std::memcpy(script->rangeSeen, reinterpret_cast<const int32_t*>(lParam), sizeof script->rangeSeen);
    } else {
      script->scopes.push_back(lParam);
    }
    // An empty answer returns no block at all, which is a different case from a block that holds
    // just the end entry {0, 0}.
    if (script->answer.empty()) return 0;
    // The handle is given away with the return value, so a new block is made per request. The
    // script keeps its bytes, and one answer can serve a count and then a walk.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, script->answer.size());
    std::memcpy(GlobalLock(block), script->answer.data(), script->answer.size());
    GlobalUnlock(block);
    return static_cast<LRESULT>(block);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

struct MainWindow : CWinThread {
  // m_pMainWnd points into the object itself, so a copied or moved MainWindow would point at the
  // wrong CWnd. The fixture therefore holds it by unique_ptr.
  explicit MainWindow(HWND window) {
    main.m_hWnd = window;
    m_pMainWnd = &main;
  }
  CWnd main;
};

// Packs the keys as 8 bytes apiece and adds no end entry. A test that wants a well-formed list
// puts RecKey{} last itself, and one that wants a broken list leaves it out.
std::vector<BYTE> KeyList(const std::vector<RecKey>& keys) {
  std::vector<BYTE> bytes(keys.size() * 8);
  if (!keys.empty()) std::memcpy(bytes.data(), keys.data(), bytes.size());
  return bytes;
}

// Reads the key from the first 8 bytes of a record and frees the block, so the handle must not be
// used afterwards. Walk calls it just for handles other than 0.
RecKey KeyOfBlock(HGLOBAL block) {
  RecKey key{};
  std::memcpy(&key, GlobalLock(block), sizeof key);
  GlobalUnlock(block);
  GlobalFree(block);
  return key;
}

std::string Text(const RecKey& key) { return std::to_string(key.word[0]) + ":" + std::to_string(key.word[1]); }

// Keys of the records a cursor gives, "null" for a step without a record, until `steps` steps.
std::vector<std::string> Walk(int type, int kind, short* condition, int steps) {
  // The first step passes the kind, which starts the cursor, and later steps pass kCursorNext. The
  // loop does not stop at a null, so a gap in the middle of a list and steps past its end both
  // show in the result.
  std::vector<std::string> seen;
  for (int i = 0; i < steps; ++i) {
    HGLOBAL record = U_GetVRNRecord(type, i == 0 ? kind : kCursorNext, condition);
    seen.push_back(record == 0 ? "null" : Text(KeyOfBlock(record)));
  }
  return seen;
}

// Finds the keys with FindAllRecords and not with the cursor, so the cursor's results are checked
// against a list it had no part in.
std::vector<RecKey> HolidayKeys(uint16_t kind) {
  std::vector<RecKey> keys;
  for (const RecordBytes& record : FindAllRecords(kHolidayType, RKEY_FND, nullptr))
    if (FieldAt<uint16_t>(record, offsetof(HolidayRecord, kind)) == kind) keys.push_back(FieldAt<RecKey>(record, 0));
  return keys;
}

class RecordCursorTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ScriptedFrameProc;
    windowClass.lpszClassName = "ScriptedFrame";
    RegisterClassA(&windowClass);
    frame_ = CreateWindowExA(0, "ScriptedFrame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
    // The thread's main window is child 101 of child 100 of the frame, not the frame itself. The
    // tests rely on the requests still arriving at ScriptedFrameProc.
    thread_ = std::make_unique<MainWindow>(windows_.Child(windows_.Child(frame_, 100), 101));
    // Set after the windows exist, and before a test body can make the frame answer for a module.
    script = &script_;
    // A new file gets its year records and default rules when its holidays are first loaded.
    CHolidayData holidays;
    holidays.LoadRules();
    holidays.LoadYearRecords();
    years_ = HolidayKeys(kHolidayYearRecord);
    rules_ = HolidayKeys(kHolidayRuleRecord);
    // Tests index rules_ up to 3 without checking, and the failed-write test needs enough rules to
    // lose some in several rounds. A failure here keeps the test body from running.
    ASSERT_GT(rules_.size(), 10u);
  }
  void TearDown() override {
    // Cleared first, so that messages sent while the window is destroyed do not reach the script.
    script = nullptr;
    thread_.reset();
    DestroyWindow(frame_);
    NewDataFileTest::TearDown();
  }

  FrameScript script_;
  TestWindows windows_;
  HWND frame_ = 0;
  std::unique_ptr<MainWindow> thread_;
  std::vector<RecKey> years_, rules_;
};

TEST_F(RecordCursorTest, EveryRecordOfATypeOnceThenTheEnd) {
  short condition = 0;
  int count = U_GetVRNRecCnt(kHolidayType, kCursorAllRecords, &condition);
  ASSERT_EQ(count, static_cast<int>(years_.size() + rules_.size()));
  // One step more than the count, so the last step must be the end.
  std::vector<std::string> walked = Walk(kHolidayType, kCursorAllRecords, &condition, count + 1);
  EXPECT_EQ(walked.back(), "null");
  walked.pop_back();
  std::set<std::string> expected;
  for (const RecKey& key : years_) expected.insert(Text(key));
  for (const RecKey& key : rules_) expected.insert(Text(key));
  EXPECT_EQ(std::set<std::string>(walked.begin(), walked.end()), expected);
  // The sets alone would hide a record given twice. With the sizes equal too, no record came up
  // more than once.
  EXPECT_EQ(walked.size(), expected.size());
  // A type without records.
  EXPECT_EQ(U_GetVRNRecCnt(kStampType, kCursorAllRecords, &condition), 0);
  EXPECT_EQ(Walk(kStampType, kCursorAllRecords, &condition, 2), (std::vector<std::string>{"null", "null"}));
  // No condition, and kind 5 for a count.
  EXPECT_EQ(U_GetVRNRecCnt(kHolidayType, kCursorAllRecords, nullptr), 0);
  // A null condition gives no record even though the type has records and this kind does not need
  // a value from it.
  EXPECT_EQ(U_GetVRNRecord(kHolidayType, kCursorAllRecords, nullptr), 0u);
  EXPECT_EQ(U_GetVRNRecCnt(kHolidayType, kCursorNext, &condition), 0);
}

// The memo pad's walk begins with the top memo, whose key {0, 0} ends other lists.
TEST_F(RecordCursorTest, TheMemoPadsWalkBeginsWithTheTopMemo) {
  short condition = 0;
  int count = U_GetVRNRecCnt(kMemoType, kCursorAllRecords, &condition);
  ASSERT_GE(count, 1);
  std::vector<std::string> walked = Walk(kMemoType, kCursorAllRecords, &condition, count + 1);
  // A walk that took the key {0, 0} for the end of the list would give "null" here instead of the
  // memo.
  EXPECT_EQ(walked.front(), "0:0");
  EXPECT_EQ(walked.back(), "null");
  EXPECT_EQ(std::count(walked.begin(), walked.end(), "null"), 1);
}

TEST_F(RecordCursorTest, ACountEndsTheRunningCursor) {
  short condition = 0;
  HGLOBAL first = U_GetVRNRecord(kHolidayType, kCursorAllRecords, &condition);
  ASSERT_NE(first, 0u);
  GlobalFree(first);
  // Counting and walking share one cursor. A count made in the middle of a walk loses the place,
  // so a caller has to count before it starts to walk.
  U_GetVRNRecCnt(kHolidayType, kCursorAllRecords, &condition);
  EXPECT_EQ(U_GetVRNRecord(kHolidayType, kCursorNext, &condition), 0u);
}

TEST_F(RecordCursorTest, TheModulesKeysWithAnUnreadableOneInBetween) {
  // A key that no record has. The count still includes it, giving 4, and the walk gives "null" in
  // its place and then goes on to rules_[2]. A null record alone therefore does not prove that the
  // list has ended; the count does.
  const RecKey gone{{0, 0x7FFFFF}};
  script_.answer = KeyList({rules_[0], rules_[1], gone, rules_[2], RecKey{}});
  short condition = 7;
  EXPECT_EQ(U_GetVRNRecCnt(kHolidayType, kCursorMarked, &condition), 4);
  EXPECT_EQ(Walk(kHolidayType, kCursorMarked, &condition, 5),
            (std::vector<std::string>{Text(rules_[0]), Text(rules_[1]), "null", Text(rules_[2]), "null"}));
  // Module 1 in the high word, the condition's value in the low word; the scope is the kind.
  EXPECT_EQ(script_.asked.back(), (std::pair<UINT, WPARAM>{WM_MODULE_GETSENDDATA, 1u << 16 | 7}));
  EXPECT_EQ(script_.scopes.back(), kCursorMarked);
  // Period schedules always ask with 3, to-dos go to module 2.
  U_GetVRNRecCnt(kPeriodScheduleType, kCursorSelected, &condition);
  // The caller's 7 is replaced: the request carries 1 << 16 | 3, which is 65539, instead of 65543.
  EXPECT_EQ(script_.asked.back().second, 1u << 16 | 3);
  U_GetVRNRecCnt(kTodoType, kCursorSearchHits, &condition);
  EXPECT_EQ(script_.asked.back().second, 2u << 16 | 7);
}

TEST_F(RecordCursorTest, ListsFromOutsideAreTakenForWhatTheirSizeHolds) {
  short condition = 0;
  struct Case {
    const char* what;
    std::vector<BYTE> answer;
    // The count can exceed the records walked. Two keys without an end entry, 16 bytes, count as
    // 2, but the walk takes the second for the end and gives one record.
    int count;
    std::vector<std::string> walk;
  } cases[] = {
      // No end entry: the last entry is taken for it.
      {"no end entry", KeyList({rules_[0], rules_[1]}), 2, {Text(rules_[0]), "null"}},
      {"only the end entry", KeyList({RecKey{}}), 0, {"null", "null"}},
      {"shorter than a key", {1, 2, 3, 4, 5}, 0, {"null", "null"}},
      {"a torn last key", [&] {
         // Three keys and 3 stray bytes make 27 bytes. Three whole keys fit, the last of them is
         // the end entry, and the torn rest is ignored, so the count is 2.
         std::vector<BYTE> bytes = KeyList({rules_[0], rules_[1], RecKey{}});
         bytes.resize(bytes.size() + 3, 0xFF);
         return bytes;
       }(), 2, {Text(rules_[0]), Text(rules_[1]), "null"}},
      {"nothing answered", {}, 0, {"null", "null"}},
  };
  for (const Case& c : cases) {
    script_.answer = c.answer;
    EXPECT_EQ(U_GetVRNRecCnt(kHolidayType, kCursorSelected, &condition), c.count) << c.what;
    // The length of the expected walk sets the number of steps. Passing the kind on the first step
    // starts a new list, so nothing is carried over from the case before.
    EXPECT_EQ(Walk(kHolidayType, kCursorSelected, &condition, static_cast<int>(c.walk.size())), c.walk) << c.what;
  }
}

TEST_F(RecordCursorTest, ARangeWithOpenEndsIsClosedInTheCallersCondition) {
  script_.answer = KeyList({rules_[3], RecKey{}});
  // A 0 is an open end. The array holds two 32-bit values and is passed through the short pointer
  // that other kinds use for a single value.
  int32_t range[2] = {0, 1700000000};
  EXPECT_EQ(U_GetVRNRecCnt(kHolidayType, kCursorDateRange, reinterpret_cast<short*>(range)), 1);
  EXPECT_EQ(script_.asked.back(), (std::pair<UINT, WPARAM>{WM_MODULE_SENDRANGEDATA, 1u << 16}));
  EXPECT_NE(range[0], 0);
  EXPECT_EQ(range[1], 1700000000);
  // The frame saw the same start the caller now has, so the open end was closed before the request
  // was sent and not after the answer.
  EXPECT_EQ(script_.rangeSeen[0], range[0]);
  EXPECT_EQ(Walk(kHolidayType, kCursorDateRange, reinterpret_cast<short*>(range), 2),
            (std::vector<std::string>{Text(rules_[3]), "null"}));
  U_GetVRNRecCnt(kPeriodScheduleType, kCursorDateRange, reinterpret_cast<short*>(range));
  EXPECT_EQ(script_.asked.back().second, 1u << 16 | 3);
}

TEST_F(RecordCursorTest, CategoryNamesAndKeys) {
  char name[64] = "unchanged";
  EXPECT_EQ(U_GetGroupName(4, 1, name), -1);
  EXPECT_EQ(U_CheckGroupTable(4, "会議"), -1);
  // An empty name gives 0, which is neither a category's key nor the -1 of an unknown kind.
  EXPECT_EQ(U_CheckGroupTable(0, ""), 0);
  for (int kind : {0, 1, 2, 3}) {
    int key = U_CheckGroupTable(kind, "取引先との会議");
    ASSERT_GT(key, 0) << kind;
    // The same name must give the same key again, so looking a name up twice does not leave two
    // categories.
    EXPECT_EQ(U_CheckGroupTable(kind, "取引先との会議"), key) << kind;
    EXPECT_EQ(U_GetGroupName(kind, key, name), key) << kind;
    EXPECT_STREQ(name, "取引先との会議") << kind;
    EXPECT_EQ(U_GetGroupName(kind, 9999, name), -1) << kind;
  }
}

TEST(ItemSeparator, Items) {
  struct Case {
    // n is the number of separators before the wanted item: in "a,bc,d" 1 gives "bc" and 2 gives
    // "d". With 0 nothing is found, although text stands before the first separator. The size
    // counts the terminator, so a size of 2 cuts "bc" to "b".
    const char* separator;
    const char* text;
    int size, n, result;
    const char* item;
  } cases[] = {
      {",", "a,bc,d", 10, 1, 1, "bc"},   {",", "a,bc,d", 10, 3, 0, ""},    {",", "a,bc,d", 2, 1, 1, "b"},
      {",", "a,bc,d", 10, 2, 1, "d"},    {",", "a,b,", 10, 2, 1, ""},      {",", "a,,b", 10, 1, 1, ""},
      {",", "a,,b", 10, 2, 1, "b"},      {",", "abc", 10, 1, 0, ""},       {",", "a,b", 10, 0, 0, ""},
      // A double-byte character is copied whole or not at all; its trail byte is no separator.
      {",", "x,日本", 4, 1, 1, "日"},    {",", "x,日本", 2, 1, 1, ""},     {"\\", "表\\示", 10, 1, 1, "示"},
      {"、", "甲、乙丙、丁", 10, 1, 1, "乙丙"}, {"、", "甲、乙丙、丁", 10, 2, 1, "丁"},
  };
  for (const Case& c : cases) {
    // Filled beforehand to show that the buffer is emptied when no item is found, rather than left
    // as it was.
    char item[16] = "unchanged";
    // Compared as true or false, so the test does not depend on which nonzero value is returned.
    // An item that exists but is empty, as in "a,,b", still counts as found.
    EXPECT_EQ(U_GetItemSeparator(c.separator, c.text, item, c.size, c.n) != 0, c.result != 0) << c.text << " " << c.n;
    EXPECT_STREQ(item, c.item) << c.text << " " << c.n << " " << c.size;
  }
}

class BulkDeleteTest : public RecordCursorTest {
 protected:
  // A rule of a division, written with a new key.
  RecKey WriteRule(uint32_t division, uint8_t ruleKind, const char* name) {
    // The key stays zero here. WriteDBRecord gives the record a new one and puts it into this
    // buffer, which is where the returned key comes from.
    HolidayRecord rule = ZeroedRecord<HolidayRecord>();
    rule.kind = kHolidayRuleRecord;
    rule.date = 7u << 16 | 7u;
    rule.division = division;
    rule.rule.targetKind = ruleKind;
    std::strcpy(rule.rule.name, name);
    EXPECT_EQ(WriteDBRecord(kHolidayType, &rule, sizeof rule), kRecordDone);
    return rule.key;
  }
  static std::set<std::string> Keys(const std::vector<RecKey>& keys) {
    std::set<std::string> texts;
    for (const RecKey& key : keys) texts.insert(Text(key));
    return texts;
  }
};

TEST_F(BulkDeleteTest, HolidayRulesGoAndTheYearsStay) {
  WriteRule(1, 2, "誕生日");
  WriteRule(2, 0, "創立記念日");
  EXPECT_TRUE(U_DeleteAllRecords(5));
  EXPECT_TRUE(HolidayKeys(kHolidayRuleRecord).empty());
  EXPECT_EQ(Keys(HolidayKeys(kHolidayYearRecord)), Keys(years_));
  EXPECT_FALSE(U_DeleteAllRecords(6));
}

TEST_F(BulkDeleteTest, AnniversariesOfAKind) {
  // The default rules go first, so that what is left after the bulk deletes can be compared with
  // the four rules written here.
  for (const RecKey& key : rules_) ASSERT_EQ(DeleteDBRecord(kHolidayType, &key), 1);
  RecKey kind0 = WriteRule(1, 0, "結婚記念日"), kind1 = WriteRule(1, 1, "父の日");
  WriteRule(1, 2, "誕生日");
  WriteRule(2, 2, "入社日");
  // The number is 7 plus the kind: 9 takes both rules of kind 2, whatever their division, and 7
  // below takes kind 0.
  EXPECT_TRUE(U_DeleteAnivRecords(9));
  EXPECT_EQ(Keys(HolidayKeys(kHolidayRuleRecord)), Keys({kind0, kind1}));
  EXPECT_TRUE(U_DeleteAnivRecords(7));
  EXPECT_EQ(Keys(HolidayKeys(kHolidayRuleRecord)), Keys({kind1}));
}

// A write that fails in the middle of the deletions stops them: the rules deleted before it are
// gone, the others are all there as they were, and the call says it did not finish.
TEST_F(BulkDeleteTest, AFailedWriteHalfwayStopsTheDeletes) {
  auto stored = [] {
    std::map<std::string, RecordBytes> rules;
    for (const RecKey& key : HolidayKeys(kHolidayRuleRecord)) rules[Text(key)] = ReadRecord(kHolidayType, key);
    return rules;
  };
  std::map<std::string, RecordBytes> before = stored();
  const size_t all = before.size();
  for (int failing : {1, 5, 11}) {
    bool done;
    {
      // The fault lasts for this block alone, so the checks below and the next round work on a
      // file that can be written again.
      FailingWrite fault({"hori4"}, failing);
      done = U_DeleteAllRecords(5) != FALSE;
      // Without this a run with fewer writes than the failing number would say nothing about a
      // failure halfway.
      ASSERT_TRUE(fault.Fired()) << failing;
    }
    EXPECT_FALSE(done) << failing;
    std::map<std::string, RecordBytes> left = stored();
    EXPECT_FALSE(left.empty()) << failing;
    // A key that was not there before looks up an empty record in the map and fails the comparison
    // too, so this also catches rules that appear from nowhere.
    for (const auto& [key, record] : left) EXPECT_EQ(record, before[key]) << failing << " " << key;
    EXPECT_EQ(Keys(HolidayKeys(kHolidayYearRecord)), Keys(years_)) << failing;
    // The rounds build on one another: the next one starts from the rules this one left.
    before = left;
  }
  // Checked over the three rounds together, because a round whose first write fails may delete
  // nothing.
  EXPECT_LT(before.size(), all);
  EXPECT_TRUE(U_DeleteAllRecords(5));
  EXPECT_TRUE(HolidayKeys(kHolidayRuleRecord).empty());
}

// Deleting the to-dos takes their repeat masters, and only theirs.
TEST_F(BulkDeleteTest, ToDosGoWithTheirRepeatMasters) {
  constexpr size_t kRepeatSize = 186, kEntryKindAt = 10, kDivisionAt = 12;
  auto master = [](uint16_t entryKind) {
    RecordBytes record(kRepeatSize, 0);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kRepeatType, &key, 1, nullptr, nullptr));
    std::memcpy(record.data(), &key, sizeof key);
    std::memcpy(record.data() + kEntryKindAt, &entryKind, sizeof entryKind);
    const int32_t personal = 1;
    std::memcpy(record.data() + kDivisionAt, &personal, sizeof personal);
    EXPECT_EQ(WriteDBRecord(kRepeatType, record.data(), DWORD(record.size())), kRecordDone);
    return key;
  };
  // The entry kind is 2 for to-dos and 0 for schedules. The test writes no to-do, so the master
  // has to be recognised by this field and not through a to-do that names it.
  const RecKey ofToDos = master(2), ofSchedules = master(0);
  ASSERT_TRUE(U_DeleteAllRecords(2));
  EXPECT_TRUE(ReadRecord(kRepeatType, ofToDos).empty());
  EXPECT_FALSE(ReadRecord(kRepeatType, ofSchedules).empty());
}

// Deleting the addresses takes the joint names that belong to them: none is left naming an
// address that is gone, and joint names of any other address are not touched.
TEST_F(BulkDeleteTest, AddressesGoWithTheirJointNames) {
  constexpr size_t kAddressSize = 2468, kJointNamesSize = 94;
  auto jointNames = [](const RecKey& owner) {
    RecordBytes names(kJointNamesSize, 0);
    RecKey key{};
    // The owner goes in twice: to the key's making, and into the record at byte 8, where the check
    // at the end reads it back.
    EXPECT_TRUE(MakeNewRecKey(kJointNamesType, &key, 0, &owner, nullptr));
    std::memcpy(names.data(), &key, sizeof key);
    std::memcpy(names.data() + 8, &owner, sizeof owner);
    EXPECT_EQ(WriteDBRecord(kJointNamesType, names.data(), DWORD(names.size())), kRecordDone);
  };
  RecordBytes record(kAddressSize, 0);
  RecKey address{};
  ASSERT_TRUE(MakeNewRecKey(kAddressType, &address, 1, nullptr, nullptr));
  std::memcpy(record.data(), &address, sizeof address);
  record[10] = 1;  // personal
  ASSERT_EQ(WriteDBRecord(kAddressType, record.data(), DWORD(record.size())), kRecordDone);
  jointNames(address);
  // Two joint names for one address, so that deleting just the first one found would be noticed.
  jointNames(address);
  // No address is written under this key. Its joint name must survive, which shows that the delete
  // goes by the owner and does not simply empty the type.
  const RecKey elsewhere{{0, address.word[1] + 1000}};
  jointNames(elsewhere);
  // A joint name that cannot be deleted: the call says it did not finish.
  {
    FailingWrite fault({"renm4"}, 1);
    EXPECT_FALSE(U_DeleteAllRecords(3));
    EXPECT_TRUE(fault.Fired());
  }
  // The same call is made again after the failure and must now finish, so a delete that stopped
  // partway can be repeated.
  ASSERT_TRUE(U_DeleteAllRecords(3));
  EXPECT_TRUE(ReadRecord(kAddressType, address).empty());
  std::vector<RecordBytes> left = FindAllRecords(kJointNamesType, RKEY_FND, nullptr);
  ASSERT_EQ(left.size(), 1u);
  const RecKey owner = FieldAt<RecKey>(left[0], 8);
  EXPECT_TRUE(owner.word[0] == elsewhere.word[0] && owner.word[1] == elsewhere.word[1]);
}

}  // namespace
