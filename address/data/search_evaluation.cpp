/*
 * Decides whether one address record meets the search conditions kept in the address book.
 * EvaluateSearch branches by search kind: the simple form tests row 1, the detailed form walks its
 * conditions from first to last and stops as soon as a connector settles the answer. Rows go by
 * item id to matchers for dates, divisions, phones or formatted text. Joint names are fetched on
 * demand through one JointNames object per evaluation, which takes them from the map of a living
 * SearchJointNames, or reads them for the one address when there is none. A missing birthday or
 * phone number fails even the negative modes.
 */
#include "address/data/search_evaluation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/data/era_dates.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/store/find_keys.h"
#include "platform/base/locked_block.h"
#include "platform/base/system_time.h"
#include "platform/base/text_compare.h"
#include "util/memo/memo_record.h"
#include "util/records/field_text.h"
#include "util/records/found_records.h"
#include "util/records/history_record.h"
#include "util/records/prefs_tables.h"

namespace {

// FormatItemText joins the numbers of one phone type with this.
constexpr char kPhoneSeparator[] = "|";
// MatchPhone does not look further down the type table than this, so a condition on a later type
// matches nothing.
constexpr int kSearchedPhoneTypes = 20;
// The label of a work-phone item begins with "会社".
constexpr size_t kWorkLabelPrefix = 4;

// The joint-name records of a whole search, by address, while one runs.
const std::unordered_map<uint64_t, JointNameRecord>* g_searchJointNames = nullptr;

// Words 1 and 2 give 0x100000002. The map is filled and searched with this same value.
uint64_t KeyValue(const RecKey& key) { return (uint64_t(key.word[0]) << 32) | key.word[1]; }

// The joint names of the record under evaluation, read once for all its items, and only when an
// item asks: a search evaluates every record, most of them on items that are not joint names.
class JointNames {
 public:
  // Keeps a reference, so the record must outlive this object.
  explicit JointNames(const AddressRecord& record) : record_(record) {}
  const JointNameRecord* Get() {
    if (!read_) {
      // Set before the lookup, so that finding no joint names is remembered too and the next item
      // does not search again.
      read_ = true;
      if (g_searchJointNames != nullptr) {
        // The search's map stays unchanged while it runs.
        auto found = g_searchJointNames->find(KeyValue(record_.key));
        // Points into the map itself, so it holds only as long as the SearchJointNames object
        // lives.
        if (found != g_searchJointNames->end()) names_ = &found->second;
      } else {
        readNames_ = JointNameRecord{};
        if (ReadJointNames(record_, &readNames_) == 1) names_ = &readNames_;
      }
    }
    return names_;
  }

