#include "data/settings/data_prefs.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "data/core/file_error.h"
#include "data/settings/app_prefs.h"
#include "data/settings/column_layout_defaults.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

constexpr DWORD Rgb(int red, int green, int blue) {
  return static_cast<DWORD>(red) | (static_cast<DWORD>(green) << 8) |
         (static_cast<DWORD>(blue) << 16);
}

constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";

struct BuiltInCategory {
  int id;
  const char* name;
  DWORD colour;
  const char* sound;
};

const BuiltInCategory kScheduleCategories[] = {
    {1, "会議", Rgb(0, 0, 255), "FKAIG1.WAV"},
    {2, "出張", Rgb(0, 255, 0), "FSHUC1.WAV"},
    {3, "ｱﾎﾟ", Rgb(0, 255, 255), "FAPO1.WAV"},
    {4, "電話", Rgb(128, 128, 0), "FTEL1.WAV"},
    {5, "休暇", Rgb(255, 0, 0), "FYASU1.WAV"},
    {6, "研修", Rgb(255, 255, 0), "FKENS1.WAV"},
    {7, "報告書作成", Rgb(128, 0, 0), "FREPO1.WAV"},
    {8, "ﾌﾟﾛｼﾞｪｸﾄ", Rgb(255, 0, 255), "FPRO1.WAV"},
    {9, "ﾐｰﾃｨﾝｸﾞ", Rgb(0, 0, 128), "FMEET1.WAV"},
    {10, "展示会", Rgb(0, 128, 0), "FTENJ1.WAV"},
    {11, "来客", Rgb(128, 0, 128), "FKYAK1.WAV"},
    {12, "ﾌｫﾛｰｱｯﾌﾟ", Rgb(0, 128, 128), "FFORO1.WAV"},
    {13, "ﾄﾗﾌﾞﾙ", Rgb(0, 0, 0), "FTORA1.WAV"},
    {14, "宴会", Rgb(128, 128, 128), "FENKA1.WAV"},
    {16, "誕生日", Rgb(0, 0, 128), ""},
    {15, "その他", Rgb(0, 0, 0), "FTTIM1.WAV"},
    {17, "未分類", Rgb(0, 0, 0), ""},
};

const BuiltInCategory kPeriodCategories[] = {
    {1, "会議", Rgb(0, 0, 255), "FKAIG1.WAV"},
    {2, "出張", Rgb(0, 255, 0), "FSHUC1.WAV"},
    {3, "研修", Rgb(255, 255, 0), "FKENS1.WAV"},
    {4, "休暇", Rgb(255, 0, 0), "FYASU1.WAV"},
    {5, "ﾌﾟﾛｼﾞｪｸﾄ1", Rgb(255, 0, 255), "FPRO1.WAV"},
    {6, "ﾌﾟﾛｼﾞｪｸﾄ2", Rgb(0, 255, 255), "FPRO2.WAV"},
    {7, "ｲﾍﾞﾝﾄ", Rgb(128, 0, 0), "FIBENT1.WAV"},
    {8, "展示会", Rgb(0, 128, 0), "FTENJ1.WAV"},
    {9, "旅行", Rgb(0, 0, 128), "FRYOK1.WAV"},
    {10, "その他", Rgb(0, 0, 0), "FTTIM1.WAV"},
    {16, "未分類", Rgb(0, 0, 0), ""},
    {11, "未使用", Rgb(128, 0, 128), ""},
    {12, "未使用", Rgb(0, 128, 128), ""},
    {13, "未使用", Rgb(192, 192, 192), ""},
    {14, "未使用", Rgb(128, 128, 128), ""},
    {15, "未使用", Rgb(0, 0, 0), ""},
};

std::vector<BuiltInCategory> TodoCategories() {
  std::vector<BuiltInCategory> list(std::begin(kScheduleCategories),
                                    std::begin(kScheduleCategories) + 14);
  list.push_back({15, "その他", Rgb(0, 0, 0), "FTTIM1.WAV"});
  list.push_back({16, "未分類", Rgb(0, 0, 0), ""});
  return list;
}

const char* const kJobTitles[] = {"主任", "係長", "次長",       "課長", "課長代理", "部長",
                                  "常務", "専務", "代表取締役", "社長", "会長"};

struct BuiltInClass {
  int id;
  const char* name;
};
const BuiltInClass kClasses[] = {{1, "取引先"}, {2, "上司"},       {3, "同僚"},
                                 {4, "部下"},   {5, "お得意様"},   {6, "会員"},
                                 {7, "友人"},   {8, "親類・親族"}, {9, "その他"}};

