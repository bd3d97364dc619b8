/*
 * Turns a raw record into the strings that the duplicate-check list displays. DupCheckColumns
 * gives the headings for a record type and DupCheckRowTexts reads that type's fields at fixed byte
 * offsets, so the two switches must keep the same column order. The number column is made apart,
 * by DupCheckNumberText. Telephone kinds and group names come from tables of the data preferences,
 * global memory blocks that are locked just for the lookup. A missing table or an unmatched key
 * gives an empty text, not an error.
 */
#include "main/dialogs/dup_check_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/afx.h"
#include "platform/base/global_memory.h"
#include "util/records/group_names.h"

namespace {

// Value of the hour word when a start or end time is not set.
constexpr uint16_t kNoTime = 0xFFFF;
constexpr int kAddressClassKind = 3;  // of U_GetGroupName
constexpr int kPersonalDivision = 1;
constexpr int kCompanyDivision = 2;
// DupCheckRowTexts reads the division key before it looks at the type, so the kinds it handles
// must all hold it at this offset.
constexpr size_t kDivisionAt = 10;

// The eight telephone numbers of an address: their texts, then their type ids.
constexpr int kPhoneCount = 8;
// Eight slots of 64 bytes take 512, so the home types begin at 344 + 512 = 856 and the work types
// at 1760 + 512 = 2272.
constexpr size_t kPhoneWidth = 64;
constexpr size_t kHomePhonesAt = 344, kHomePhoneTypesAt = 856;
constexpr size_t kWorkPhonesAt = 1760, kWorkPhoneTypesAt = 2272;

uint16_t Word(const RecordBytes& record, size_t at) { return FieldAt<uint16_t>(record, at); }

// A NUL-ended text of the record from `at`, ending at the record's end at the latest.
std::string TextAt(const RecordBytes& record, size_t at, size_t width = std::string::npos) {
  // Without this test the unsigned subtraction below would wrap. A 100-byte record read from 90
  // leaves room for 10 bytes.
  if (record.size() <= at) return "";
  size_t room = std::min(record.size() - at, width);
  const char* text = reinterpret_cast<const char*>(record.data() + at);
  return std::string(text, strnlen(text, room));
}

// Year, month and day are consecutive 16-bit words: 2024, 3 and 5 give "2024/03/05".
std::string DateText(const RecordBytes& record, size_t at) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u/%02u/%02u", Word(record, at), Word(record, at + 2), Word(record, at + 4));
  return text;
}

// "hh:mm" of a start, with "～hh:mm" of the end when it has one; empty without a start.
std::string TimeSpanText(const RecordBytes& record, size_t startAt, size_t endAt) {
  // The hour word alone decides whether a time is set; 9, 5 and 17, 30 give "09:05～17:30".
  if (Word(record, startAt) == kNoTime) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u", Word(record, startAt), Word(record, startAt + 2));
  std::string span = text;
  if (Word(record, endAt) != kNoTime) {
    std::snprintf(text, sizeof text, "～%02u:%02u", Word(record, endAt), Word(record, endAt + 2));
    span += text;
  }
  return span;
}

// The field is a 32-bit count of seconds, which CTime formats in local time.
std::string UpdateText(const RecordBytes& record, size_t at) {
  int32_t time = FieldAt<int32_t>(record, at);
  return std::string(CTime(time).Format("%Y/%m/%d %H:%M:%S"));
}

// Whether the telephone-type table has an entry of the id that is a telephone (not a fax or a
// mail address).
bool IsTelephoneType(const DataPrefs& prefs, DWORD id) {
  if (id == 0 || prefs.telTypes == 0) return false;
  const auto* items = static_cast<const TelTypeItem*>(GlobalLock(prefs.telTypes));
  if (items == nullptr) return false;
  // The block's real size caps the stored count, so a count that is too large cannot lead the loop
  // past the block.
  size_t count = std::min<size_t>(prefs.telTypeCount, GlobalSize(prefs.telTypes) / sizeof(TelTypeItem));
  bool found = false;
  for (size_t i = 0; i < count && !found; ++i) found = items[i].key == id && items[i].telType == 0;
  GlobalUnlock(prefs.telTypes);
  return found;
}

