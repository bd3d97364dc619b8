#include "address/search/search_items.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr int kTextLimit = 255;

constexpr std::array<const char*, 9> kListItems = {"区分", "血液型", "役職", "敬称", "宛先",
                                                    "分類１", "分類２", "分類３", "マーク"};
constexpr std::array<const char*, 10> kJapaneseInputItems = {
    "全て", "氏名(社名・店名)", "ﾌﾘｶﾞﾅ", "住所", "会社名", "ｶﾅ会社名", "旧姓", "会社住所", "所属", "備考"};
constexpr std::array<const char*, 4> kDivisionNames = {"個人", "会社", "ｸﾞﾙｰﾌﾟ", "社名・店名"};

template <size_t N>
bool Among(const std::array<const char*, N>& labels, const std::string& label) {
  return std::any_of(labels.begin(), labels.end(), [&](const char* l) { return label == l; });
}

void FillDivisions(CComboBox& combo) {
  for (const char* name : kDivisionNames) combo.AddString(name);
  // The combinations in the order person, company, group, shop.
  static constexpr std::array<std::array<int, 4>, 11> kCombinations = {{
      {0, 1, -1, -1}, {0, 2, -1, -1}, {1, 2, -1, -1}, {0, 1, 2, -1}, {0, 3, -1, -1}, {1, 3, -1, -1},
      {0, 1, 3, -1}, {2, 3, -1, -1}, {0, 2, 3, -1}, {1, 2, 3, -1}, {0, 1, 2, 3},
  }};
  for (const auto& combination : kCombinations) {
    std::string line;
    for (int part : combination) {
      if (part < 0) break;
      if (!line.empty()) line += "+";
      line += kDivisionNames[size_t(part)];
    }
    combo.AddString(line.c_str());
  }
}

}  // namespace

void FillSearchItems(CComboBox& combo, bool withAll) {
  combo.ResetContent();
  if (withAll) combo.AddString("全て");
  for (const char* label : {"区分", "氏名(社名・店名)", "ﾌﾘｶﾞﾅ", "郵便番号", "住所"}) combo.AddString(label);
  std::vector<std::string> phones;
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    LockedBlock<const TelTypeItem> types = TelTypeTable(*prefs);
    for (const TelTypeItem& type : types)
      if (type.key != 0) phones.push_back(FieldText(type.name, sizeof type.name));
  }
  for (const std::string& phone : phones) combo.AddString(phone.c_str());
  for (const char* label : {"生年月日", "血液型", "会社名", "ｶﾅ会社名", "所属", "役職", "内線", "会社郵便番号", "会社住所"})
    combo.AddString(label);
  for (const std::string& phone : phones) combo.AddString(("会社" + phone).c_str());
  for (const char* label : {"分類１", "分類２", "分類３", "宛先", "敬称", "旧姓", "備考", "マーク"}) combo.AddString(label);
  combo.SetCurSel(0);
}

bool IsListItem(const std::string& item) { return Among(kListItems, item); }

void FillItemValues(CComboBox& combo, const std::string& item) {
  combo.ResetContent();
  const DataPrefs* prefs = CurrentDataPrefs();
  if (item == "区分") {
    FillDivisions(combo);
  } else if (item == "血液型") {
    for (const char* type : {"A型", "B型", "O型", "AB型"}) combo.AddString(type);
  } else if (item == "分類１" || item == "分類２" || item == "分類３") {
    if (prefs == nullptr) return;
    LockedBlock<const ClassNameRecord> classes = ClassNameTable(*prefs);
    for (const ClassNameRecord& entry : classes)
      if (entry.id != 0) combo.AddString(FieldText(entry.name, sizeof entry.name).c_str());
  } else if (item == "役職") {
    if (prefs == nullptr) return;
    LockedBlock<const JobTitleEntry> titles(prefs->jobTitles, prefs->jobTitleCount);
    for (const JobTitleEntry& title : titles) combo.AddString(FieldText(title.name, sizeof title.name).c_str());
  } else if (item == "敬称") {
    for (const char* honorific : kSearchHonorifics) combo.AddString(honorific);
  } else if (item == "宛先") {
    for (const char* to : {"自宅", "勤務先"}) combo.AddString(to);
  } else if (item == "マーク") {
    for (const char* mark : {"あり", "なし"}) combo.AddString(mark);
  }
}

bool TakesJapaneseInput(const std::string& item) { return Among(kJapaneseInputItems, item); }

bool IsGroupKindChoice(const std::string& item, const std::string& value) {
  return strcasecmp(item.c_str(), "区分") == 0 && value.find("ｸﾞﾙｰﾌﾟ") != std::string::npos;
}

std::string ComboText(const CComboBox& combo) {
  int line = combo.GetCurSel();
  if (line < 0) return {};
  int length = combo.GetLBTextLen(line);
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  combo.GetLBText(line, text.data());
  text.resize(std::strlen(text.c_str()));
  return text;
}

int LineBeginningWith(const CComboBox& combo, const char* text) {
  size_t length = std::strlen(text);
  for (int line = 0; line < combo.GetCount(); ++line) {
    char buffer[kTextLimit + 1] = {};
    if (combo.GetLBTextLen(line) > kTextLimit) continue;
    combo.GetLBText(line, buffer);
    if (strncasecmp(buffer, text, length) == 0) return line;
  }
  return -1;
}

void CopyText(char* to, size_t size, const std::string& text) {
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(to, text.data(), n);
  to[n] = '\0';
}

std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

HGLOBAL CopyGroupKeys(HGLOBAL source, int16_t count, int16_t* copiedCount) {
  *copiedCount = -1;
  if (source == 0 || count <= 0) return 0;
  SIZE_T size = GlobalSize(source);
  if (size < SIZE_T(count) * sizeof(int32_t)) return 0;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (copy == 0) return 0;
  bool copied = false;
  {
    LockedBlock<const char> from(source);
    LockedBlock<char> to(copy);
    if (from.data() != nullptr && to.data() != nullptr) {
      std::memcpy(to.data(), from.data(), size);
      copied = true;
    }
  }
  if (!copied) {
    GlobalFree(copy);
    return 0;
  }
  *copiedCount = count;
  return copy;
}

bool IsJointListItem(const std::string& item) { return item == "続柄" || item == "敬称" || item == "印刷有無"; }

void FillLines(CComboBox& combo, const char* const* lines, size_t count) {
  combo.ResetContent();
  for (size_t i = 0; i < count; ++i) combo.AddString(lines[i]);
}