struct BuiltInTelType {
  int id;
  const char* name;
  int kind;
};
const BuiltInTelType kTelTypes[] = {{1, "TEL", 0}, {2, "携帯", 1},  {3, "ﾎﾟｹﾍﾞﾙ", 2},
                                    {4, "FAX", 3}, {5, "NIFTY", 4}, {6, "E-Mail", 5},
                                    {7, "URL", 7}, {8, "その他", 6}};

const char* const kGreetingNames[8] = {"年賀",   "暑中",    "中元",    "歳暮",
                                       "その他", "その他1", "その他2", "その他3"};

std::vector<uint16_t> Range(int first, int last) {
  std::vector<uint16_t> items;
  for (int i = first; i <= last; ++i) items.push_back(static_cast<uint16_t>(i));
  return items;
}

std::vector<uint16_t> Join(std::initializer_list<std::vector<uint16_t>> parts) {
  std::vector<uint16_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<uint16_t>& TableA() {
  static const std::vector<uint16_t> table =
      Join({{0,    1,    4,    6,    7,    8,    9,    10,   11,   12,   13,   14,   27,
             28,   30,   32,   33,   34,   35,   36,   37,   38,   39,   40,   41,   53,
             54,   55,   56,   57,   58,   59,   60,   61,   77,   1001, 1011, 1012, 1021,
             1022, 1023, 1024, 1031, 1032, 1033, 1034, 1041, 1042, 1043, 1044, 1100},
            Range(2001, 2005),
            Range(2011, 2015),
            Range(2021, 2025),
            Range(2031, 2035),
            Range(2041, 2045),
            Range(2051, 2055)});
  return table;
}
const std::vector<uint16_t> kTableB = {0,    1,    4,    6,    7,    8,    9,   10,
                                       11,   12,   13,   14,   56,   57,   58,  1041,
                                       1044, 2001, 2011, 2021, 2031, 2041, 2051};
const std::vector<uint16_t> kTableC = {0,  1,  27, 28, 30, 32, 33, 34, 35,   36,  37,
                                       38, 39, 40, 41, 53, 54, 55, 58, 1041, 1044};
const std::vector<uint16_t> kTableD = {0, 1, 1001, 1041, 1042, 1043, 4,  6, 7,
                                       8, 9, 10,   11,   12,   13,   14, 58};

constexpr int kItemBlockBytes = 164;

// Places of the lists in the stored order.
constexpr int kScheduleCategoryList = 0;
constexpr int kPeriodCategoryList = 1;
constexpr int kTodoCategoryList = 2;
constexpr int kTodoColumnList = 4;
constexpr int kColumnLayoutList = 8;
constexpr int kFirstItemList = 12;
constexpr int kSecondItemList = 16;
constexpr int kJobTitleList = 21;
constexpr int kClassList = 22;
constexpr size_t kItemListLimit[4] = {82, 82, 82, 18};
constexpr uint16_t kLastSecondListItem = 1044;

const uint16_t kFieldOrder[30] = {0,  1,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 58, 1044, 27,
                                  28, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 53, 54, 55,   60};

FontSetting DefaultFont() {
  FontSetting font{};
  SetFixedText(font.faceName, kDefaultFace);
  font.points = 10;
  return font;
}

PrintSettings DefaultPrintSettings() {
  PrintSettings settings{};
  SetFixedText(settings.paper.name, "A4");
  settings.paper.width = 210;
  settings.paper.height = 297;
  for (int32_t& margin : settings.paper.margins) margin = 10;
  for (FontSetting& font : settings.fonts) font = DefaultFont();
  return settings;
}

// List `index` of the record from `entries`; an allocation failure leaves it empty.
template <typename Entry>
void SetList(DataPrefs* prefs, int index, const std::vector<Entry>& entries) {
  HGLOBAL block = NewListBlock(entries.data(), entries.size(), sizeof(Entry));
  SetDataPrefsList(prefs, kDataPrefsLists[index],
                   block != 0 ? static_cast<uint16_t>(entries.size()) : 0, block);
}

// Fills list `index` of the record with the built-in categories; returns the number copied.
int SetCategories(DataPrefs* prefs, int index, const BuiltInCategory* source, size_t count) {
  std::vector<CategoryEntry> entries(count);
  for (size_t i = 0; i < count; ++i) {
    entries[i] = CategoryEntry{};
    entries[i].key = static_cast<DWORD>(source[i].id);
    SetFixedText(entries[i].name, source[i].name);
    entries[i].colour = source[i].colour;
    SetFixedText(entries[i].soundFile, source[i].sound);
  }
  SetList(prefs, index, entries);
  return static_cast<int>(count);
}

// List `index` as a 164-byte item-number block taken from `table` up to `limit` items;
// `stopAbove` ends the copy at the first larger item number (0: no such end).
void SetItemList(DataPrefs* prefs, int index, const std::vector<uint16_t>& table, size_t limit,
                 uint16_t stopAbove) {
  std::vector<uint16_t> items;
  for (uint16_t item : table) {
    if (items.size() >= limit || (stopAbove != 0 && item > stopAbove)) break;
    items.push_back(item);
  }
  size_t used = items.size();
  items.resize(kItemBlockBytes / sizeof(uint16_t), 0);
  HGLOBAL block = NewListBlock(items.data(), 1, kItemBlockBytes);
  SetDataPrefsList(prefs, kDataPrefsLists[index], block != 0 ? static_cast<uint16_t>(used) : 0,
                   block);
}

// The telephone types; false when the table cannot be made.
bool SetTelTypes(DataPrefs* prefs) {
  std::vector<TelTypeItem> items(std::size(kTelTypes));
  HGLOBAL block = NewListBlock(nullptr, items.size(), sizeof(TelTypeItem));
  if (block == 0) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i] = TelTypeItem{};
    items[i].key = static_cast<DWORD>(kTelTypes[i].id);
    SetFixedText(items[i].name, kTelTypes[i].name);
    items[i].telType = static_cast<uint16_t>(kTelTypes[i].kind);
    ++prefs->telTypeLastKey;
  }
  memcpy(GlobalLock(block), items.data(), items.size() * sizeof(TelTypeItem));
  GlobalUnlock(block);
  prefs->telTypes = block;
  prefs->telTypeCount = static_cast<uint16_t>(items.size());
  return true;
}

