#include "address/table/row_order.h"

#include <algorithm>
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

std::vector<int> SortedPositions(const AddressRecord* records, int recordCount, const DisplayListEntry* entries,
                                 int count, bool byName) {
  std::vector<int> positions(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) positions[size_t(i)] = i;
  auto valid = [&](int position) {
    int index = entries[position].recordIndex;
    return index >= 0 && index < recordCount;
  };
  auto end = std::stable_partition(positions.begin(), positions.end(), valid);
  std::stable_sort(positions.begin(), end, [&](int x, int y) {
    return RowBefore(records[entries[x].recordIndex], records[entries[y].recordIndex], byName);
  });
  return positions;
}
