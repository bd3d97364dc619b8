#include "address/entry/phone_slots.h"

#include <cstddef>
#include <cstring>

namespace {

PhoneSlotsData SlotsAt(const AddressRecord& record, size_t texts, size_t types) {
  PhoneSlotsData slots;
  const auto* bytes = reinterpret_cast<const char*>(&record);
  std::memcpy(slots.texts, bytes + texts, sizeof slots.texts);
  std::memcpy(slots.types, bytes + types, sizeof slots.types);
  return slots;
}

void PutSlots(AddressRecord& record, size_t texts, size_t types, const PhoneSlotsData& slots) {
  auto* bytes = reinterpret_cast<char*>(&record);
  std::memcpy(bytes + texts, slots.texts, sizeof slots.texts);
  std::memcpy(bytes + types, slots.types, sizeof slots.types);
}

std::string SlotText(const char (&text)[kPhoneWidth]) { return std::string(text, strnlen(text, kPhoneWidth)); }

}  // namespace

PhoneSlotsData HomePhonesOf(const AddressRecord& record) {
  return SlotsAt(record, offsetof(AddressRecord, phones), offsetof(AddressRecord, phoneTypes));
}
PhoneSlotsData WorkPhonesOf(const AddressRecord& record) {
  return SlotsAt(record, offsetof(AddressRecord, workPhones), offsetof(AddressRecord, workPhoneTypes));
}
void SetHomePhones(AddressRecord& record, const PhoneSlotsData& slots) {
  PutSlots(record, offsetof(AddressRecord, phones), offsetof(AddressRecord, phoneTypes), slots);
}
void SetWorkPhones(AddressRecord& record, const PhoneSlotsData& slots) {
  PutSlots(record, offsetof(AddressRecord, workPhones), offsetof(AddressRecord, workPhoneTypes), slots);
}

PhoneSlotView SplitPhoneSlots(const PhoneSlotsData& slots, const std::vector<DedicatedPhoneField>& fields,
                              size_t otherCount, const CAdrsFieldHelper& helper) {
  const auto& texts = slots.texts;
  int32_t working[kPhoneSlots];
  std::memcpy(working, slots.types, sizeof working);
  PhoneSlotView view;
  for (const DedicatedPhoneField& field : fields) {
    PhoneNumber number;
    const int slot = helper.FindPhoneSlotOfType(field.kind, working);
    if (slot >= 0) {
      number = {SlotText(texts[slot]), DWORD(working[slot])};
      working[slot] = 0;
    }
    view.dedicated.push_back(number);
  }
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    if (working[slot] == 0) continue;
    PhoneNumber number{SlotText(texts[slot]), DWORD(working[slot])};
    (view.other.size() < otherCount ? view.other : view.kept).push_back(number);
  }
  view.other.resize(otherCount);
  return view;
}

PhoneListError BuildPhoneList(const PhoneSlotView& view, const std::vector<DedicatedPhoneField>& fields,
                              DWORD tableSet, const CAdrsFieldHelper& helper, std::vector<PhoneNumber>* out,
                              size_t* failedField) {
  out->clear();
  for (size_t i = 0; i < fields.size() && i < view.dedicated.size(); ++i) {
    const PhoneNumber& field = view.dedicated[i];
    if (field.text.empty()) continue;
    DWORD type = field.type != 0 ? helper.MapPhoneType(field.type, tableSet)
                                 : helper.FindPhoneTypeInGroup(fields[i].kind, tableSet);
    // A number keeps the type it was loaded with rather than being dropped for want of one.
    if (type == 0) type = field.type;
    if (type == 0) {
      if (failedField != nullptr) *failedField = i;
      return PhoneListError::kNoTypeForField;
    }
    out->push_back({field.text, type});
  }
  for (const PhoneNumber& number : view.other)
    if (number.type != 0) out->push_back(number);
  for (const PhoneNumber& number : view.kept) out->push_back(number);
  if (out->size() > size_t(kPhoneSlots)) return PhoneListError::kTooMany;
  return PhoneListError::kNone;
}

PhoneSlotsData SlotsOfList(const std::vector<PhoneNumber>& list) {
  PhoneSlotsData slots{};
  for (size_t i = 0; i < list.size() && i < size_t(kPhoneSlots); ++i) {
    const size_t n = std::min(list[i].text.size(), size_t(kPhoneWidth - 1));
    std::memcpy(slots.texts[i], list[i].text.data(), n);
    slots.types[i] = int32_t(list[i].type);
  }
  return slots;
}
