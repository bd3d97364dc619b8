/*
 * Fills the open data file with repeatable records. WriteUserContent gives each type its range of
 * serials, WriteRecords builds one record per serial with Record and hands it to the library, and
 * the first failed write ends the process.
 */
#include "bench/data_file_content.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/core/file_error.h"
#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/store/address_packing.h"
#include "data/store/record_write.h"

std::vector<char> Record(int type, DWORD serial) {
  DWORD size = type == kAddressType ? kAddressRecordSize : FindRecordTypeAttr(type)->fixedSize;
  if (type == kMemoType) size += kMemoText;
  std::vector<char> record(size);
  // Bytes from 8 on stay printable, 33 to 126: for serial 1000, byte 8 is 13056 % 94 + 33 = 117.
  for (DWORD i = 8; i < size; ++i) record[i] = static_cast<char>((i * 7 + serial * 13) % 94 + 33);
  RecKey key{{0, serial}};
  std::memcpy(record.data(), &key, sizeof key);
  if (type == kAddressType) {
    // The filler must go before the address fields are set; the key in the first 8 bytes stays.
    std::memset(record.data() + 8, 0, size - 8);
    char name[32];
    std::snprintf(name, sizeof name, "山田 %lu", static_cast<unsigned long>(serial));
    SetAddressField(record.data(), name, 0);
    SetAddressField(record.data(), "東京都千代田区千代田1-1", 6);
  }
  return record;
}

void WriteRecords(int type, DWORD first, DWORD count) {
  for (DWORD serial = first; serial < first + count; ++serial) {
    std::vector<char> record = Record(type, serial);
    if (WriteDBRecord(static_cast<int16_t>(type), record.data(), static_cast<DWORD>(record.size())) != kRecordDone) {
      std::fprintf(stderr, "write of type %d, serial %lu failed: file error %d\n", type,
                   static_cast<unsigned long>(serial), GetFileError());
      std::exit(1);
    }
  }
}

void WriteUserContent() {
  // Each type starts again at serial 1000, so serials are distinct only within a type.
  WriteRecords(kScheduleType, kFirstSerial, kSchedules);
  WriteRecords(kAddressType, kFirstSerial, kAddresses);
  WriteRecords(kMemoType, kFirstSerial, kMemos);
}
