#include "addressprint/checklists/phone_slots.h"

#include <cstring>
#include <vector>

#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

std::vector<PhoneSlot> KnownEntries(const LockedBlock<const TelTypeItem>& types, const char (&numbers)[kPhoneSlots][kPhoneWidth],
                                    const int32_t (&keys)[kPhoneSlots]) {
  std::vector<PhoneSlot> entries;
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    const std::string number = FieldText(numbers[slot]);
    if (number.empty() || keys[slot] == 0) continue;
    for (const TelTypeItem& type : types) {
      if (type.key != DWORD(keys[slot])) continue;
      if (type.name[0] != '\0') entries.push_back({number, FieldText(type.name), int(type.telType)});
      break;
    }
  }
  return entries;
}

template <size_t Fixed, size_t Further>
void Place(std::vector<PhoneSlot> entries, const int (&kinds)[Fixed], PhoneSlot (&fixed)[Fixed],
           PhoneSlot (&further)[Further]) {
  std::vector<bool> placed(entries.size(), false);
  for (size_t k = 0; k < Fixed; ++k) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (placed[i] || entries[i].kind != kinds[k]) continue;
      fixed[k] = entries[i];
      placed[i] = true;
      break;
    }
  }
  size_t next = 0;
  for (size_t i = 0; i < entries.size() && next < Further; ++i)
    if (!placed[i]) further[next++] = entries[i];
}

}  // namespace

PhoneSlots SortPhoneSlots(const AddressRecord& record) {
  PhoneSlots slots;
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return slots;
  const LockedBlock<const TelTypeItem> types = TelTypeTable(*prefs);
  static constexpr int kHomeKinds[4] = {0, 1, 5, 7}, kWorkKinds[5] = {0, 1, 3, 5, 7};
  Place(KnownEntries(types, record.phones, record.phoneTypes), kHomeKinds, slots.home, slots.homeFurther);
  Place(KnownEntries(types, record.workPhones, record.workPhoneTypes), kWorkKinds, slots.work, slots.workFurther);
  return slots;
}