// The user's own particulars become the first sender.
void SetFirstSender(SenderRecord* sender, const AppPrefs* app) {
  if (app == nullptr || app->userName[0] == '\0') {
    sender->isDefault = 1;
    return;
  }
  SetFixedText(sender->name, app->userName);
  SetFixedText(sender->postalCode, app->postalCode);
  SetFixedText(sender->address, app->address);
  SetFixedText(sender->company, app->company);
  SetFixedText(sender->department, app->department);
  for (int i = 0; i < 8; ++i) {
    if (app->tel[i][0] == '\0') continue;
    if (app->telType[i] == 0) SetFixedText(sender->tel, app->tel[i]);
    if (app->telType[i] == 3) SetFixedText(sender->fax, app->tel[i]);
  }
  sender->isDefault = 0;
}

}  // namespace

#define DATA_PREFS_LIST(count, block, size)                                                     \
  {                                                                                             \
    static_cast<int>(offsetof(DataPrefs, count)), static_cast<int>(offsetof(DataPrefs, block)), \
        size                                                                                    \
  }

const DataPrefsList kDataPrefsLists[kDataPrefsListCount] = {
    DATA_PREFS_LIST(scheduleCategoryCount, scheduleCategories, sizeof(CategoryEntry)),
    DATA_PREFS_LIST(periodCategoryCount, periodCategories, sizeof(CategoryEntry)),
    DATA_PREFS_LIST(todoCategoryCount, todoCategories, sizeof(CategoryEntry)),
    DATA_PREFS_LIST(personCount, persons, 32),
    DATA_PREFS_LIST(todoColumnCounts[0], todoColumns[0], 2),
    DATA_PREFS_LIST(todoColumnCounts[1], todoColumns[1], 2),
    DATA_PREFS_LIST(todoColumnCounts[2], todoColumns[2], 2),
    DATA_PREFS_LIST(todoColumnCounts[3], todoColumns[3], 2),
    DATA_PREFS_LIST(columnLayoutCounts[0], columnLayouts[0], sizeof(AddressColumn)),
    DATA_PREFS_LIST(columnLayoutCounts[1], columnLayouts[1], sizeof(AddressColumn)),
    DATA_PREFS_LIST(columnLayoutCounts[2], columnLayouts[2], sizeof(AddressColumn)),
    DATA_PREFS_LIST(columnLayoutCounts[3], columnLayouts[3], sizeof(AddressColumn)),
    DATA_PREFS_LIST(firstItemCounts[0], firstItems[0], 0),
    DATA_PREFS_LIST(firstItemCounts[1], firstItems[1], 0),
    DATA_PREFS_LIST(firstItemCounts[2], firstItems[2], 0),
    DATA_PREFS_LIST(firstItemCounts[3], firstItems[3], 0),
    DATA_PREFS_LIST(secondItemCounts[0], secondItems[0], 0),
    DATA_PREFS_LIST(secondItemCounts[1], secondItems[1], 0),
    DATA_PREFS_LIST(secondItemCounts[2], secondItems[2], 0),
    DATA_PREFS_LIST(secondItemCounts[3], secondItems[3], 0),
    DATA_PREFS_LIST(telTypeCount, telTypes, sizeof(TelTypeItem)),
    DATA_PREFS_LIST(jobTitleCount, jobTitles, sizeof(JobTitleEntry)),
    DATA_PREFS_LIST(classCount, classes, sizeof(ClassNameRecord)),
    DATA_PREFS_LIST(companyCount, companies, 918),
    DATA_PREFS_LIST(divisionCount, divisions, sizeof(DivisionInf)),
    DATA_PREFS_LIST(serverCount, servers, sizeof(ServerInf)),
};

