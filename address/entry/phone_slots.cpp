#include "address/entry/phone_slots.h"

#include <cstring>

namespace {

std::string SlotText(const char (&text)[kPhoneWidth]) { return std::string(text, strnlen(text, kPhoneWidth)); }

}  // namespace

PhoneSlotView SplitPhoneSlots(const char (&texts)[kPhoneSlots][kPhoneWidth], const int32_t (&types)[kPhoneSlots],
                              const std::vector<DedicatedPhoneField>& fields, size_t otherCount,
                              const CAdrsFieldHelper& helper) {
  int32_t working[kPhoneSlots];
  std::memcpy(working, types, sizeof working);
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

void StorePhoneList(const std::vector<PhoneNumber>& list, char (&texts)[kPhoneSlots][kPhoneWidth],
                    int32_t (&types)[kPhoneSlots]) {
  std::memset(texts, 0, sizeof texts);
  std::memset(types, 0, sizeof types);
  for (size_t i = 0; i < list.size() && i < size_t(kPhoneSlots); ++i) {
    const size_t n = std::min(list[i].text.size(), size_t(kPhoneWidth - 1));
    std::memcpy(texts[i], list[i].text.data(), n);
    types[i] = int32_t(list[i].type);
  }
}
