/*
 * Decides which items of an address are listed and breaks their texts into rows. A single static
 * table is filled from constants on first use and then rewritten by each BuildDetailRows:
 * UpdateItemPresence settles whether an entry is shown, FormatItemText gives its text, and Split
 * cuts phones and multi-line items into rows. Item numbers and names of the phone entries change
 * with the record, so the table describes the last address built, and whoever reads it through
 * DetailItemTable sees that state.
 */
#include "address/detail/detail_rows.h"

#include <cstdio>
#include <cstring>

#include "address/data/display_items.h"
#include "util/records/prefs_tables.h"

// The data library's test whether a division is a group of a server; its header's division
// numbers clash with the address record's own names for them.
VRN_API int IsServerDivision(int division);

namespace {

struct InitialItem {
  const char* name;
  int16_t item;
  int multiLine;
};

// The order here is the order of the rows. Entries 6 to 13 and 21 to 28 are the home and work
// phone blocks, found by position, so inserting an entry before them means moving the two
// constants below as well.
constexpr InitialItem kInitialItems[kDetailItemCount] = {
    {"氏名(社名･店名)", 0, 0}, {"ﾌﾘｶﾞﾅ", 1, 0}, {"ｸﾞﾙｰﾌﾟ名", 99, 0}, {"ｼｰｸﾚｯﾄ", 1001, 0},
    {"郵便番号", 4, 0}, {"住所", 6, 1}, {"TEL1", 7, 0}, {"TEL2", 8, 0}, {"TEL3", 9, 0}, {"TEL4", 10, 0},
    {"TEL5", 11, 0}, {"TEL6", 12, 0}, {"TEL7", 13, 0}, {"TEL8", 14, 0}, {"会社名", 27, 0}, {"会社ｶﾅ", 28, 0},
    {"所属", 54, 1}, {"役職", 55, 0}, {"内線番号", 53, 0}, {"会社郵便番号", 30, 0}, {"会社住所", 32, 1},
    {"会社TEL1", 33, 0}, {"会社TEL2", 34, 0}, {"会社TEL3", 35, 0}, {"会社TEL4", 36, 0}, {"会社TEL5", 37, 0},
    {"会社TEL6", 38, 0}, {"会社TEL7", 39, 0}, {"会社TEL8", 40, 0}, {"生年月日", 56, 0}, {"血液型", 57, 0},
    {"連名1名前", 2001, 0}, {"連名1生年月日", 2002, 0}, {"連名1続柄", 2004, 0},
    {"連名2名前", 2011, 0}, {"連名2生年月日", 2012, 0}, {"連名2続柄", 2014, 0},
    {"連名3名前", 2021, 0}, {"連名3生年月日", 2022, 0}, {"連名3続柄", 2024, 0},
    {"連名4名前", 2031, 0}, {"連名4生年月日", 2032, 0}, {"連名4続柄", 2034, 0},
    {"連名5名前", 2041, 0}, {"連名5生年月日", 2042, 0}, {"連名5続柄", 2044, 0},
    {"連名6名前", 2051, 0}, {"連名6生年月日", 2052, 0}, {"連名6続柄", 2054, 0},
    {"分類１", 1041, 0}, {"分類２", 1042, 0}, {"分類３", 1043, 0}, {"宛先", 59, 0}, {"敬称", 60, 0},
    {"旧姓", 1044, 0}, {"備考", 58, 1}, {"最終更新者", 78, 0}, {"最終更新日時", 79, 0},
};

constexpr int kFirstHomePhoneEntry = 6;
constexpr int kFirstWorkPhoneEntry = 21;

// The second static's initializer fills the table once, at the first call. Static storage starts
// as zeros, so copying one byte less than the name's size leaves it terminated.
DetailItem* Table() {
  static DetailItem table[kDetailItemCount];
  static bool filled = [] {
    for (int i = 0; i < kDetailItemCount; ++i) {
      DetailItem& entry = table[i];
      std::strncpy(entry.name, kInitialItems[i].name, sizeof entry.name - 1);
      entry.item = kInitialItems[i].item;
      entry.multiLine = kInitialItems[i].multiLine;
      entry.rowCount = 1;
      entry.shown = 1;
    }
    return true;
  }();
  (void)filled;
  return table;
}

// Without preferences the count is 0, which leaves the ranges from 100 and from 200 in IsPhoneItem
// empty.
int PhoneTypeCount() {
  const DataPrefs* prefs = CurrentDataPrefs();
  return prefs != nullptr ? prefs->telTypeCount : 0;
}

// Numbers 7 to 26 and 33 to 52 are the fixed phone items; those from 100 and 200 are what
// BuildPhoneItems assigns by telephone type. With 5 types, 104 is a phone item and 105 is not.
bool IsPhoneItem(int item) {
  int types = PhoneTypeCount();
  return (item >= 7 && item <= 26) || (item >= 33 && item <= 52) || (item >= 100 && item < 100 + types) ||
         (item >= 200 && item < 200 + types);
}

// The eight entries from `first` become the phone slots of the record: one entry per telephone
// type in slot order, named after it.
void BuildPhoneItems(const AddressRecord& record, int first, int kind, int base) {
  DetailItem* table = Table();
  bool any = false;
  // One configured item among the twenty from the base is enough to list the whole block.
  for (int item = base; item < base + 20 && !any; ++item) any = FindDetailItemOfKind(kind, uint16_t(item)) >= 0;
  // Every slot is hidden first, so nothing of the previous record survives, and the repeat test
  // below sees just the entries this record has shown.
  for (int s = 0; s < kPhoneSlots; ++s) {
    table[first + s].shown = 0;
    table[first + s].name[0] = '\0';
  }
  if (!any) return;
  bool home = base == 7;
  const int32_t* types = home ? record.phoneTypes : record.workPhoneTypes;
  for (int s = 0; s < kPhoneSlots; ++s) {
    if (types[s] == 0) continue;
    char typeName[16] = {};
    int16_t position = 0;
    if (FindPhoneTypeName(DWORD(types[s]), typeName, &position) == 0) continue;
    DetailItem& entry = table[first + s];
    // A type at position 3 becomes item 103 on the home side and 203 on the work side.
    entry.item = int16_t((home ? 100 : 200) + position);
    bool repeated = false;
    for (int earlier = first; earlier < first + s; ++earlier)
      repeated = repeated || (table[earlier].shown && table[earlier].item == entry.item);
    // A second slot of the same type stays hidden: the type has one entry, whose text is later
    // split at '|' into a row per phone.
    if (repeated) continue;
    entry.shown = 1;
    std::snprintf(entry.name, sizeof entry.name, "%s%s", home ? "" : "会社", typeName);
  }
}

void UpdateItemPresence(const AddressRecord& record, int i, int kind, bool* homeBuilt, bool* workBuilt) {
  DetailItem& entry = Table()[i];
  int item = entry.item;
  // Phone entries are recognised by index, since their item numbers are rewritten. The first one
  // visited builds all of its block, and the flag keeps the later ones from building it again.
  if (i >= kFirstHomePhoneEntry && i < kFirstHomePhoneEntry + kPhoneSlots) {
    if (!*homeBuilt) BuildPhoneItems(record, kFirstHomePhoneEntry, kind, 7);
    *homeBuilt = true;
    return;
  }
  if (i >= kFirstWorkPhoneEntry && i < kFirstWorkPhoneEntry + kPhoneSlots) {
    if (!*workBuilt) BuildPhoneItems(record, kFirstWorkPhoneEntry, kind, 33);
    *workBuilt = true;
    return;
  }
  if (item == 1 || item == 28) {
    // A foreign-form record has no readings: they are not listed for it.
    entry.shown = IsForeignForm(record) ? 0 : FindDetailItemOfKind(kind, uint16_t(item)) >= 0;
    return;
  }
  if (item == 78) {
    entry.shown = IsServerDivision(int(record.division)) != 0;
    return;
  }
  // Listed whatever the configuration of the kind says.
  if (item == 79) {
    entry.shown = 1;
    return;
  }
  entry.shown = FindDetailItemOfKind(kind, uint16_t(item)) >= 0;
}

// The parts of a text split at a separator; CR LF lines drop their line feeds.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else if (!(separator == '\r' && c == '\n')) {
      part += c;
    }
  }
  // The last part is added even when empty, so an empty text gives one part and "a|" gives "a" and
  // "". An item therefore has at least one row.
  parts.push_back(part);
  return parts;
}

}  // namespace

