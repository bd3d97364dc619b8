// The eight phone slots of one side of an address (home or work) as an address page shows
// them: a few dedicated fields, each the first number of its kind, and an "other" block of a
// few slots; what neither shows is kept and written back unchanged after the shown numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address/entry/adrs_field_helper.h"
#include "util/records/address_record.h"

// The eight slots of one side, copied out of the record (whose packed fields are not aligned).
struct PhoneSlotsData {
  char texts[kPhoneSlots][kPhoneWidth];
  int32_t types[kPhoneSlots];
};
PhoneSlotsData HomePhonesOf(const AddressRecord& record);
PhoneSlotsData WorkPhonesOf(const AddressRecord& record);
void SetHomePhones(AddressRecord& record, const PhoneSlotsData& slots);
void SetWorkPhones(AddressRecord& record, const PhoneSlotsData& slots);

struct PhoneNumber {
  std::string text;
  DWORD type = 0;  // 0: empty slot
};

// A dedicated field: its control, its button (0 none) and the kind of number it holds.
struct DedicatedPhoneField {
  UINT edit;
  UINT button;
  uint16_t kind;
  const char* label;  // names the field in messages
};

struct PhoneSlotView {
  std::vector<PhoneNumber> dedicated;  // one per dedicated field; its type as loaded, 0 none
  std::vector<PhoneNumber> other;      // the other block, packed, empty slots at the end
  std::vector<PhoneNumber> kept;       // numbers beyond the other block, in slot order
};

// Splits the slots: each dedicated field takes the first slot of its kind (in field order),
// the other numbers fill the other block in slot order and what does not fit is kept.
PhoneSlotView SplitPhoneSlots(const PhoneSlotsData& slots, const std::vector<DedicatedPhoneField>& fields,
                              size_t otherCount,
                              const CAdrsFieldHelper& helper);

// Why a phone list cannot be stored.
enum class PhoneListError {
  kNone,
  kNoTypeForField,  // a dedicated field holds a number but the table set has no type of its kind
  kTooMany,         // more than eight numbers
};

// The numbers to store, in order: the dedicated fields with text (their loaded type mapped to
// the table set, else the set's first type of their kind; a loaded type that does not map is
// kept), then the other block's numbers, then the kept ones. `failedField` names the field of
// kNoTypeForField.
PhoneListError BuildPhoneList(const PhoneSlotView& view, const std::vector<DedicatedPhoneField>& fields,
                              DWORD tableSet, const CAdrsFieldHelper& helper, std::vector<PhoneNumber>* out,
                              size_t* failedField);

// The list in the eight slots, the rest empty with type 0.
PhoneSlotsData SlotsOfList(const std::vector<PhoneNumber>& list);