// The last of the eight numbers that is not empty and is a telephone.
std::string PhoneText(const RecordBytes& record, size_t numbersAt, size_t typesAt) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return "";
  std::string phone;
  // There is no early exit: with usable numbers in slots 1 and 5, the one in slot 5 replaces the
  // other.
  for (int i = 0; i < kPhoneCount; ++i) {
    // Home slot 2 starts at 344 + 128 = 472 and its type at 856 + 8 = 864. The width keeps a slot
    // filled without a NUL from running into the next.
    std::string number = TextAt(record, numbersAt + kPhoneWidth * size_t(i), kPhoneWidth);
    DWORD type = FieldAt<DWORD>(record, typesAt + sizeof(DWORD) * size_t(i));
    if (!number.empty() && IsTelephoneType(*prefs, type)) phone = number;
  }
  return phone;
}

std::string GroupName(int32_t key) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0) return "";
  const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return "";
  size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
  std::string name;
  for (size_t i = 0; i < count && name.empty(); ++i) {
    const DivisionInf& entry = entries[i];
    // The onServer flag is the one the group picker sets, so a group hidden there gives no name
    // here. Keys below 3 never match; DivisionName answers 0, 1 and 2 itself.
    if (entry.key >= 3 && entry.key == DWORD(key) && entry.state == 0 && entry.onServer == 1)
      name.assign(entry.name, strnlen(entry.name, sizeof entry.name));
  }
  GlobalUnlock(prefs->divisions);
  return name;
}

}  // namespace

// The pointers are to string literals, so they stay valid after the vector is gone.
std::vector<const char*> DupCheckColumns(int type) {
  switch (type) {
    case kScheduleType:
    case kPeriodScheduleType:
      return {"管理番号", "期間", "時間", "要件", "ﾃﾞｰﾀ区分", "最終更新日時"};
    case kTodoType:
      return {"管理番号", "期限", "時間", "担当者", "優先順位", "要件", "ﾃﾞｰﾀ区分", "最終更新日時"};
    case kAddressType:
      return {"管理番号", "氏名", "電話番号", "会社名", "会社電話番号", "ﾃﾞｰﾀ区分", "最終更新日時"};
    case kMemoType:
      return {"管理番号", "ﾀｲﾄﾙ", "ﾒﾓ階層", "ﾒﾓ属性", "ﾃﾞｰﾀ区分", "最終更新日時"};
    default:
      return {};
  }
}

// Unpadded, "12" would sort before "7"; the leading spaces make text order follow the number.
std::string DupCheckNumberText(int32_t number) {
  char text[40];
  std::snprintf(text, sizeof text, "%32d", number);
  return text;
}

std::string DivisionName(int32_t division) {
  if (division == 0) return "";
  if (division == kPersonalDivision) return "個人";
  if (division == kCompanyDivision) return "会社";
  char name[64] = {};
  // The address classification is asked first; the division list is searched only after a negative
  // result.
  if (U_GetGroupName(kAddressClassKind, division, name) >= 0) return name;
  return GroupName(division);
}

std::vector<std::string> DupCheckRowTexts(int type, const RecordBytes& record) {
  std::string division = DivisionName(FieldAt<int32_t>(record, kDivisionAt));
  switch (type) {
    case kScheduleType:
      return {DateText(record, 22), TimeSpanText(record, 28, 32), TextAt(record, 90), division, UpdateText(record, 74)};
    case kPeriodScheduleType:
      // The update time and the text lie 8 bytes further on than in a plain schedule (82 for 74,
      // 98 for 90). The empty text keeps the later ones under their headings.
      return {DateText(record, 22) + "～" + DateText(record, 28), "", TextAt(record, 98), division, UpdateText(record, 82)};
    case kTodoType: {
      // Priority 0 is shown as a word, other values as the number itself.
      uint16_t priority = Word(record, 54);
      std::string date = DateText(record, 30);
      return {date + "～" + date,      TimeSpanText(record, 42, 46), TextAt(record, 60),
              priority == 0 ? "緊急" : std::to_string(priority), TextAt(record, 144), division,
              UpdateText(record, 128)};
    }
    case kAddressType:
      return {TextAt(record, 60), PhoneText(record, kHomePhonesAt, kHomePhoneTypesAt), TextAt(record, 1428),
              PhoneText(record, kWorkPhonesAt, kWorkPhoneTypesAt), division, UpdateText(record, 52)};
    // Byte 16 tells a heading (0) from a memo, and byte 58 a picture (1) from a text.
    case kMemoType:
      // The title lies at 70; the memo's text follows from 206.
      return {TextAt(record, 70, 136), FieldAt<uint8_t>(record, 16) == 0 ? "見出し" : "ﾒﾓ",
              FieldAt<uint8_t>(record, 58) == 1 ? "ﾋﾟｸﾁｬ" : "ﾃｷｽﾄ", division, UpdateText(record, 62)};
    // An unknown type gets no texts, just as it gets no headings.
    default:
      return {};
  }
}
