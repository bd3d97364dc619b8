/*
 * Turns one address record into a row of texts placed by field id, once the secret and division
 * checks have let it through. The record's own fields come first, then the joint names and the
 * issue history, which are looked up by the record's key. Behind the fixed columns lie two blocks
 * of telephone columns of equal width, one for each side, sized by the field tables. A column
 * without data stays an empty string, so the ids never shift.
 */
#include "exchange/export/address_values.h"

#include <cstdio>
#include <cstring>

#include "exchange/export/record_values.h"
#include "exchange/tables/value_texts.h"
#include "platform/base/system_time.h"
#include "util/records/address_parts.h"
#include "util/records/group_names.h"
#include "util/records/history_record.h"
#include "util/records/joint_name_record.h"

namespace {

// Five groups of six columns start here: names 21 to 26, relations 27 to 32, honorifics 33 to 38,
// birthdays 39 to 44 and print flags 45 to 50. The maiden name follows at 51, so a longer group
// would run into the next.
constexpr int kJointNameColumn = 21;
constexpr int kHistoryYears = 5;

template <size_t N>
std::string FieldText(const char (&field)[N]) {
  // A text that fills its whole array has no NUL; the bound N keeps the length inside the field.
  return std::string(field, strnlen(field, N));
}

std::string DateText(const AddressDate& date) {
  return FormatDateText({uint16_t(date.year), uint16_t(date.month), uint16_t(date.day)});
}

// The four parts of a foreign address from the street up, joined by commas.
std::string ForeignAddressText(const char (&field)[192]) {
  ForeignAddress parts = ForeignAddressOf(field);
  return FieldText(parts.street) + "," + FieldText(parts.city) + "," + FieldText(parts.state) + "," +
         FieldText(parts.country);
}

// A mark outside 0 to 9 becomes '0', so each item keeps exactly one character and its place in the
// string.
char MarkDigit(int16_t mark) { return mark >= 0 && mark <= 9 ? char('0' + mark) : '0'; }

// The issue history of the year after this one, this one and the three before: for each, the
// year, "/", the marks of the odd items (first, third, …), "/", those of the even ones.
std::string IssueHistoryText(const RecKey& address) {
  std::vector<HistoryRecord> rows = StoredHistory(address, kIssueHistoryRow);
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::string text;
  for (int i = 0; i < kHistoryYears; ++i) {
    int year = now.wYear + 1 - i;
    // The comma is written even for a year without a row, so the position tells the year. In 2024
    // the loop runs from 2025 down to 2021; if only 2024 is stored the text is ",2024/…/…,,,".
    if (i > 0) text += ",";
    for (const HistoryRecord& row : rows) {
      IssueHistoryBody issue = IssueOf(row);
      if (issue.year != year) continue;
      std::string received, issued;
      for (int item = 0; item < kHistoryItems; ++item) {
        received += MarkDigit(issue.marks[item].received);
        issued += MarkDigit(issue.marks[item].issued);
      }
      char entry[64];
      std::snprintf(entry, sizeof entry, "%d/%s/%s", year, received.c_str(), issued.c_str());
      text += entry;
      // The first row of a year wins; a second row for the same year would add an entry and upset
      // the positions.
      break;
    }
  }
  return text;
}

}  // namespace

std::string TelNumbers(const char (*phones)[kPhoneWidth], const int32_t* types, DWORD key) {
  std::string numbers;
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    std::string number(phones[slot], strnlen(phones[slot], kPhoneWidth));
    if (number.empty() || DWORD(types[slot]) != key) continue;
    // Testing the text built so far, not the slot number, keeps skipped slots from leaving a stray
    // "|".
    if (!numbers.empty()) numbers += "|";
    numbers += number;
  }
  return numbers;
}

bool AddressValues(const AddressRecord& record, const DataPrefs* prefs, const ExchangeFieldTableSet& tables,
                   std::vector<std::string>* values) {
  // Without prefs a secret address counts as hidden. A refusal comes before `values` is touched,
  // so a caller that reuses the vector still finds the previous row there.
  if ((record.secret != 0 && (prefs == nullptr || prefs->showSecret == 0)) ||
      !IsDivisionAvailable(prefs, record.division)) {
    return false;
  }
  bool foreign = record.form == kForeignForm;
  std::vector<std::string>& v = *values;
  int tel = tables.telTypeCount();
  // assign also wipes what an earlier address left in a reused vector, which the conditional
  // columns below rely on.
  v.assign(size_t(kAddressFixedColumns + 2 * tel), std::string());
  v[0] = record.division == kShopDivision ? std::string("社名・店名") : DivisionNameOf(record.division);
  v[1] = std::to_string(record.secret);
  v[2] = std::to_string(record.form);
  for (int i = 0; i < 3; ++i) {
    char group[64] = "";
    if (record.classes[i] != 0 && U_GetGroupName(3, record.classes[i], group) >= 0) v[size_t(3 + i)] = group;
  }
  // A foreign name is stored in parts and written given name first; a shop's name is taken whole
  // even when its address is foreign.
  if (foreign && record.division != kShopDivision) {
    ForeignName parts = ForeignNameOf(record);
    v[6] = FieldText(parts.given) + " " + FieldText(parts.family);
  } else {
    v[6] = FieldText(record.name);
  }
  v[7] = FieldText(record.reading);
  v[8] = FieldText(record.postalCode);
  v[9] = foreign ? ForeignAddressText(record.address) : FieldText(record.address);
  v[10] = FieldText(record.companyName);
  v[11] = FieldText(record.companyReading);
  v[12] = FieldText(record.companyPostalCode);
  v[13] = foreign ? ForeignAddressText(record.companyAddress) : FieldText(record.companyAddress);
  v[14] = FieldText(record.extension);
  v[15] = FieldText(record.department);
  v[16] = FieldText(record.title);
  v[17] = DateText(record.birthday);
  v[18] = std::to_string(record.addressee);
  v[19] = FieldText(record.honorific);
  v[20] = FieldText(record.notes);
  std::vector<RecordBytes> joint = FindAddressPartRecords(kJointNamesType, record.key, kJointNamesPart);
  // Zeroed so that an address without a joint name record has a count of 0 and leaves its columns
  // empty.
  JointNameRecord names{};
  if (!joint.empty()) ReadJointNameRecord(joint[0].data(), joint[0].size(), &names);
  for (int k = 0; k < kMaxJointNames; ++k) {
    if (k >= names.head.count) break;
    const JointNameSlot& slot = names.slots[k];
    v[size_t(kJointNameColumn + k)] = FieldText(slot.name);
    v[size_t(kJointNameColumn + 6 + k)] = FieldText(slot.relation);
    v[size_t(kJointNameColumn + 12 + k)] = FieldText(slot.honorific);
    v[size_t(kJointNameColumn + 18 + k)] = DateText(slot.birthday);
    v[size_t(kJointNameColumn + 24 + k)] = std::to_string(slot.printFlag);
  }
  v[51] = FieldText(record.maidenName);
  v[52] = IssueHistoryText(record.key);
  v[53] = std::to_string(record.bloodType);
  // Every telephone type has its columns, however many the data file holds.
  for (const TelColumn& column : tables.telColumns()) {
    v[size_t(kAddressFirstTelColumn + column.column)] = TelNumbers(record.phones, record.phoneTypes, column.key);
    v[size_t(kAddressFirstTelColumn + tel + column.column)] =
        TelNumbers(record.workPhones, record.workPhoneTypes, column.key);
  }
  return true;
}
