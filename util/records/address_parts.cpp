#include "util/records/address_parts.h"

#include <utility>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "util/memo/memo_record.h"
#include "util/records/found_records.h"

namespace {

constexpr size_t kOwnerAt = 8;  // the address a part belongs to, in every part

#pragma pack(push, 1)
struct AddressFind {
  RecKey address;
  uint16_t word;
};
#pragma pack(pop)
static_assert(sizeof(AddressFind) == 10);

void Collect(std::vector<AddressPart>& parts, int16_t type, const RecKey& address, uint16_t word) {
  for (const RecordBytes& part : FindAddressPartRecords(type, address, word)) parts.push_back({type, FieldAt<RecKey>(part, 0)});
}

}  // namespace

std::vector<RecordBytes> FindAddressPartRecords(int16_t type, const RecKey& address, uint16_t word) {
  AddressFind find{address, word};
  std::vector<RecordBytes> parts;
  for (RecordBytes& part : FindAllRecords(type, ADRS_FND, &find)) {
    // The index finds by the address's key; a part is taken only when it names that address.
    if (part.size() < kOwnerAt + sizeof(RecKey) || !SameKey(FieldAt<RecKey>(part, kOwnerAt), address)) continue;
    parts.push_back(std::move(part));
  }
  return parts;
}

std::vector<AddressPart> FindAddressParts(const RecKey& address) {
  std::vector<AddressPart> parts;
  Collect(parts, kHistoryType, address, kLogPart);
  Collect(parts, kHistoryType, address, kIssueHistoryPart);
  Collect(parts, kPictureType, address, kPicturePart);
  Collect(parts, kJointNamesType, address, kJointNamesPart);
  return parts;
}