const DetailItem* DetailItemTable() { return Table(); }

// Phone entries answer 0 although they may take several rows, as their multiLine stays 0.
int IsDetailMultiLineItem(int16_t item) {
  for (int i = 0; i < kDetailItemCount; ++i)
    if (Table()[i].item == item) return Table()[i].multiLine;
  return 0;
}

int DetailKindOf(const AddressRecord& record, int form) {
  // Form 1 gives kind 0 and form 2 gives kind 1, whatever the record is; other values fall through
  // to the division.
  if (form == 1 || form == 2) return form - 1;
  switch (record.division) {
    case kShopDivision: return 3;
    case kPersonDivision: return 0;
    case kCompanyDivision: return 1;
    default: return 2;
  }
}

std::vector<DetailRow> BuildDetailRows(const AddressRecord& record, int form) {
  std::vector<DetailRow> rows;
  int kind = DetailKindOf(record, form);
  bool homeBuilt = false;
  bool workBuilt = false;
  DetailItem* table = Table();
  char text[kItemTextSize];
  for (int i = 0; i < kDetailItemCount; ++i) {
    UpdateItemPresence(record, i, kind, &homeBuilt, &workBuilt);
    DetailItem& entry = table[i];
    if (!entry.shown) continue;
    bool formatted = FormatItemText(record, entry.item, text) != 0;
    text[kItemTextSize - 1] = '\0';
    // An item whose text cannot be formatted still gets its row, with an empty value.
    std::vector<std::string> lines{formatted ? std::string(text) : std::string()};
    if (formatted && IsPhoneItem(entry.item)) {
      lines = Split(text, '|');
    } else if (formatted && entry.multiLine) {
      lines = Split(text, '\r');
    }
    // With 5 rows so far and 3 lines, the item gets firstRow 5 and rowCount 3, and the next shown
    // one starts at 8. Hidden entries are skipped before this and keep older values.
    entry.firstRow = int(rows.size());
    entry.rowCount = int(lines.size());
    for (size_t m = 0; m < lines.size(); ++m) rows.push_back({i, m == 0 ? std::string(entry.name) : std::string(), lines[m]});
  }
  return rows;
}

std::string DetailRowsText(const std::vector<DetailRow>& rows) {
  std::string text;
  // The 64 extra bytes hold a name of up to 31 bytes, the line end and the terminator beside the
  // longest value, so no row is cut.
  char line[kItemTextSize + 64];
  for (const DetailRow& row : rows) {
    std::snprintf(line, sizeof line, "%-15s%-s\r\n", row.name.c_str(), row.value.c_str());
    text += line;
  }
  return text;
}
