#include "address/card/card_layout.h"

#include <cstring>

#include "address/data/display_items.h"
#include "address/frame/postal_dictionary.h"
#include "platform/base/cp932.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "postal/postdic7.h"
#include "postal/separated_address.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr char kFullWidthBlank[] = "　";

std::string ItemText(const AddressRecord& record, int item) {
  char text[kItemTextSize];
  if (FormatItemText(record, item, text) == 0) return {};
  text[kItemTextSize - 1] = '\0';
  return text;
}

std::string PostalLine(const AddressRecord& record, int item) {
  std::string code = ItemText(record, item);
  return code.empty() ? code : "〒" + code;
}

// The key of the first telephone type of the kind code; 0 when none.
DWORD FindPhoneTypeByCode(int code) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return 0;
  for (const TelTypeItem& type : TelTypeTable(*prefs))
    if (type.key != 0 && type.telType == code) return type.key;
  return 0;
}

// The number in the first phone slot of the kind code; empty when no slot has it.
std::string PhoneOfKind(const AddressRecord& record, bool work, int code) {
  DWORD key = FindPhoneTypeByCode(code);
  if (key == 0) return {};
  const int32_t* types = work ? record.workPhoneTypes : record.phoneTypes;
  const auto& phones = work ? record.workPhones : record.phones;
  for (int s = 0; s < kPhoneSlots; ++s) {
    if (DWORD(types[s]) == key) return std::string(phones[s], strnlen(phones[s], kPhoneWidth));
  }
  return {};
}

std::string PhoneLine(const AddressRecord& record, bool work, const char* label, int code) {
  std::string phone = PhoneOfKind(record, work, code);
  return phone.empty() ? phone : label + phone;
}

// "TEL:" and "携帯:" on one line, each with its number and two blanks, where there is one.
std::string JoinedPhones(const AddressRecord& record, bool work) {
  std::string line;
  for (auto [label, code] : {std::pair{"TEL:", 0}, std::pair{"携帯:", 1}}) {
    std::string phone = PhoneOfKind(record, work, code);
    if (!phone.empty()) line += label + phone + "  ";
  }
  return line;
}

bool HasDoubleByte(const std::string& text) {
  for (unsigned char c : text)
    if (IsCp932LeadByte(c)) return true;
  return false;
}

