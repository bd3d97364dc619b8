#include "util/records/address_parts.h"

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "util/memo/memo_record.h"
#include "util/records/found_records.h"

namespace {

// The kinds of history record, the second part of their address index.
constexpr uint16_t kGreetingLog = 1;
constexpr uint16_t kIssueHistory = 0;
// Pictures and joint names are found by the address alone; the word only names the type.
constexpr uint16_t kPicturesOfAddress = 13;
constexpr uint16_t kJointNamesOfAddress = 14;
constexpr size_t kOwnerAt = 8;  // the address a part belongs to, in every part

#pragma pack(push, 1)
struct AddressFind {
  RecKey address;
  uint16_t word;
};
#pragma pack(pop)
static_assert(sizeof(AddressFind) == 10);

void Collect(std::vector<AddressPart>& parts, int16_t type, const RecKey& address, uint16_t word) {
  AddressFind find{address, word};
  for (const RecordBytes& part : FindAllRecords(type, ADRS_FND, &find)) {
    // The index finds by the address's key; a part is taken only when it names that address.
    if (!SameKey(FieldAt<RecKey>(part, kOwnerAt), address)) continue;
    parts.push_back({type, FieldAt<RecKey>(part, 0)});
  }
}

}  // namespace

std::vector<AddressPart> FindAddressParts(const RecKey& address) {
  std::vector<AddressPart> parts;
  Collect(parts, kHistoryType, address, kGreetingLog);
  Collect(parts, kHistoryType, address, kIssueHistory);
  Collect(parts, kPictureType, address, kPicturesOfAddress);
  Collect(parts, kJointNamesType, address, kJointNamesOfAddress);
  return parts;
}
