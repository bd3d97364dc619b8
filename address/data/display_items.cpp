/*
 * Turns item numbers into names, input limits and the text of an address record. The lookups try
 * fixed tables first, then the joint-name numbers, then the phone ranges, so a number found early
 * does not reach the later rules. FormatItemText copies plain fields straight from the record and
 * hands the others to a formatter; joint names are a record of their own, searched for again at
 * each request. Classifications, groups, phone types and the display mode come from the current
 * preferences, and without these such texts are missing.
 */
#include "address/data/display_items.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "address/data/era_dates.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/user_id_file.h"
#include "platform/base/locked_block.h"
#include "util/memo/memo_record.h"
#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

struct NamedItem {
  int id;
  const char* name;
  int maxLength;
};

// Items with a fixed name; the phone items take the names of their types.
constexpr NamedItem kItems[] = {
    {0, "氏名", 31},        {1, "ﾌﾘｶﾞﾅ", 39},        {2, "分類", 10},         {3, "〒(5桁)", 1},
    {4, "郵便番号", 19},    {5, "", 1},              {6, "住所", 191},        {27, "会社名", 79},
    {28, "会社ｶﾅ", 39},     {29, "会社〒(5桁)", 1},  {30, "会社郵便番号", 19}, {31, "会社〒ﾀｲﾌﾟ", 1},
    {32, "会社住所", 191},  {53, "内線番号", 9},     {54, "所属", 79},        {55, "役職", 63},
    {56, "生年月日", 17},   {57, "血液型", 1},       {58, "備考", 511},       {59, "宛先", 1},
    {60, "敬称", 7},        {61, "ご一同様", 1},     {77, "マーク", 1},       {78, "", 1},
    {79, "", 1},            {99, "ｸﾞﾙｰﾌﾟ", 1},       {1001, "ｼｰｸﾚｯﾄ", 1},     {1011, "姓", 1},
    {1012, "名", 1},        {1021, "国/地域", 30},   {1022, "州", 30},        {1023, "市", 40},
    {1024, "番地", 88},     {1031, "会社国/地域", 30}, {1032, "会社州", 30},  {1033, "会社市", 40},
    {1034, "会社番地", 88}, {1041, "分類1", 10},     {1042, "分類2", 10},     {1043, "分類3", 10},
    {1044, "旧姓", 19},
};

// Items whose text is one field of the record as it stands.
struct FieldItem {
  int id;
  size_t offset;
  size_t width;
};
// Width and offset come from the member itself, so a changed record layout carries over to the
// table; declval gives the member's type without an object.
#define FIELD(id, member) {id, offsetof(AddressRecord, member), sizeof(std::declval<AddressRecord>().member)}
// A part of a foreign-form field.
#define PART(id, field, Parts, member) \
  {id, offsetof(AddressRecord, field) + offsetof(Parts, member), sizeof(std::declval<Parts>().member)}
// FormatItemText searches this table before it looks at the record's form. The part items
// therefore copy their bytes whether or not the record has the foreign form.
constexpr FieldItem kFieldItems[] = {
    FIELD(4, postalCode),        FIELD(27, companyName),   FIELD(30, companyPostalCode),
    FIELD(53, extension),        FIELD(54, department),    FIELD(55, title),
    FIELD(58, notes),            FIELD(60, honorific),     FIELD(1044, maidenName),
    PART(1011, name, ForeignName, family),             PART(1012, name, ForeignName, given),
    PART(1021, address, ForeignAddress, country),       PART(1022, address, ForeignAddress, state),
    PART(1023, address, ForeignAddress, city),          PART(1024, address, ForeignAddress, street),
    PART(1031, companyAddress, ForeignAddress, country), PART(1032, companyAddress, ForeignAddress, state),
    PART(1033, companyAddress, ForeignAddress, city),   PART(1034, companyAddress, ForeignAddress, street),
};
#undef FIELD
#undef PART

// Indexed by the field number JointNameItemField gives, 0 to 4; the limits below follow the same
// order and must be kept in step.
const char* const kJointFieldNames[] = {"名前", "生年月日", "敬称", "続柄", "印刷有無"};
constexpr int kJointFieldLimits[] = {31, 17, 7, 15, 1};
constexpr const char* kBloodTypes[] = {"?", "A型", "B型", "O型", "AB型"};

const NamedItem* FindItem(int id) {
  for (const NamedItem& item : kItems)
    if (item.id == id) return &item;
  return nullptr;
}

DataPrefs* Prefs() { return CurrentDataPrefs(); }

