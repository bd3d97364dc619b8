#include "util/mail/mail_data_block.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/exchange_layouts.h"
#include "util/mail/desk_mail_data.h"

namespace {

// The count is a signed short where a mail is read: a larger one is damage.
constexpr uint16_t kMostItems = 0x7FFF;
// An item's length is a signed int there likewise.
constexpr uint32_t kLongestItem = 0x7FFFFFFF;
// The dependants of an address travel in the file layout with the address's key at 8.
constexpr DWORD kOwnerKeyEnd = 16;

template <typename T>
T At(const BYTE* data, DWORD offset) {
  T value;
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}

bool IsAddressDependant(int16_t type) { return type == kHistoryType || type == kPictureType || type == kJointNamesType; }

// Whether an item's length fits its type: the fixed part of the exchange layout and the end of
// each text after it (two for the entries, one for a memo). Types the intake does not know are
// taken at any length (they are skipped).
bool FitsType(int16_t type, DWORD length) {
  switch (type) {
    case kScheduleType: return length >= sizeof(ExchangeScheduleRecord) + 2;
    case kPeriodScheduleType: return length >= sizeof(ExchangePeriodScheduleRecord) + 2;
    case kTodoType: return length >= sizeof(ExchangeToDoRecord) + 2;
    case kHolidayType: return length == sizeof(ExchangeHolidayRecord);
    case kAddressType: return length == sizeof(ExchangeAddressRecord);
    case kHistoryType:
    case kPictureType:
    case kJointNamesType: return length >= kOwnerKeyEnd;
    case kMemoType: return length >= sizeof(ExchangeMemoRecord) + 1;
    default: return true;
  }
}

}  // namespace

bool ReadMailDataEntry(const BYTE* data, DWORD length, MailDataEntry* entry) {
  if (data == nullptr || length < sizeof(MailDataEntryHead)) return false;
  MailDataEntryHead head;
  std::memcpy(&head, data, sizeof head);
  if (head.textLength < 0 || DWORD(head.textLength) > length - kMailTextStart) return false;
  DWORD at = kMailTextStart + DWORD(head.textLength);
  if (length - at < sizeof(DeskMailDataHead)) return false;
  DeskMailDataHead block = At<DeskMailDataHead>(data, at);
  if (block.count > kMostItems) return false;
  at += sizeof block;

  MailDataEntry read;
  read.takenIn = head.takenIn == 1;
  bool addressSeen = false;
  for (uint16_t i = 0; i < block.count; ++i) {
    if (length - at < sizeof(DeskMailItemHead)) return false;
    DeskMailItemHead item = At<DeskMailItemHead>(data, at);
    at += sizeof item;
    const auto type = int16_t(item.type);
    if (item.length > kLongestItem || item.length > length - at || !FitsType(type, item.length)) return false;
    if (type == kAddressType) addressSeen = true;
    if (IsAddressDependant(type) && !addressSeen) return false;
    read.items.push_back({type, std::vector<BYTE>(data + at, data + at + item.length)});
    at += item.length;
  }
  *entry = std::move(read);
  return true;
}
