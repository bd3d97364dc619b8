#include "address/table/row_order.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Compares two fixed text fields as unsigned bytes up to their first NUL, never past the field:
// a stored field need not end in one.
template <size_t N>
int CompareField(const char (&a)[N], const char (&b)[N]) {
  for (size_t i = 0; i < N; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

int Compare(const AddressRecord& a, const AddressRecord& b, bool byName) {
  int c;
  if (byName) {
    if ((c = CompareField(a.reading, b.reading)) != 0) return c;
    if ((c = CompareField(a.name, b.name)) != 0) return c;
    if ((c = CompareField(a.companyReading, b.companyReading)) != 0) return c;
    if ((c = CompareField(a.companyName, b.companyName)) != 0) return c;
    for (int i = 0; i < kPhoneSlots; ++i)
      if ((c = CompareField(a.phones[i], b.phones[i])) != 0) return c;
  } else {
    if ((c = CompareField(a.companyReading, b.companyReading)) != 0) return c;
    if ((c = CompareField(a.companyName, b.companyName)) != 0) return c;
    if ((c = CompareField(a.reading, b.reading)) != 0) return c;
    if ((c = CompareField(a.name, b.name)) != 0) return c;
    for (int i = 0; i < kPhoneSlots; ++i)
      if ((c = CompareField(a.workPhones[i], b.workPhones[i])) != 0) return c;
  }
  uint32_t x = a.key.word[1];
  uint32_t y = b.key.word[1];
  return x == y ? 0 : (x < y ? -1 : 1);
}

}  // namespace

bool RowBefore(const AddressRecord& a, const AddressRecord& b, bool byName) { return Compare(a, b, byName) < 0; }

namespace {

// The first 16 bytes of the leading field as two numbers that order as the bytes do (the bytes
// after a NUL are zero), so that most comparisons need not reach the record.
struct SortKey {
  uint64_t high;
  uint64_t low;
  const AddressRecord* record;
  int position;
};

template <size_t N>
void Prefix(const char (&field)[N], SortKey* key) {
  unsigned char bytes[16] = {};
  for (size_t i = 0; i < sizeof bytes && i < N && field[i] != '\0'; ++i) bytes[i] = static_cast<unsigned char>(field[i]);
  key->high = key->low = 0;
  for (int i = 0; i < 8; ++i) key->high = (key->high << 8) | bytes[i];
  for (int i = 8; i < 16; ++i) key->low = (key->low << 8) | bytes[i];
}

}  // namespace

std::vector<int> SortedPositions(const AddressRecord* records, int recordCount, const DisplayListEntry* entries,
                                 int count, bool byName) {
  std::vector<SortKey> keys;
  std::vector<int> invalid;
  keys.reserve(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    int index = entries[i].recordIndex;
    if (index < 0 || index >= recordCount) {
      invalid.push_back(i);
      continue;
    }
    SortKey key{0, 0, &records[index], i};
    if (byName) {
      Prefix(records[index].reading, &key);
    } else {
      Prefix(records[index].companyReading, &key);
    }
    keys.push_back(key);
  }
  std::stable_sort(keys.begin(), keys.end(), [byName](const SortKey& x, const SortKey& y) {
    if (x.high != y.high) return x.high < y.high;
    if (x.low != y.low) return x.low < y.low;
    return Compare(*x.record, *y.record, byName) < 0;
  });
  std::vector<int> positions;
  positions.reserve(size_t(std::max(count, 0)));
  for (const SortKey& key : keys) positions.push_back(key.position);
  positions.insert(positions.end(), invalid.begin(), invalid.end());
  return positions;
}