// The name of classification `id`, false when it is 0 or not in the table.
bool ClassName(int32_t id, char* text) {
  // On false the text is not written, so callers must have emptied it.
  DataPrefs* prefs = Prefs();
  if (id == 0 || prefs == nullptr) return false;
  auto classes = ClassNameTable(*prefs);
  for (const ClassNameRecord& entry : classes) {
    if (static_cast<int32_t>(entry.id) != id) continue;
    CopyField(text, kItemTextSize, entry.name);
    return true;
  }
  return false;
}

bool IsMultiLineDisplay() {
  DataPrefs* prefs = Prefs();
  return prefs != nullptr && prefs->addressEditMode != 0;
}

// The seconds are shown in local time. tm counts years from 1900 and months from 0, so tm_year 124
// with tm_mon 0 prints as 2024年1月.
void FormatUpdateTime(int32_t seconds, char* text) {
  time_t moment = seconds;
  tm local{};
  localtime_r(&moment, &local);
  std::snprintf(text, kItemTextSize, "%d年%d月%d日 %d時%d分%d秒", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// The name of a foreign-form person, company or group: given name, blank, family name.
void JoinedForeignName(const AddressRecord& record, char* text) {
  char family[16], given[16];
  const ForeignName name = ForeignNameOf(record);
  CopyField(family, sizeof family, name.family);
  CopyField(given, sizeof given, name.given);
  // The blank is written only between two non-empty parts, so a lone given or family name gets no
  // stray blank.
  std::snprintf(text, kItemTextSize, "%s%s%s", given, given[0] != '\0' && family[0] != '\0' ? " " : "", family);
}

}  // namespace

// The two fixed ranges accept 20 indexes whatever the table holds, while the "of type" ranges end
// at the number of types. Item 35 is work type 2; item 102 is home type 2 only when there are at
// least 3 types. With -1 the home flag is left unwritten, so the index must be tested first.
int PhoneTypeIndex(int id, bool* home) {
  DataPrefs* prefs = Prefs();
  int count = prefs != nullptr ? prefs->telTypeCount : 0;
  if (id >= kHomePhoneByIndex && id < kHomePhoneByIndex + kPhoneTypesByIndex) {
    *home = true;
    return id - kHomePhoneByIndex;
  }
  if (id >= kWorkPhoneByIndex && id < kWorkPhoneByIndex + kPhoneTypesByIndex) {
    *home = false;
    return id - kWorkPhoneByIndex;
  }
  if (id >= kHomePhoneOfType && id < kHomePhoneOfType + count) {
    *home = true;
    return id - kHomePhoneOfType;
  }
  if (id >= kWorkPhoneOfType && id < kWorkPhoneOfType + count) {
    *home = false;
    return id - kWorkPhoneOfType;
  }
  return -1;
}

// Returns a copy, so the caller holds no lock on the table. An index outside the table gives the
// zeroed item, whose key 0 callers take as "no type".
TelTypeItem PhoneTypeAt(int index) {
  TelTypeItem item{};
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr || index < 0) return item;
  auto types = TelTypeTable(*prefs);
  if (static_cast<size_t>(index) < types.size()) item = types[index];
  // GetItemName passes this name on without its width, so it must end within the array even if the
  // stored one fills it.
  item.name[sizeof item.name - 1] = '\0';
  return item;
}

// Slots 1 to 3 can be named by two sets of numbers, the compact 62-76 and the wider 2001-2055.
// When the result is false, slot and field are not written.
bool JointNameItemField(int id, int* slot, int* field) {
  if (id == 61) {
    *slot = 0;
    *field = 0;
    return true;
  }
  int first;
  // Five numbers per slot without gaps: 68 gives slot (68 - 62) / 5 + 1 = 2, whose first number is
  // 67, so field 1.
  if (id >= 62 && id <= 76) {
    *slot = (id - 62) / 5 + 1;
    first = 62 + (*slot - 1) * 5;
  } else if (id >= 2001 && id <= 2055 && (id - 2001) % 10 < 5) {
    *slot = (id - 2001) / 10 + 1;
    // Slots start ten numbers apart but use only the first five: 2013 gives slot 2, first number
    // 2011, field 2, while 2006 to 2010 are no items.
    first = 2001 + (*slot - 1) * 10;
  } else {
    return false;
  }
  *field = id - first;
  return true;
}