std::vector<std::string> SplitAt(const std::string& text, const char* separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  size_t length = std::strlen(separator);
  for (size_t i = 0; i + length <= text.size();) {
    if (text.compare(i, length, separator) == 0) {
      parts.push_back(text.substr(start, i - start));
      i += length;
      start = i;
    } else {
      i += IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Split at half-width and full-width blanks, empty parts dropped.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      ++i;
    } else if (text.compare(i, 2, kFullWidthBlank) == 0) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      i += 2;
    } else {
      size_t step = IsCp932LeadByte(c) && i + 1 < text.size() ? 2 : 1;
      part += text.substr(i, step);
      i += step;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool TwoLines(const std::vector<std::string>& parts, bool blanks, std::string* address) {
  std::string first, second;
  DivideInHalves(parts, blanks, &first, &second);
  *address = first + "\n" + kFullWidthBlank + second;
  return true;
}

bool SplitAtCommas(const std::string& line, std::string* address) {
  std::vector<std::string> parts = SplitAt(line, ",");
  return parts.size() > 1 && TwoLines(parts, true, address);
}

CardSlot Slot(std::string text, int left, int top, int right, int bottom, int height, int width, int linkKind = 0,
              int linkDistance = 0, unsigned format = 0) {
  CardSlot slot;
  slot.text = std::move(text);
  slot.left = left;
  slot.top = top;
  slot.right = right;
  slot.bottom = bottom;
  slot.heightLimit = height;
  slot.widthLimit = width;
  slot.linkKind = linkKind;
  slot.linkDistance = linkDistance;
  slot.format = format;
  return slot;
}

// The department's two lines.
void SplitDepartment(const std::string& department, std::string* first, std::string* second) {
  first->clear();
  second->clear();
  if (department.size() < 31) {
    *first = department;
    return;
  }
  std::vector<std::string> parts = SplitAt(department, "\r\n");
  if (parts.size() < 2) parts = SplitAtBlanks(department);
  DivideInHalves(parts, true, first, second);
}

}  // namespace

void DivideInHalves(const std::vector<std::string>& parts, bool blanks, std::string* first, std::string* second) {
  first->clear();
  second->clear();
  auto append = [&](std::string* half, const std::string& part) {
    if (!half->empty() && blanks) *half += ' ';
    *half += part;
  };
  if (parts.size() <= 2) {
    if (!parts.empty()) *first = parts[0];
    if (parts.size() == 2) *second = parts[1];
    return;
  }
  size_t total = 0;
  for (const std::string& part : parts) total += part.size();
  size_t split = 1;
  if (parts[0].size() < total / 2) {
    size_t sum = 0;
    for (split = 0; split < parts.size(); ++split) {
      sum += parts[split].size();
      if (sum > total / 2) break;
    }
    // The part that crosses the middle stays in the first half unless that half grows past
    // three fifths.
    split = sum > total * 3 / 5 ? split : split + 1;
    if (split == 0) split = 1;
  }
  for (size_t i = 0; i < parts.size(); ++i) append(i < split ? first : second, parts[i]);
}

bool SplitAddressForCard(std::string* address) {
  const std::string text = *address;
  bool wide = HasDoubleByte(text);
  if ((!wide && text.size() < 40) || (wide && text.size() < 70)) return false;
  std::vector<std::string> lines = SplitAt(text, "\r\n");
  if (lines.size() >= 2) return TwoLines(lines, true, address);
  const std::string& line = lines.front();
  if (line.size() < 40) return false;
  if (!wide) return SplitAtCommas(line, address);
  std::vector<std::string> blanks = SplitAtBlanks(line);
  if (blanks.size() >= 2) return TwoLines(blanks, true, address);
  EnsurePostalDictionary();
  if (HGLOBAL block = Separate_Address(line.c_str(), 1); block != 0) {
    std::vector<std::string> parts;
    {
      LockedBlock<> bytes(block);
      if (const auto* separated = bytes.As<const SeparatedAddress>()) {
        for (const auto& field : {std::string(separated->prefecture, strnlen(separated->prefecture, 16)),
                                  std::string(separated->town, strnlen(separated->town, 256)),
                                  std::string(separated->rest, strnlen(separated->rest, 256))}) {
          if (!field.empty()) parts.push_back(field);
        }
      }
    }
    GlobalFree(block);
    if (parts.size() >= 2) return TwoLines(parts, false, address);
  }
  return SplitAtCommas(line, address);
}

CardLayout CardLayoutOf(const AddressRecord& record) {
  if (record.division == kShopDivision) return CardLayout::kShop;
  return record.addressee != 0 ? CardLayout::kWork : CardLayout::kHome;
}

std::vector<CardSlot> FillCardSlots(const AddressRecord& record) {
  std::vector<CardSlot> slots;
  CardLayout layout = CardLayoutOf(record);
  if (layout == CardLayout::kWork) {
    std::string first, second;
    SplitDepartment(ItemText(record, 54), &first, &second);
    std::string address = ItemText(record, 32);
    bool split = SplitAddressForCard(&address);
    slots.push_back(Slot(ItemText(record, 27), 500, 250, 10000, 750, 24, 12));
    slots.push_back(Slot(first, 1000, 750, 10000, 1150, 24, 12, 1, 1, DT_SINGLELINE));
    slots.push_back(Slot(second, 1000, 1150, 10000, 1550, 24, 12, 2, 1, DT_SINGLELINE));
    slots.push_back(Slot(ItemText(record, 55), 500, 1550, 10000, 1950, 24, 12));
    slots.push_back(Slot(ItemText(record, 0), 2000, 1950, 10000, 2750, 38, 24));
    slots.push_back(split ? Slot(PostalLine(record, 30), 500, 2780, 10000, 3120, 20, 12)
                          : Slot(PostalLine(record, 30), 500, 2800, 10000, 3200, 20, 12));
    slots.push_back(split ? Slot(address, 800, 3120, 10000, 3900, 24, 12, 1, 6)
                          : Slot(address, 800, 3200, 10000, 3900, 24, 12, 1, 6));
    slots.push_back(Slot(JoinedPhones(record, true), 500, 3900, 10000, 4300, 20, 12));
    slots.push_back(Slot(PhoneLine(record, true, "FAX:", 3), 500, 4300, 10000, 4700, 20, 12));
    slots.push_back(Slot(PhoneLine(record, true, "E-MAIL:", 5), 500, 4700, 10000, 5100, 20, 12));
    slots.push_back(Slot(PhoneLine(record, true, "URL:", 7), 500, 5100, 10000, 5500, 20, 12));
    return slots;
  }
  bool home = layout == CardLayout::kHome;
  std::string address = ItemText(record, 6);
  SplitAddressForCard(&address);
  int shift = home ? 100 : 0;
  slots.push_back(Slot(ItemText(record, 0), 1000, 750, 10000, 2100, 38, 24));
  slots.push_back(Slot(PostalLine(record, 4), 500, 2100 + shift, 10000, 2500 + shift, 24, 12));
  slots.push_back(Slot(address, 800, 2500 + shift, 10000, 3500 + shift, 24, 12, 1, 2));
  slots.push_back(home ? Slot(JoinedPhones(record, false), 500, 3600, 10000, 4000, 24, 12)
                       : Slot(PhoneLine(record, false, "TEL:", 0), 500, 3500, 10000, 4000, 24, 12));
  slots.push_back(Slot(PhoneLine(record, false, "FAX:", 3), 500, 3900 + shift, 10000, 4400 + shift, 24, 12));
  slots.push_back(Slot(PhoneLine(record, false, "E-MAIL:", 5), 500, 4300 + shift, 10000, 4800 + shift, 24, 12));
  slots.push_back(Slot(PhoneLine(record, false, "URL:", 7), 500, 4700 + shift, 10000, 5200 + shift, 24, 12));
  return slots;
}
