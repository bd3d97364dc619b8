/*
 * Turns the raw bytes of a log entry into checked items in one forward pass. ReadMailDataEntry
 * moves an offset past the text to the item count and then from item to item, comparing the bytes
 * left with what it is about to read. At copies the numbers out, and FitsType judges an item's
 * length before its bytes are copied.
 */
#include "main/mail_data_block.h"

#include <cstring>

namespace {

constexpr DWORD kTextLengthAt = 36;
constexpr DWORD kTextStart = 32;
constexpr DWORD kTakenInAt = 428;
constexpr DWORD kEntryHeadBytes = kTakenInAt + 4;
constexpr DWORD kItemHeadBytes = 6;  // short type, int length
// The dependants of an address travel in the file layout with the address's key at 8.
constexpr DWORD kOwnerKeyEnd = 16;

// Copies the bytes because a number can stand at an odd offset, where reading through a cast
// pointer is not allowed. The caller checks the range first.
template <typename T>
T At(const BYTE* data, DWORD offset) {
  T value;
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}

// Whether an item's length fits its type; types the intake does not know are taken at any
// length (they are skipped).
bool FitsType(int16_t type, DWORD length) {
  switch (type) {
    case kMailScheduleItem: return length >= 92 + 40;
    case kMailPeriodScheduleItem: return length >= 100 + 40;
    case kMailToDoItem: return length >= 146 + 40;
    case kMailHolidayItem: return length == kMailHolidayBytes;
    case kMailAddressItem: return length == 2836;
    case 12:
    case 13:
    case 14: return length >= kOwnerKeyEnd;
    case kMailMemoItem: return length >= 207 + 20;
    default: return true;
  }
}

}  // namespace

bool ReadMailDataEntry(const BYTE* data, DWORD length, MailDataEntry* entry) {
  if (data == nullptr || length < kEntryHeadBytes) return false;
  int32_t textLength = At<int32_t>(data, kTextLengthAt);
  if (textLength < 0 || DWORD(textLength) > length - kTextStart) return false;
  // With a text length of 400 the count is at 432, the first item's head at 434 and its bytes at
  // 440.
  DWORD at = kTextStart + DWORD(textLength);
  if (length - at < sizeof(int16_t)) return false;
  int16_t count = At<int16_t>(data, at);
  if (count < 0) return false;
  at += sizeof(int16_t);

  MailDataEntry read;
  read.takenIn = At<int32_t>(data, kTakenInAt) == 1;
  bool addressSeen = false;
  for (int16_t i = 0; i < count; ++i) {
    // `at` never exceeds `length` here, so the unsigned subtraction cannot wrap round.
    if (length - at < kItemHeadBytes) return false;
    int16_t type = At<int16_t>(data, at);
    int32_t itemLength = At<int32_t>(data, at + 2);
    at += kItemHeadBytes;
    if (itemLength < 0 || DWORD(itemLength) > length - at || !FitsType(type, DWORD(itemLength))) return false;
    if (type == kMailAddressItem) addressSeen = true;
    if (type >= 12 && type <= 14 && !addressSeen) return false;
    read.items.push_back({type, std::vector<BYTE>(data + at, data + at + itemLength)});
    at += DWORD(itemLength);
  }
  *entry = std::move(read);
  return true;
}