#undef DATA_PREFS_LIST

uint16_t GetDataPrefsListCount(const DataPrefs* prefs, const DataPrefsList& list) {
  uint16_t count;
  memcpy(&count, reinterpret_cast<const uint8_t*>(prefs) + list.countOffset, sizeof count);
  return count;
}

HGLOBAL GetDataPrefsListBlock(const DataPrefs* prefs, const DataPrefsList& list) {
  HGLOBAL block;
  memcpy(&block, reinterpret_cast<const uint8_t*>(prefs) + list.blockOffset, sizeof block);
  return block;
}

void SetDataPrefsList(DataPrefs* prefs, const DataPrefsList& list, uint16_t count, HGLOBAL block) {
  memcpy(reinterpret_cast<uint8_t*>(prefs) + list.countOffset, &count, sizeof count);
  memcpy(reinterpret_cast<uint8_t*>(prefs) + list.blockOffset, &block, sizeof block);
}

DWORD FillDataPrefsDefaults(DataPrefs* p, AppPrefs* app) {
  memset(p, 0, sizeof *p);
  p->version = 4;
  p->keyCounters[(56 - 4) / 4] = 2;
  p->word98 = 1;
  p->word104 = 50;
  p->scheduleDivisionFlags = 17;
  p->word112 = 4;
  for (int i = 0; i < 6; ++i) p->longs118[i] = 1;
  p->long146 = 2;
  p->long150 = 5;
  p->long182 = 1;
  const ColourSetting colours[6] = {
      {{1, 0, 0, 0}, Rgb(0, 255, 0)},     {{0, 1, 0, 0}, Rgb(255, 0, 0)},
      {{0, 0, 0, 0}, Rgb(255, 0, 0)},     {{0, 0, 0, 0}, Rgb(0, 0, 255)},
      {{0, 0, 0, 1}, Rgb(128, 128, 128)}, {{0, 0, 0, 0}, Rgb(255, 0, 0)}};
  memcpy(p->calendarColours, colours, sizeof colours);
  for (FontSetting& font : p->scheduleFonts) font = DefaultFont();
  for (int i = 0; i < 3; ++i) p->longs498[i] = 1;
  p->word510 = 2;
  for (int i = 0; i < 3; ++i) p->longs512[i] = 1;
  const uint16_t switches[11] = {2, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1};
  memcpy(p->listSwitches, switches, sizeof switches);
  p->overlapCheck = 1;
  p->scheduleWords552[1] = 1;
  p->scheduleWords552[2] = 2;

  p->scheduleCategoryLast =
      SetCategories(p, kScheduleCategoryList, kScheduleCategories, std::size(kScheduleCategories));
  p->periodCategoryLast =
      SetCategories(p, kPeriodCategoryList, kPeriodCategories, std::size(kPeriodCategories));
  std::vector<BuiltInCategory> todo = TodoCategories();
  p->todoCategoryLast = SetCategories(p, kTodoCategoryList, todo.data(), todo.size());

  p->schedulePrintForm = 1;
  p->schedulePrint = DefaultPrintSettings();
  p->schedulePanes[0] = 50;
  p->schedulePanes[1] = 70;
  p->word814 = 80;
  for (int i = 0; i < 6; ++i) p->words816[i] = 14;
  for (int i = 0; i < 5; ++i) p->words828[i] = 16;
  p->scheduleSplitPosition = 50;
  p->todoDivisionFlags = 17;
  const std::vector<uint16_t> widths = {80, 80, 200, 80, 300};
  for (int i = 0; i < 4; ++i) SetList(p, kTodoColumnList + i, widths);
  p->todoSetting = -1;
  p->todoPrint = DefaultPrintSettings();

  p->todoSplitPosition = 50;
  p->addressDivisionFlags = 4113;
  for (int i = 0; i < 4; ++i) {
    const std::span<const AddressColumn> columns = DefaultColumnLayout(i);
    SetList(p, kColumnLayoutList + i, std::vector<AddressColumn>(columns.begin(), columns.end()));
  }
  const std::vector<uint16_t>* firstTables[4] = {&kTableB, &kTableC, &kTableC, &kTableD};
  const std::vector<uint16_t>* secondTables[4] = {&TableA(), &TableA(), &TableA(), &kTableD};
  for (int i = 0; i < 4; ++i) {
    SetItemList(p, kFirstItemList + i, *firstTables[i], kItemListLimit[i], 0);
    SetItemList(p, kSecondItemList + i, *secondTables[i], kItemListLimit[i], kLastSecondListItem);
  }
  for (int i = 0; i < 8; ++i) SetFixedText(p->greetingNames[i], kGreetingNames[i]);
  bool telTypesMade = SetTelTypes(p);
  SetFirstSender(&p->senders[0], app);

  std::vector<JobTitleEntry> titles(std::size(kJobTitles));
  for (size_t i = 0; i < titles.size(); ++i) {
    titles[i] = JobTitleEntry{};
    SetFixedText(titles[i].name, kJobTitles[i]);
  }
  SetList(p, kJobTitleList, titles);
  std::vector<ClassNameRecord> classes(std::size(kClasses));
  for (size_t i = 0; i < classes.size(); ++i) {
    classes[i] = ClassNameRecord{};
    classes[i].id = static_cast<DWORD>(kClasses[i].id);
    SetFixedText(classes[i].name, kClasses[i].name);
  }
  SetList(p, kClassList, classes);
  p->classLast = static_cast<int32_t>(classes.size());
  p->addressEntry[0] = 1;
  const uint16_t panes[4] = {50, 70, 100, 70};
  memcpy(p->addressPanes, panes, sizeof panes);
  p->addressSplit = 0;
  p->addressSplitPosition = 50;
  p->addressPane2820 = 0;
  p->printSelection.category = 1;
  p->printSelection.paper = 1;
  p->printSelection.form = 1;
  p->printSelection.autoLineBreak = 1;
  p->printSelection.copies = 1;
  p->gridStepX = 1;
  p->gridStepY = 1;
  for (FontSetting& font : p->addressFonts) font = DefaultFont();

  p->memoDivisionFlags = 17;
  p->memoPrint = DefaultPrintSettings();
  SetFixedText(p->memoHeader, "&T &D");
  SetFixedText(p->memoFooter, "&P");
  p->memoPanes[0] = 50;
  p->memoPanes[1] = 70;
  p->memoSplit = 0;
  p->memoSplitPosition = 50;
  p->memoFont = DefaultFont();

  p->connectionWord = 2;
  p->periodicSync = 0;
  p->serverWord3804 = 0;
  p->syncMinutes = 5;
  p->divisionKeyCounter = 2;
  memcpy(p->addressFieldOrder, kFieldOrder, sizeof kFieldOrder);
  p->defaultDivision = 1;

  if (!telTypesMade) {
    FreeDataPrefsHandles(p);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  if (app != nullptr) app->defaultDivision = p->defaultDivision;
  return 0;
}

int FreeDataPrefsHandles(DataPrefs* prefs) {
  if (prefs == nullptr) return 0;
  for (const DataPrefsList& list : kDataPrefsLists) {
    FreeListBlock(GetDataPrefsListBlock(prefs, list));
    SetDataPrefsList(prefs, list, GetDataPrefsListCount(prefs, list), 0);
  }
  for (int i = 0; i < 4; ++i) prefs->todoColumnCounts[i] = 0;
  return 1;
}

const uint16_t* DefaultAddressFieldOrder() { return kFieldOrder; }

DWORD BuildDataPrefsDefaults(DataPrefs* prefs) {
  return FillDataPrefsDefaults(prefs, static_cast<AppPrefs*>(GetAppPrefsPtr()));
}

HGLOBAL AllocDefaultDataPrefs() {
  ClearFileError();
  HGLOBAL block = GlobalAlloc(GHND, sizeof(DataPrefs));
  auto* prefs = block != 0 ? static_cast<DataPrefs*>(GlobalLock(block)) : nullptr;
  if (prefs == nullptr) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    if (block != 0) GlobalFree(block);
    return 0;
  }
  DWORD result = BuildDataPrefsDefaults(prefs);
  GlobalUnlock(block);
  if (result != 0) {
    SetFileError(static_cast<int32_t>(result));
    GlobalFree(block);
    return 0;
  }
  return block;
}