 private:
  const AddressRecord& record_;
  const JointNameRecord* names_ = nullptr;
  JointNameRecord readNames_;  // filled only when read here
  bool read_ = false;
};

// The last range spans the home and the work items of a type together; EvaluateRow splits it at
// kWorkPhoneOfType.
bool IsPhoneItem(int id) {
  return (id >= kHomePhoneByIndex && id < kHomePhoneByIndex + kPhoneTypesByIndex) ||
         (id >= kWorkPhoneByIndex && id < kWorkPhoneByIndex + kPhoneTypesByIndex) ||
         (id >= kHomePhoneOfType && id < kWorkPhoneOfType + 100);
}

bool Contains(const char* text, const char* value) { return FindText(text, value) >= 0; }

// Equality is byte for byte, while greater and less follow the order of CompareCp932Text. An
// unknown mode matches nothing.
bool TextMatches(const char* text, const char* value, uint16_t mode) {
  switch (mode) {
    case kContains:
      return Contains(text, value);
    case kDoesNotContain:
      return !Contains(text, value);
    case kEquals:
      return std::strcmp(text, value) == 0;
    case kDoesNotEqual:
      return std::strcmp(text, value) != 0;
    case kGreaterThan:
      return CompareCp932Text(text, value, kItemTextSize, false) > 0;
    case kLessThan:
      return CompareCp932Text(text, value, kItemTextSize, false) < 0;
    default:
      return false;
  }
}

// Phone texts hold the numbers of a type joined: the record matches when one number does.
bool PiecesMatch(const char* text, const char* value, uint16_t mode) {
  std::string all = text;
  size_t start = 0;
  for (;;) {
    // With "111|222" the first separator is at 3, giving "111"; the next search starts at 4, finds
    // none, and the rest, "222", is the last piece.
    ptrdiff_t at = FindText(all.c_str(), kPhoneSeparator, start);
    std::string piece = all.substr(start, at < 0 ? std::string::npos : static_cast<size_t>(at) - start);
    // One matching number is enough in the negative modes too: "03-1|06-2" meets "does not contain
    // 03" through its second number.
    if (TextMatches(piece.c_str(), value, mode)) return true;
    if (at < 0) return false;
    start = static_cast<size_t>(at) + 1;
  }
}

bool MatchItemText(const AddressRecord& record, int id, const char* value, uint16_t mode, JointNames& names) {
  char text[kItemTextSize];
  int slot, field;
  // The joint names are asked for only when the id is one of their items, so other items cause no
  // read. Get may hand on null here.
  int32_t formatted = JointNameItemField(id, &slot, &field) ? FormatJointNameText(names.Get(), slot, field, text)
                                                            : FormatItemText(record, id, text);
  // An item that yields no text matches in no mode, not even "does not contain".
  if (formatted == 0) return false;
  return IsPhoneItem(id) ? PiecesMatch(text, value, mode) : TextMatches(text, value, mode);
}

// Finds the type by the name in the row's label, not by the item id, then tests the record's
// numbers of that type. One matching number suffices; a record with no slot of the type fails in
// every mode.
bool MatchPhone(const AddressRecord& record, const char* label, const char* value, uint16_t mode, bool home) {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return false;
  const char* name = label;
  if (!home) {
    // Without this test a label shorter than the prefix would put the name pointer beyond the
    // terminator.
    if (std::strlen(label) < kWorkLabelPrefix) return false;
    name = label + kWorkLabelPrefix;
  }
  DWORD typeId = 0;
  {
    auto types = TelTypeTable(*prefs);
    for (size_t i = 0; i < types.size() && i < static_cast<size_t>(kSearchedPhoneTypes); ++i) {
      char typeName[sizeof types[i].name + 1];
      CopyField(typeName, sizeof typeName, types[i].name);
      // Key 0 is passed over because a typeId of 0 means "not found" below.
      if (types[i].key != 0 && std::strcmp(typeName, name) == 0) {
        typeId = types[i].key;
        break;
      }
    }
  }
  if (typeId == 0) return false;
  const auto& phones = home ? record.phones : record.workPhones;
  const auto& ids = home ? record.phoneTypes : record.workPhoneTypes;
  for (int i = 0; i < kPhoneSlots; ++i) {
    if (static_cast<DWORD>(ids[i]) != typeId) continue;
    char number[kPhoneWidth];
    CopyField(number, sizeof number, phones[i]);
    if (TextMatches(number, value, mode)) return true;
  }
  return false;
}

// Puts dates in calendar order as plain numbers: 3 February 1990 becomes 19900203.
int64_t DayValue(const AddressDate& d) { return int64_t(d.year) * 10000 + d.month * 100 + d.day; }

bool IsDigits(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text)
    if (*text < '0' || *text > '9') return false;
  return true;
}