void GetItemName(int id, char* name, size_t size) {
  // With no room even for the terminator nothing may be written.
  if (size == 0) return;
  name[0] = '\0';
  if (const NamedItem* item = FindItem(id)) {
    CopyTextCut(name, item->name, size);
    return;
  }
  int slot, field;
  // Item 61 is in the fixed table and has already returned, so the slot printed here is 1 to 6.
  if (JointNameItemField(id, &slot, &field)) {
    std::snprintf(name, size, "連名%d%s", slot, kJointFieldNames[field]);
    return;
  }
  bool home;
  int index = PhoneTypeIndex(id, &home);
  if (index >= 0) CopyTextCut(name, PhoneTypeAt(index).name, size);
}

int32_t GetItemMaxLength(int id) {
  if (const NamedItem* item = FindItem(id)) return item->maxLength;
  int slot, field;
  if (JointNameItemField(id, &slot, &field)) return slot == 0 ? 1 : kJointFieldLimits[field];
  bool home;
  // One byte of the phone field is kept for its terminator.
  return PhoneTypeIndex(id, &home) >= 0 ? kPhoneWidth - 1 : 1;
}

bool IsMultiLineItem(int id) { return id == 6 || id == 32 || id == 54 || id == 58; }

// The index leads to the type's key, and slots are matched by that key, not by the index. The
// numbers are gathered in a local buffer so that the caller's text stays as it was until a match
// is certain.
int32_t FormatPhonesOfType(const AddressRecord& record, int typeIndex, bool home, char* text) {
  TelTypeItem type = PhoneTypeAt(typeIndex);
  // Key 0 must stop here, or it would match slots whose stored type is 0.
  if (type.key == 0) return 0;
  const auto& phones = home ? record.phones : record.workPhones;
  const auto& types = home ? record.phoneTypes : record.workPhoneTypes;
  char joined[kItemTextSize] = {};
  bool any = false;
  for (int i = 0; i < kPhoneSlots; ++i) {
    if (static_cast<DWORD>(types[i]) != type.key) continue;
    char number[kPhoneWidth];
    CopyField(number, sizeof number, phones[i]);
    size_t used = std::strlen(joined);
    // A matching slot counts even when its number is empty: "123" followed by an empty slot gives
    // "123|".
    std::snprintf(joined + used, sizeof joined - used, "%s%s", any ? "|" : "", number);
    any = true;
  }
  if (!any) return 0;
  // The whole buffer is copied, not just the text, so the destination needs all kItemTextSize
  // bytes.
  std::memcpy(text, joined, sizeof joined);
  return 1;
}

// Name and index are written only on a match; key 0 is refused because it stands for no type.
int32_t FindPhoneTypeName(DWORD typeId, char* name, int16_t* index) {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr || typeId == 0) return 0;
  auto types = TelTypeTable(*prefs);
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i].key != typeId) continue;
    CopyField(name, sizeof types[i].name, types[i].name);
    *index = static_cast<int16_t>(i);
    return 1;
  }
  return 0;
}

void JoinForeignAddress(char* out, size_t size, const char (&address)[192], int mode) {
  if (mode != kForeignForm) {
    CopyField(out, size, address);
    return;
  }
  const ForeignAddress parts = ForeignAddressOf(address);
  char pieces[4][89];
  CopyField(pieces[0], sizeof pieces[0], parts.street);
  CopyField(pieces[1], sizeof pieces[1], parts.city);
  CopyField(pieces[2], sizeof pieces[2], parts.state);
  CopyField(pieces[3], sizeof pieces[3], parts.country);
  // The input limits of the four parts, 88, 40, 30 and 30 bytes, come to 191 with three commas,
  // which this buffer holds with the terminator.
  char joined[200] = {};
  bool everySeparator = IsMultiLineDisplay();
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    // Street "A" and country "US" with nothing between give "A,,,US" in the multi-line display and
    // "A,US" otherwise.
    if (!everySeparator && pieces[i][0] == '\0') continue;
    // The test of any keeps a comma from leading the text when the street is empty and empty parts
    // are left out.
    if (i > 0 && (everySeparator || any)) std::strcat(joined, ",");
    std::strcat(joined, pieces[i]);
    any = true;
  }
  // Four empty parts in the multi-line display leave just the separators, which must not pass for
  // an address.
  if (std::strcmp(joined, ",,,") == 0) joined[0] = '\0';
  CopyTextCut(out, joined, size);
}

