#include "addressprint/render/record_fields.h"

#include <cstring>

#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

}  // namespace

std::string FormatPhoneField(int n, const AddressRecord& record) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || n < 0) return {};
  const LockedBlock<const TelTypeItem> types = TelTypeTable(*prefs);
  const size_t t = size_t(n < 1000 ? n : n - 1000);
  if (t >= types.size()) return {};
  const TelTypeItem& wanted = types[t];
  // A free slot of the table names no type, or every unused entry would match it.
  if (wanted.key == 0) return {};
  const std::string wantedName = FieldText(wanted.name);
  const bool home = n < 1000 || record.division == 0;
  const auto& numbers = home ? record.phones : record.workPhones;
  const auto& keys = home ? record.phoneTypes : record.workPhoneTypes;
  std::string out;
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    const std::string number = FieldText(numbers[slot]);
    if (number.empty()) continue;
    bool belongs = DWORD(keys[slot]) == wanted.key;
    // Another entry of the table with the same name stands for the same type.
    for (size_t i = 0; !belongs && i < types.size(); ++i)
      belongs = types[i].key == DWORD(keys[slot]) && types[i].key != 0 && FieldText(types[i].name) == wantedName;
    if (!belongs) continue;
    if (!out.empty()) out += '/';
    out += number;
  }
  return out;
}

std::string ClassificationName(int32_t id) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || id == 0 || id > prefs->classLast) return {};
  for (const ClassNameRecord& entry : ClassNameTable(*prefs))
    if (int32_t(entry.id) == id) return FieldText(entry.name);
  return {};
}

std::string BloodTypeText(int16_t code) {
  static const char* const kTypes[] = {"？型", "Ａ型", "Ｂ型", "Ｏ型", "ＡＢ型"};
  return code >= 0 && code <= 4 ? kTypes[code] : "";
}