// A date condition on a birthday (year 0: none, which nothing matches).
bool MatchDate(const AddressDate& birthday, const char* value, uint16_t mode, bool completion) {
  // Comes before the negative modes, which would otherwise accept a record without a birthday.
  if (birthday.year == 0) return false;
  int16_t precision = 3;
  AddressDate condition{};
  bool parsed;
  if (completion) {
    char completed[256];
    NormalizeDateCondition(value, completed, &precision);
    parsed = ParseDateText(completed, &condition) == 1;
    if (!parsed) return false;
  } else {
    parsed = ParseDateText(value, &condition) == 1;
    if (mode == kContains || mode == kDoesNotContain) {
      // Five digits at most keep atoi within the range of int.
      if (!IsDigits(value) || std::strlen(value) > 5) return false;
      int number = std::atoi(value);
      // The number may be any part of the date: "5" finds birthdays in May as well as those on the
      // 5th of a month. The parse result is not used for these two modes.
      bool any = number == birthday.year || number == birthday.month || number == birthday.day;
      return mode == kContains ? any : !any;
    }
    if (!parsed) return false;
  }
  // Parts that were filled in by NormalizeDateCondition are left out: "1990" has precision 1, so
  // any day of 1990 is equal.
  bool equal = birthday.year == condition.year && (precision < 2 || birthday.month == condition.month) &&
               (precision < 3 || birthday.day == condition.day);
  switch (mode) {
    case kContains:
    case kEquals:
      return equal;
    case kDoesNotContain:
    case kDoesNotEqual:
      return !equal;
    case kGreaterThan: {
      // "Later than" counts from the end of the period given: for "1990" that is 1990/12/31, so
      // 1990/06/01 is not later but 1991/01/01 is. Day 31 serves for short months too, since
      // DayValue needs order, not a real date.
      AddressDate last = condition;
      if (precision == 1) last.month = 12;
      if (precision <= 2) last.day = 31;
      return DayValue(birthday) > DayValue(last);
    }
    case kLessThan:
      // The filled-in month and day are 01, so the condition is already the first day of its
      // period.
      return DayValue(birthday) < DayValue(condition);
    default:
      return false;
  }
}

bool MatchJointNameBirthday(JointNames& names, int slot, const char* value, uint16_t mode, bool completion) {
  const JointNameRecord* record = names.Get();
  // Slots count from 1 in the item ids and from 0 in the array; one above the record's count holds
  // no person.
  if (record == nullptr || slot < 1 || slot > record->head.count) return false;
  return MatchDate(record->slots[slot - 1].birthday, value, mode, completion);
}

bool MatchDivision(const AddressRecord& record, const char* value, HGLOBAL groupKeys, int16_t groupKeyCount) {
  char kinds[5];
  if (ParseDivisionText(value, kinds) == 0) return false;
  // The division number is itself the kind digit here: division 2 looks for '2' in the parsed
  // kinds.
  if (!IsGroupDivision(record.division)) return std::strchr(kinds, static_cast<char>('0' + record.division)) != nullptr;
  if (std::strchr(kinds, '3') == nullptr) return false;
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return false;
  {
    auto groups = GroupTable(*prefs);
    // A group that is not listed with onServer exactly 1 fails, even when its key is among the
    // chosen ones.
    if (FindListedGroup(groups, record.division, true) == nullptr) return false;
  }
  // No block together with count -1 means that no choice was made, so any listed group passes. A
  // count of 0 is an empty choice and matches none.
  if (groupKeys == 0 && groupKeyCount == -1) return true;
  LockedBlock<const int32_t> keys(groupKeys, static_cast<size_t>(std::max<int16_t>(groupKeyCount, 0)));
  for (int32_t key : keys)
    if (static_cast<DWORD>(key) == record.division) return true;
  return false;
}

int CurrentYear() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wYear;
}