void ConvertLineBreaks(int id, int mode, char* text) {
  if (!IsMultiLineItem(id)) return;
  bool multiLine = IsMultiLineDisplay();
  // Steps by whole characters, because the second byte of a CP932 character can equal a backslash:
  // 表 is 0x95 0x5C, and a following "n" must not turn its half into a line break.
  for (size_t i = 0; text[i] != '\0'; i += CharLengthAt(text + i)) {
    // A pair needs two bytes. Stopping here also keeps a lead byte at the very end from carrying
    // the step past the terminator.
    if (text[i + 1] == '\0') break;
    if (!multiLine) {
      if (text[i] == '\r' && text[i + 1] == '\n') text[i] = text[i + 1] = ' ';
    } else if (mode == 0 && text[i] == '\\' && text[i + 1] == 'n') {
      text[i] = '\r';
      text[i + 1] = '\n';
      ++i;
    } else if (mode == 1 && text[i] == '\r' && text[i + 1] == '\n') {
      text[i] = '\\';
      text[i + 1] = 'n';
      ++i;
    }
  }
}

void GetGroupNameOfRecord(const AddressRecord& record, char* out) {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr || !IsGroupDivision(record.division)) return;
  auto groups = GroupTable(*prefs);
  if (const DivisionInf* group = FindListedGroup(groups, record.division, true))
    CopyField(out, sizeof group->name, group->name);
}

// The search goes by the address's key, so an address not yet stored, with key word 1 still 0, has
// nothing to find. The found block belongs to this function and is freed before it returns.
int32_t ReadJointNames(const AddressRecord& address, JointNameRecord* record) {
  if (address.key.word[1] == 0) return 0;
#pragma pack(push, 1)
  // Packed so that the selector follows the key's bytes directly; the find receives the structure
  // as raw memory.
  struct {
    RecKey address;
    int16_t selector;
  } find{address.key, kJointNamesType};
#pragma pack(pop)
  int16_t count = 0;
  HGLOBAL block = FindDBRecord(kJointNamesType, ADRS_FND, &find, &count, 0, 0, 0);
  if (block == 0) return 0;
  // Stays -1 only when the block cannot be locked; a readable block sets 1 or 0.
  int32_t result = -1;
  {
    LockedBlock<const char> bytes(block);
    // The find answers by the address's key; the record must name that address too.
    if (bytes.data() != nullptr)
      result = ReadJointNameRecord(bytes.data(), bytes.size(), record) == JointNameRead::kWhole &&
                       SameKey(record->head.addressKey, address.key)
                   ? 1
                   : 0;
  }
  // The inner scope has ended, so the lock is released before the block is freed.
  GlobalFree(block);
  return result;
}

// Text is emptied first, so a result of 0 leaves an empty string. Without joint names slot 0 still
// has an answer, "無", while slots 1 to 6 have none.
int32_t FormatJointNameText(const JointNameRecord* names, int slot, int field, char* text) {
  text[0] = '\0';
  if (slot == 0) {
    std::strcpy(text, names != nullptr && names->head.printAll != 0 ? "有" : "無");
    return 1;
  }
  // Slots beyond the count are not read, whatever their bytes hold.
  if (names == nullptr || slot > names->head.count) return 0;
  const JointNameSlot& name = names->slots[slot - 1];
  switch (field) {
    case 0:
      CopyField(text, kItemTextSize, name.name);
      return 1;
    case 1:
      // Year 0 marks a birthday that was not entered.
      if (name.birthday.year == 0) return 0;
      FormatBirthday(name.birthday, text, kItemTextSize);
      return 1;
    case 2:
      CopyField(text, kItemTextSize, name.honorific);
      return 1;
    case 3:
      CopyField(text, kItemTextSize, name.relation);
      return 1;
    default:
      std::strcpy(text, name.printFlag == 1 ? "有" : "無");
      return 1;
  }
}

// The block is zeroed before anything can fail. With 2 joint names and n = 3 the head is filled,
// the slot stays zero and the result is 0; callers can thus still use the head's count.
int32_t ReadJointNameSlot(const AddressRecord& address, int n, JointNameSlotBlock* block) {
  std::memset(block, 0, sizeof *block);
  JointNameRecord record;
  int32_t read = ReadJointNames(address, &record);
  if (read != 1) return read;
  block->head = record.head;
  if (n < 1 || n > record.head.count) return 0;
  block->slot = record.slots[n - 1];
  return n;
}

namespace {

// The tables lie in the packed preferences, where their arrays need not be aligned: each entry
// is copied out before use.
int FindItemIn(const void* counts, const void* blocks, int slot, uint16_t item) {
  if (slot < 0 || slot > 3) return -1;
  uint16_t count;
  HGLOBAL block;
  // Count and handle of a slot stand at the same index in two parallel arrays, reached here by
  // byte offsets.
  std::memcpy(&count, static_cast<const char*>(counts) + slot * sizeof count, sizeof count);
  std::memcpy(&block, static_cast<const char*>(blocks) + slot * sizeof block, sizeof block);
  LockedBlock<const uint16_t> items(block, count);
  // The result is the item number itself, not its position. Item 0 is a valid find, so callers
  // must compare with -1 and not test for zero.
  for (uint16_t entry : items)
    if (entry == item) return item;
  return -1;
}

}  // namespace

