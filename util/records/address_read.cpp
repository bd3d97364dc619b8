#include "util/records/address_read.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "util/records/address_texts.h"
#include "util/records/found_records.h"

bool ReadAddressRecord(RecKey key, AddressRecord* out) {
  const RecordBytes bytes = ReadRecord(kAddressType, key);
  if (bytes.size() < sizeof(AddressRecord)) return false;
  std::memcpy(out, bytes.data(), sizeof *out);
  TerminateAddressTexts(out);
  return true;
}