bool MatchIssueHistory(const AddressRecord& record, const HistoryCondition& condition) {
  bool isNot = condition.matchMode == kDoesNotEqual;
  static constexpr int kYearOffsets[4] = {0, -1, -2, 1};
  int group = condition.selector / kHistoryItems;
  // Keeps the index inside kYearOffsets. A selector beyond the four year groups is treated like a
  // year without a row.
  if (group > 3) return isNot;
  // Groups 0 to 3 are this year, last year, the year before and next year, by the local clock at
  // the time of the call.
  int year = CurrentYear() + kYearOffsets[group];
  for (const HistoryRecord& row : StoredHistory(record.key, kIssueHistoryRow)) {
    const IssueHistoryBody issue = IssueOf(row);
    if (issue.year != year) continue;
    const HistoryMarks& marks = issue.marks[condition.selector % kHistoryItems];
    bool test;
    if (std::strcmp(condition.value, "受") == 0) {
      test = marks.received == kMarked;
    } else if (std::strcmp(condition.value, "出") == 0) {
      test = marks.issued == kMarked;
    } else {
      // The blank mark and any other text are the two marks for which historyKind chooses the
      // side; "受" and "出" above name their side themselves.
      int16_t wanted = std::strcmp(condition.value, "　") == 0 ? kNoMark : kMourningMark;
      bool issued = marks.issued == wanted;
      bool received = marks.received == wanted;
      test = condition.historyKind == 1 ? issued : condition.historyKind == 2 ? received : issued || received;
    }
    // The first row of the wanted year decides; later rows of that year are not looked at.
    return isNot ? !test : test;
  }
  // With no row for the year "is" fails and "is not" holds.
  return isNot;
}

bool MatchLogText(const AddressRecord& record, const LogCondition& condition) {
  std::vector<HistoryRecord> rows = StoredHistory(record.key, kLogEntry);
  bool found = false;
  for (const HistoryRecord& row : rows) {
    const LogEntryBody log = LogOf(row);
    if (Contains(log.item, condition.value) || Contains(log.content, condition.value)) found = true;
  }
  // Any mode other than kContains asks for absence, which an address without log entries meets.
  return condition.matchMode == kContains ? found : !found;
}

bool IsJointBirthdayItem(int id, int* slot) {
  int field;
  return JointNameItemField(id, slot, &field) && *slot > 0 && field == 1;
}

// Birthday, division and phone items must be picked out before the last line, which compares the
// rest as formatted text.
bool EvaluateRow(const AddressRecord& record, const SearchConditionRow& row, JointNames& names) {
  int id = row.itemId;
  if (id == kBirthdayItem) return MatchDate(record.birthday, row.value, row.matchMode, true);
  if (id == kDivisionItem) return MatchDivision(record, row.value, row.groupKeys, row.groupKeyCount);
  if ((id >= kHomePhoneByIndex && id < kHomePhoneByIndex + kPhoneTypesByIndex) ||
      (id >= kHomePhoneOfType && id < kWorkPhoneOfType))
    return MatchPhone(record, row.itemLabel, row.value, row.matchMode, true);
  if ((id >= kWorkPhoneByIndex && id < kWorkPhoneByIndex + kPhoneTypesByIndex) ||
      (id >= kWorkPhoneOfType && id < kWorkPhoneOfType + 100))
    return MatchPhone(record, row.itemLabel, row.value, row.matchMode, false);
  return MatchItemText(record, id, row.value, row.matchMode, names);
}

bool EvaluateJointNameCondition(const AddressRecord& record, const JointNameCondition& condition, JointNames& names) {
  int slot;
  if (IsJointBirthdayItem(condition.itemId, &slot))
    return MatchJointNameBirthday(names, slot, condition.value, condition.matchMode, true);
  return MatchItemText(record, condition.itemId, condition.value, condition.matchMode, names);
}

// Items the all-items search looks at, in order.
bool SearchedByAllItems(int id) {
  return id != 2 && id != 5 && id != 31 && id != 57 && id != 61 && id != 66 && id != 71 && id != 76;
}

}  // namespace

SearchJointNames::SearchJointNames() {
  // When two records carry the same address key, emplace keeps the first one.
  for (const RecordBytes& bytes : FindAllRecords(kJointNamesType, RKEY_FND, nullptr)) {
    JointNameRecord record;
    // A damaged record counts as none, as ReadJointNames has it.
    if (ReadJointNameRecord(bytes.data(), bytes.size(), &record) == JointNameRead::kWhole)
      names_.emplace(KeyValue(record.head.addressKey), record);
  }
  // Published only after the map is filled, so no evaluation sees it half built.
  g_searchJointNames = &names_;
}