int FindDetailItemOfKind(int slot, uint16_t item) {
  DataPrefs* prefs = Prefs();
  return prefs == nullptr ? -1 : FindItemIn(prefs->firstItemCounts, prefs->firstItems, slot, item);
}

int FindInputItemOfKind(int kind, uint16_t item) {
  DataPrefs* prefs = Prefs();
  return prefs == nullptr ? -1 : FindItemIn(prefs->secondItemCounts, prefs->secondItems, kind, item);
}

// Plain fields come first, then items with a rule of their own, then joint names and phones. A
// result of 1 may come with an empty text; 0 means the item does not apply to this record.
int32_t FormatItemText(const AddressRecord& record, int id, char* text) {
  text[0] = '\0';
  for (const FieldItem& item : kFieldItems) {
    if (item.id != id) continue;
    CopyField(text, kItemTextSize, reinterpret_cast<const char*>(&record) + item.offset, item.width);
    return 1;
  }
  bool foreign = IsForeignForm(record);
  switch (id) {
    case 0:
      // A shop keeps its name in one piece even in the foreign form, so it is not split into given
      // and family name.
      if (foreign && record.division != kShopDivision)
        JoinedForeignName(record, text);
      else
        CopyField(text, kItemTextSize, record.name);
      return 1;
    case 1:
      // The foreign form has no reading; the item is reported as missing instead of copying the
      // field's bytes.
      if (foreign) return 0;
      CopyField(text, kItemTextSize, record.reading);
      return 1;
    // Both numbers show the first classification.
    case 2:
    case 1041:
      return ClassName(record.classes[0], text) ? 1 : 0;
    case 1042:
      return ClassName(record.classes[1], text) ? 1 : 0;
    case 1043:
      return ClassName(record.classes[2], text) ? 1 : 0;
    case 6:
      JoinForeignAddress(text, kItemTextSize, record.address, foreign ? kForeignForm : kJapaneseForm);
      return 1;
    case 28:
      if (foreign) return 0;
      CopyField(text, kItemTextSize, record.companyReading);
      return 1;
    case 32:
      JoinForeignAddress(text, kItemTextSize, record.companyAddress, foreign ? kForeignForm : kJapaneseForm);
      return 1;
    case kBirthdayItem:
      if (record.birthday.year == 0) return 0;
      FormatBirthday(record.birthday, text, kItemTextSize);
      return 1;
    case 57:
      // A stored value outside 0 to 4 is shown as "?" and never indexes past the table.
      std::strcpy(text, kBloodTypes[record.bloodType >= 0 && record.bloodType <= 4 ? record.bloodType : 0]);
      return 1;
    case 59:
      std::strcpy(text, record.addressee == 1 ? "勤務先" : "自宅");
      return 1;
    case 77:
      std::strcpy(text, record.mark == 1 ? "あり" : "なし");
      return 1;
    case 78: {
      // The call's result is not looked at: unless it fills the zeroed buffer, the item is an
      // empty text and still returns 1.
      char user[64] = {};
      GetLoginUserName(static_cast<int>(record.division), static_cast<DWORD>(record.updateUser), user);
      CopyField(text, kItemTextSize, user);
      return 1;
    }
    case 79:
      if (record.updateTime == 0) return 0;
      FormatUpdateTime(record.updateTime, text);
      return 1;
    case kGroupItem:
      // For a record without a listed group nothing is written, and the text emptied at the start
      // is the answer.
      GetGroupNameOfRecord(record, text);
      return 1;
    case 1001:
      std::strcpy(text, record.secret == 1 ? "有" : "無");
      return 1;
    default:
      break;
  }
  int slot, field;
  if (JointNameItemField(id, &slot, &field)) {
    JointNameRecord names;
    // Missing and unreadable joint names both become null here, so item 61 then shows "無" and the
    // slot items return 0.
    return FormatJointNameText(ReadJointNames(record, &names) == 1 ? &names : nullptr, slot, field, text);
  }
  bool home;
  int index = PhoneTypeIndex(id, &home);
  // The home flag is set only for a valid index, so it is used only on that side of the test.
  return index >= 0 ? FormatPhonesOfType(record, index, home, text) : 0;
}
