#include "address/data/record_compare.h"

#include <cstddef>
#include <cstring>

namespace {

// Texts compare up to their terminator, never beyond their field.
template <size_t N>
bool TextDiffers(const char (&a)[N], const char (&b)[N]) {
  return std::strncmp(a, b, N) != 0;
}

template <size_t N>
bool RawDiffers(const char (&a)[N], const char (&b)[N]) {
  return std::memcmp(a, b, N) != 0;
}

bool PhonesDiffer(const char (&a)[kPhoneSlots][kPhoneWidth], const char (&b)[kPhoneSlots][kPhoneWidth]) {
  for (int i = 0; i < kPhoneSlots; ++i)
    if (TextDiffers(a[i], b[i])) return true;
  return false;
}

// The phone-type ids at `offset` of both records, as bytes: the packed record does not align
// them for an int32_t view.
bool TypesDiffer(const AddressRecord& a, const AddressRecord& b, size_t offset) {
  return std::memcmp(reinterpret_cast<const char*>(&a) + offset, reinterpret_cast<const char*>(&b) + offset,
                     kPhoneSlots * sizeof(int32_t)) != 0;
}

}  // namespace

int32_t IsRecordChanged(const AddressRecord& a, const AddressRecord& b) {
  // The order of the stored comparison: the fields that differ most often come first.
  return a.secret != b.secret || a.division != b.division || TextDiffers(a.reading, b.reading) ||
         a.classes[0] != b.classes[0] || a.carried32 != b.carried32 ||
         TextDiffers(a.companyName, b.companyName) || TextDiffers(a.companyReading, b.companyReading) ||
         a.carried28 != b.carried28 || a.classes[1] != b.classes[1] || a.classes[2] != b.classes[2] ||
         RawDiffers(a.name, b.name) || RawDiffers(a.address, b.address) ||
         RawDiffers(a.companyAddress, b.companyAddress) || TextDiffers(a.maidenName, b.maidenName) ||
         TextDiffers(a.companyPostalCode, b.companyPostalCode) || PhonesDiffer(a.workPhones, b.workPhones) ||
         TypesDiffer(a, b, offsetof(AddressRecord, workPhoneTypes)) || TextDiffers(a.extension, b.extension) ||
         TextDiffers(a.department, b.department) || TextDiffers(a.title, b.title) ||
         TextDiffers(a.postalCode, b.postalCode) || PhonesDiffer(a.phones, b.phones) ||
         TypesDiffer(a, b, offsetof(AddressRecord, phoneTypes)) || a.birthday.year != b.birthday.year ||
         a.birthday.month != b.birthday.month || a.birthday.day != b.birthday.day ||
         a.bloodType != b.bloodType || a.addressee != b.addressee ||
         TextDiffers(a.honorific, b.honorific) || a.mark != b.mark || TextDiffers(a.notes, b.notes);
}