// Sets null rather than an earlier value, so only one of these objects may live at a time. Later
// evaluations read per address again.
SearchJointNames::~SearchJointNames() { g_searchJointNames = nullptr; }

// The block belongs to the address book; the caller fills it in place and must not free it.
SearchConditions* GetSearchConditions() { return &TheAddressBook().conditions; }

bool SearchReadsJointNames() {
  const SearchConditions& c = TheAddressBook().conditions;
  auto reads = [](int id) {
    int slot, field;
    return id == kAllItems || JointNameItemField(id, &slot, &field);
  };
  // The simple search evaluates row 1 without looking at its used flag, so the flag is not asked
  // here either.
  if (c.searchKind == kSimpleSearch) return reads(c.row1.itemId);
  return (c.row1.used != 0 && reads(c.row1.itemId)) || (c.row2.used != 0 && reads(c.row2.itemId)) || c.jointName.used != 0;
}

int32_t ParseDivisionText(const char* text, char* kinds) {
  struct Rule {
    const char* names[4];
    const char* digits;
  };
  static const Rule kRules[] = {
      {{"個人", "会社", "ｸﾞﾙｰﾌﾟ", "社名・店名"}, "0123"},
      {{"会社", "ｸﾞﾙｰﾌﾟ", "社名・店名", nullptr}, "023"},
      {{"個人", "ｸﾞﾙｰﾌﾟ", "社名・店名", nullptr}, "013"},
      {{"個人", "会社", "社名・店名", nullptr}, "012"},
      {{"ｸﾞﾙｰﾌﾟ", "社名・店名", nullptr, nullptr}, "03"},
      {{"会社", "社名・店名", nullptr, nullptr}, "02"},
      {{"個人", "社名・店名", nullptr, nullptr}, "01"},
      {{"個人", "会社", "ｸﾞﾙｰﾌﾟ", nullptr}, "123"},
      {{"個人", "会社", nullptr, nullptr}, "12"},
      {{"個人", "ｸﾞﾙｰﾌﾟ", nullptr, nullptr}, "13"},
      {{"会社", "ｸﾞﾙｰﾌﾟ", nullptr, nullptr}, "23"},
  };
  static const char* const kSingle[] = {"社名・店名", "個人", "会社", "ｸﾞﾙｰﾌﾟ"};
  // A text that is exactly one name is settled first; the index in kSingle is the digit of the
  // kind.
  for (int i = 0; i < 4; ++i) {
    if (std::strcmp(text, kSingle[i]) == 0) {
      std::snprintf(kinds, 5, "%d   ", i);
      return 1;
    }
  }
  // The first rule whose names all occur wins, so a larger combination must stand before those it
  // includes: with "12" ahead of "123" a text naming person, company and group would lose the
  // group.
  for (const Rule& rule : kRules) {
    bool all = true;
    for (const char* name : rule.names)
      if (name != nullptr && !Contains(text, name)) all = false;
    if (all) {
      // Four characters and the terminator fill the five bytes of kinds; "12" becomes "12" and two
      // blanks.
      std::snprintf(kinds, 5, "%-4s", rule.digits);
      return 1;
    }
  }
  std::strcpy(kinds, "  ");
  return 0;
}

void NormalizeDateCondition(const char* text, char* date, int16_t* precision) {
  // The parts between the separators.
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; text[i] != '\0';) {
    // Steps by whole characters, so that the second byte of one is not taken for the start of a
    // separator.
    size_t length = CharLengthAt(text + i);
    bool separator = (length == 1 && (text[i] == '.' || text[i] == '/' || text[i] == ' ')) ||
                     std::strncmp(text + i, "年", 2) == 0 || std::strncmp(text + i, "月", 2) == 0 ||
                     std::strncmp(text + i, "日", 2) == 0;
    if (separator) {
      // Empty parts are dropped, so doubled or trailing separators add nothing: "1990年5月" gives
      // the two parts 1990 and 5, and the date "1990/5/01".
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part.append(text + i, length);
    }
    i += length;
  }
  if (!part.empty()) parts.push_back(part);
  if (parts.size() == 1) {
    std::snprintf(date, 256, "%s/01/01", parts[0].c_str());
    *precision = 1;
  } else if (parts.size() == 2) {
    std::snprintf(date, 256, "%s/%s/01", parts[0].c_str(), parts[1].c_str());
    *precision = 2;
  } else {
    // Also reached with no part at all or more than three; the text then goes on unchanged and
    // ParseDateText decides about it.
    CopyTextCut(date, text, 256);
    *precision = 3;
  }
}

