// Holiday data received by desk mail is taken into the open file only when the alarm program of
// this session asks, each rule once, year records merged, replaced or ignored as the user
// answers; a mail with any damaged item, or from any other sender, stores nothing.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/mail_log.h"
#include "data/server/record_keys.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/store/division_table.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "main/tests/frame_fixture.h"
#include "platform/base/global_memory.h"
#include "testsupport/child_process.h"
#include "testsupport/scripted_responder.h"
#include "util/holiday/holiday_record.h"
#include "util/records/found_records.h"

namespace {

constexpr UINT kForwardMailData = WM_USER + 0x40;
constexpr UINT kMailData = 0x040F;
constexpr char kDamaged[] = "受信したﾒｰﾙのﾃﾞｰﾀが壊れているため、取り込めませんでした。";
constexpr size_t kEntryHead = 432;

using Bytes = std::vector<BYTE>;

template <typename T>
void Put(Bytes& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// A holiday item in the exchange layout.
Bytes RuleItem(const char* name, uint32_t monthDay, const char* division = "") {
  Bytes item(380, 0);
  Put<uint16_t>(item, 8, kHolidayRuleRecord);
  Put<uint32_t>(item, 10, monthDay);
  std::strcpy(reinterpret_cast<char*>(item.data()) + 14, division);
  std::strcpy(reinterpret_cast<char*>(item.data()) + 66, name);
  item[66 + 32] = 1;  // a holiday
  Put<uint16_t>(item, 66 + 36, 2);
  Put<uint16_t>(item, 66 + 38, 3);
  return item;
}

Bytes YearItem(uint32_t year, int month, uint32_t days) {
  Bytes item(380, 0);
  Put<uint16_t>(item, 8, kHolidayYearRecord);
  Put<uint32_t>(item, 10, year);
  Put<uint32_t>(item, 66 + 2 + 4 * (month - 1), days);
  return item;
}

struct Item {
  int16_t type;
  Bytes bytes;
};

// A log entry: its head, a text of `textLength` bytes from 32, then the data block.
Bytes Entry(const std::vector<Item>& items, int32_t textLength = int32_t(kEntryHead - 32), bool takenIn = false) {
  Bytes entry(kEntryHead, 0);
  Put<int32_t>(entry, 36, textLength);
  Put<int32_t>(entry, 428, takenIn ? 1 : 0);
  entry.resize(32 + size_t(textLength) + 2, 0);
  Put<int16_t>(entry, 32 + size_t(textLength), int16_t(items.size()));
  for (const Item& item : items) {
    size_t at = entry.size();
    entry.resize(at + 6 + item.bytes.size());
    Put<int16_t>(entry, at, item.type);
    Put<int32_t>(entry, at + 2, int32_t(item.bytes.size()));
    std::memcpy(entry.data() + at + 6, item.bytes.data(), item.bytes.size());
  }
  return entry;
}

std::vector<HolidayRecord> Rules() {
  std::vector<HolidayRecord> rules;
  uint16_t key[2] = {kHolidayRuleRecord, 0};
  for (const RecordBytes& r : FindAllRecords(int16_t(kHolidayType), RTYP_FND, key)) {
    HolidayRecord rule;
    std::memcpy(&rule, r.data(), sizeof rule);
    rules.push_back(rule);
  }
  return rules;
}

int RulesNamed(const char* name) {
  int count = 0;
  for (const HolidayRecord& r : Rules()) count += std::strcmp(r.rule.name, name) == 0 ? 1 : 0;
  return count;
}

// The year record of a year as the file holds it; kind 0xFFFF when there is none.
HolidayRecord Year(uint32_t year) {
  HolidayRecord found{};
  found.kind = 0xFFFF;
  uint8_t key[6] = {};
  std::memcpy(key + 2, &year, sizeof year);
  std::vector<RecordBytes> records = FindAllRecords(int16_t(kHolidayType), MMDD_FND, key);
  if (!records.empty()) std::memcpy(&found, records[0].data(), sizeof found);
  return found;
}

class MailIntakeTest : public FrameTest {
 protected:
  void SetUp() override {
    Start({Definition("ｽｹｼﾞｭｰﾙ", "recmod.dll", 1, 1)});
    logPath_ = scratch_.Path("received.mlg");
    HGLOBAL block = ReadAlermPrefs("alarm.ini", 0);
    ASSERT_NE(block, 0u);
    auto* prefs = static_cast<AlermPrefs*>(GlobalLock(block));
    std::snprintf(prefs->receivedLog, sizeof prefs->receivedLog, "%s", logPath_.c_str());
    GlobalUnlock(block);
    ASSERT_TRUE(WriteAlermPrefs("alarm.ini", block, 0));
    GlobalFree(block);
  }

  DWORD Logged(const Bytes& entry) {
    int log = OpenMailLog(logPath_.c_str());
    EXPECT_NE(log, 0);
    DWORD key = WriteMailLog(log, entry.data(), DWORD(entry.size()));
    CloseMailLog(log);
    return key;
  }

  // Starts a stand-in (the alarm program, or with `title` another program) and has it send the
  // frame the mail's key.
  void SentBy(const std::vector<std::string>& arguments, DWORD key) {
    ChildProcess standIn("alarm_standin", arguments);
    bool ok = false;
    std::string line = standIn.ReadLine(10000, &ok);
    ASSERT_TRUE(ok && line.rfind("ready ", 0) == 0) << line;
    HWND window = HWND(std::stoul(line.substr(6)));
      EXPECT_EQ(::SendMessageA(window, kForwardMailData, WPARAM(hwnd()), LPARAM(key)), 0);
      ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(standIn.Wait(), 0);
  }
  void SentByAlarm(DWORD key) { SentBy({}, key); }

  std::string logPath_;
};

TEST_F(MailIntakeTest, RulesFromTheAlarmProgramAreAddedEachOnce) {
  ScriptedResponder responder;
  size_t before = Rules().size();
  DWORD key = Logged(Entry({{kHolidayType, RuleItem("創立記念日", 0x0005'0014)},
                            {kHolidayType, RuleItem("創立記念日", 0x0005'0014)},
                            {kHolidayType, RuleItem("開発部の日", 0x0009'0001, "開発部")}}));
  SentByAlarm(key);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(Rules().size(), before + 2);
  EXPECT_EQ(RulesNamed("創立記念日"), 1);
  // A group the mail names and the file lacks is added for the rule.
  for (const HolidayRecord& r : Rules()) {
    if (std::strcmp(r.rule.name, "開発部の日") != 0) continue;
    char name[64] = {};
    GetDivisionName(int(r.division), name);
    EXPECT_STREQ(name, "開発部");
  }
  // The same mail again adds nothing.
  SentByAlarm(key);
  EXPECT_EQ(Rules().size(), before + 2);
}

TEST_F(MailIntakeTest, NoOtherSenderIsHeard) {
  ScriptedResponder responder;
  size_t before = Rules().size();
  DWORD key = Logged(Entry({{kHolidayType, RuleItem("創立記念日", 0x0005'0014)}}));
  // Another program of the session, and the frame's own process.
  SentBy({"--title", "別のﾌﾟﾛｸﾞﾗﾑ"}, key);
  EXPECT_EQ(::SendMessageA(hwnd(), kMailData, key, 0), 0);
  EXPECT_EQ(Rules().size(), before);
  EXPECT_TRUE(responder.asked().empty());
}

TEST_F(MailIntakeTest, AMailWithAnyDamagedItemStoresNothing) {
  Bytes good = RuleItem("創立記念日", 0x0005'0014);
  Bytes unknownKind = RuleItem("壊れた日", 0x0005'0015);
  Put<uint16_t>(unknownKind, 8, 7);
  Bytes unendedDivision = RuleItem("壊れた日", 0x0005'0015);
  std::memset(unendedDivision.data() + 14, 'A', 32);
  Bytes unendedName = RuleItem("壊れた日", 0x0005'0015);
  std::memset(unendedName.data() + 66, 'A', 32);
  Bytes countPastTheEnd = Entry({{kHolidayType, good}});
  Put<int16_t>(countPastTheEnd, kEntryHead, 3);
  Bytes lengthPastTheEnd = Entry({{kHolidayType, good}, {kHolidayType, good}});
  Put<int32_t>(lengthPastTheEnd, kEntryHead + 2 + 6 + 380 + 2, 381);
  Bytes negativeLength = Entry({{kHolidayType, good}, {kHolidayType, good}});
  Put<int32_t>(negativeLength, kEntryHead + 2 + 6 + 380 + 2, -1);
  Bytes textPastTheEnd = Entry({{kHolidayType, good}});
  Put<int32_t>(textPastTheEnd, 36, 100000);
  Bytes negativeText = Entry({{kHolidayType, good}});
  Put<int32_t>(negativeText, 36, -5);
  Bytes shortHead = Entry({});
  shortHead.resize(kEntryHead - 1);
  struct Case {
    const char* what;
    Bytes entry;
  };
  const Case cases[] = {
      {"a holiday item one byte short", Entry({{kHolidayType, good}, {kHolidayType, Bytes(379, 0)}})},
      {"neither a year record nor a rule", Entry({{kHolidayType, good}, {kHolidayType, unknownKind}})},
      {"a division name without its end", Entry({{kHolidayType, good}, {kHolidayType, unendedDivision}})},
      {"a rule name without its end", Entry({{kHolidayType, good}, {kHolidayType, unendedName}})},
      {"more items counted than there are", countPastTheEnd},
      {"an item running past the block", lengthPastTheEnd},
      {"a negative item length", negativeLength},
      {"a text running past the entry", textPastTheEnd},
      {"a negative text length", negativeText},
      {"a picture without its address", Entry({{kHolidayType, good}, {13, Bytes(64, 0)}})},
      {"an entry shorter than its head", shortHead},
  };
  size_t before = Rules().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedResponder responder;
    SentByAlarm(Logged(c.entry));
    EXPECT_EQ(Rules().size(), before);
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].text, kDamaged);
    EXPECT_EQ(responder.asked()[0].caption, "ﾒｰﾙ受信");
  }
  // A mail already taken in changes nothing and says nothing.
  ScriptedResponder responder;
  SentByAlarm(Logged(Entry({{kHolidayType, good}}, int32_t(kEntryHead - 32), true)));
  EXPECT_EQ(Rules().size(), before);
  EXPECT_TRUE(responder.asked().empty());
}

TEST_F(MailIntakeTest, YearRecordsAreMergedReplacedOrIgnoredAsTheUserAnswers) {
  constexpr uint32_t kYear = 2031;
  constexpr uint32_t kOwnDays = 1u << 2;       // 3 May in the file
  constexpr uint32_t kReceivedDays = 1u << 9;  // 10 May in the mail
  HolidayRecord own{};
  ASSERT_TRUE(MakeNewRecKey(int16_t(kHolidayType), &own.key, 0, nullptr, nullptr));
  own.kind = kHolidayYearRecord;
  own.date = kYear;
  own.year.monthMasks[4] = kOwnDays;
  ASSERT_EQ(WriteDBRecord(int16_t(kHolidayType), &own, sizeof own), kRecordDone);
  struct Case {
    int answer;
    uint32_t may;
  };
  for (const Case& c : {Case{IDCANCEL, kOwnDays}, Case{IDYES, kOwnDays | kReceivedDays}, Case{IDNO, kReceivedDays}}) {
    SCOPED_TRACE(c.answer);
    HolidayRecord start = Year(kYear);
    start.year.monthMasks[4] = kOwnDays;
    ASSERT_EQ(RewriteDBRecord(int16_t(kHolidayType), &start, sizeof start), kRecordDone);
    ScriptedResponder responder;
    responder.Script({c.answer});
    // Two year records of one mail are asked about once.
    SentByAlarm(Logged(Entry({{kHolidayType, YearItem(kYear, 5, kReceivedDays)}, {kHolidayType, YearItem(kYear, 5, kReceivedDays)}})));
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].caption, "ﾒｰﾙ受信");
    EXPECT_EQ(responder.asked()[0].text.rfind("休日ﾃﾞｰﾀをﾒｰﾙ受信しました。", 0), 0u);
    EXPECT_EQ(Year(kYear).year.monthMasks[4], c.may);
  }
  // A year the file does not have yet is added.
  ScriptedResponder responder;
  responder.Script({IDYES});
  SentByAlarm(Logged(Entry({{kHolidayType, YearItem(kYear + 1, 1, 1)}})));
  EXPECT_EQ(Year(kYear + 1).year.monthMasks[0], 1u);
}

}  // namespace