int32_t EvaluateSimpleSearch(const AddressRecord& record) {
  const SearchConditionRow& row = TheAddressBook().conditions.row1;
  JointNames names(record);
  int id = row.itemId;
  // The row's own match mode is not consulted for a birthday: the simple search tests equality, to
  // the precision typed.
  if (id == kBirthdayItem) return MatchDate(record.birthday, row.value, kEquals, true);
  if (id == kAllItems) {
    // The label belongs to the row and not to each item, so phone items are matched here through
    // their formatted text instead of MatchPhone. The first hit ends the search.
    for (int item = 0; item <= 76; ++item) {
      if (!SearchedByAllItems(item)) continue;
      bool hit;
      int slot;
      if (item == kBirthdayItem)
        hit = MatchDate(record.birthday, row.value, kContains, false);
      else if (IsJointBirthdayItem(item, &slot))
        hit = MatchJointNameBirthday(names, slot, row.value, kContains, false);
      else
        hit = MatchItemText(record, item, row.value, kContains, names);
      if (hit) return 1;
    }
    // The division comes last and matches only when the typed text names a kind, such as "会社".
    return MatchDivision(record, row.value, row.groupKeys, row.groupKeyCount) ? 1 : 0;
  }
  if (id == kDivisionItem) return MatchDivision(record, row.value, row.groupKeys, row.groupKeyCount) ? 1 : 0;
  if (!IsPhoneItem(id)) return EvaluateRow(record, row, names) ? 1 : 0;
  // A copy, because the shared condition block must keep its match mode. The copy holds the same
  // groupKeys handle and does not own it.
  SearchConditionRow contains = row;
  contains.matchMode = kContains;
  return EvaluateRow(record, contains, names) ? 1 : 0;
}

int32_t EvaluateDetailedSearch(const AddressRecord& record) {
  const SearchConditions& c = TheAddressBook().conditions;
  JointNames names(record);
  bool any = false;
  bool result = true;
  // Tells whether the answer is final: true before OR or false before AND. Otherwise the next
  // condition in use replaces the result. There is no precedence: in "A AND B OR C" a false A
  // gives 0 without looking at C.
  auto decides = [&](bool value, uint16_t connector) {
    any = true;
    result = value;
    return (value && connector == kOr) || (!value && connector == kAnd);
  };
  if (c.row1.used != 0 && decides(EvaluateRow(record, c.row1, names), c.row1.connector)) return result;
  if (c.row2.used != 0 && decides(EvaluateRow(record, c.row2, names), c.row2.connector)) return result;
  if (c.history.used != 0 && decides(MatchIssueHistory(record, c.history), c.history.connector)) return result;
  if (c.logText.used != 0 && decides(MatchLogText(record, c.logText), c.logText.connector)) return result;
  // Last in the chain and without a connector. When it is reached, the earlier conditions have
  // left the answer to it.
  if (c.jointName.used != 0) return EvaluateJointNameCondition(record, c.jointName, names) ? 1 : 0;
  // With no condition in use every record matches. Otherwise the last one evaluated stands, its
  // connector having nothing left to join.
  return any ? (result ? 1 : 0) : 1;
}

// Any kind other than kSimpleSearch is evaluated as detailed.
int32_t EvaluateSearch(const AddressRecord& record) {
  return TheAddressBook().conditions.searchKind == kSimpleSearch ? EvaluateSimpleSearch(record)
                                                                 : EvaluateDetailedSearch(record);
}
