// The data-file preferences: the settings record that travels inside every data file (key
// counters, screen settings of each module, categories, senders, print settings, server
// lists), its built-in defaults and the freeing of its lists.
// Other modules read the record by offset: the layout below is fixed byte for byte.
#pragma once

#include "platform/base/types.h"

struct AppPrefs;

#pragma pack(push, 1)

// Four flag bytes and the colour.
struct ColourSetting {
  uint8_t flags[4];
  DWORD colour;  // COLORREF 0x00BBGGRR
};
static_assert(sizeof(ColourSetting) == 8);

struct FontSetting {
  char faceName[32];
  uint16_t points;
  uint8_t style[4];
  DWORD colour;
};
static_assert(sizeof(FontSetting) == 42);

// One printing paper, as in the application preferences' paper list.
struct PrintPaperEntry {
  char name[64];
  int16_t width;   // millimetres
  int16_t height;  // millimetres
  int32_t margins[4];
};
static_assert(sizeof(PrintPaperEntry) == 84);

struct PrintSettings {
  PrintPaperEntry paper;
  uint16_t value;
  FontSetting fonts[3];
};
static_assert(sizeof(PrintSettings) == 212);

// Entry of the schedule, period-schedule and to-do category lists.
struct CategoryEntry {
  DWORD key;
  char name[32];
  DWORD colour;
  char soundFile[32];
  int32_t updateTime;
  uint8_t reserved[4];
};
static_assert(sizeof(CategoryEntry) == 80);

struct ClassNameRecord {
  DWORD id;
  char name[32];
  DWORD color;
  int32_t updateTime;
  int32_t updateUser;
};
static_assert(sizeof(ClassNameRecord) == 48);

struct TelTypeItem {
  DWORD key;  // 0: free slot
  char name[12];
  uint16_t telType;
  int32_t updateTime;
  int32_t updateUser;
};
static_assert(sizeof(TelTypeItem) == 26);

// One division other than the built-in 1 and 2.
struct DivisionInf {
  DWORD key;  // 3 and up
  DWORD recordKey[2];
  uint16_t state;  // 1: excluded from name lookups
  char name[32];
  uint16_t value46;
  char text48[10];
  uint16_t value58;
  char text60[10];
  uint16_t value70;
  int32_t value72;
  uint8_t onServer;
  uint8_t reserved77;
  DWORD serverNumber;  // 0: local division
  DWORD serverKey;     // the division's number on its server
  int32_t syncTime;
};
static_assert(sizeof(DivisionInf) == 90);
static_assert(offsetof(DivisionInf, onServer) == 76 && offsetof(DivisionInf, serverNumber) == 78);

// One group server this data file has logged in to.
struct ServerInf {
  DWORD number;
  DWORD recordKey[2];
  uint16_t state;  // 0: in use
  DWORD numberCopy;
  char name[64];
  int32_t lastSync;  // the first entry holds the data file's client stamp here
  uint16_t holidayMerge;
  uint8_t reserved[10];
};
static_assert(sizeof(ServerInf) == 98);
static_assert(offsetof(ServerInf, name) == 18 && offsetof(ServerInf, lastSync) == 82);

struct JobTitleEntry {
  char name[64];
};
static_assert(sizeof(JobTitleEntry) == 64);

struct AddressColumn {
  uint16_t item;
  uint16_t width;
};
static_assert(sizeof(AddressColumn) == 4);

struct SenderRecord {
  char name[32];
  char postalCode[20];
  char address[192];
  char company[80];
  char department[80];
  int32_t printCompany;
  char tel[64];
  char fax[64];
  char jointNames[6][32];
  int32_t isDefault;
};
static_assert(sizeof(SenderRecord) == 732);
static_assert(offsetof(SenderRecord, tel) == 408 && offsetof(SenderRecord, isDefault) == 728);

// The current address-printing choice and its options.
struct PrintSelection {
  uint16_t category;
  uint16_t paper;
  uint16_t form;
  int32_t kanjiNumerals;
  int32_t hyphenToNo;
  int32_t autoLineBreak;
  int32_t unused40;
  int32_t widthConversion;
  int32_t labelColumn;
  int32_t labelRow;
  int32_t testPrint;
  int32_t sortOrder;
  int32_t breakAtInitial;
  int32_t printIndex;
  int32_t scope;
  int32_t throughImageWindow;
  int32_t confirmPages;
  uint16_t copies;
  uint16_t keptWord;
};
static_assert(sizeof(PrintSelection) == 66);

struct DataPrefs {
  DWORD version;
  DWORD keyCounters[18];  // per record type, see MakeNewRecKey
  DWORD unused76[2];
  int32_t showSecret;
  uint8_t password[10];  // derived value of the access password; empty: none

  uint16_t word98;
  uint16_t activeFunction;
  uint16_t initialSplit;  // the split partner of the initial screen
  uint16_t word104;
  uint16_t scheduleDivisionFlags;
  uint16_t scheduleView;
  uint16_t scheduleWord110;
  uint16_t word112;
  uint16_t words114[2];
  int32_t longs118[6];
  int32_t long142;
  int32_t long146;
  int32_t long150;
  int32_t rect154[4];
  uint16_t homeWords[4];
  uint8_t bytes178[2];
  uint8_t reserved180[2];
  int32_t long182;
  ColourSetting calendarColours[6];
  int32_t longs234[3];
  FontSetting scheduleFonts[6];
  int32_t longs498[3];
  uint16_t word510;
  int32_t longs512[3];
  uint16_t listSwitches[11];
  int32_t overlapCheck;
  uint8_t bytes550[2];
  uint16_t scheduleWords552[3];

  int32_t scheduleCategoryLast;
  uint16_t scheduleCategoryCount;
  HGLOBAL scheduleCategories;
  int32_t periodCategoryLast;
  uint16_t periodCategoryCount;
  HGLOBAL periodCategories;

  uint16_t schedulePrintForm;
  uint16_t schedulePrintOptions[5];
  PrintSettings schedulePrint;
  uint16_t schedulePanes[2];
  uint16_t words806[4];
  uint16_t word814;
  uint16_t words816[6];
  uint16_t words828[5];
  uint16_t scheduleSplit;  // the split partner: 0 none, 1 schedule, 2 to-do, 3 address book, 4 memo pad
  uint16_t scheduleSplitPosition;
  uint16_t todoDivisionFlags;
  uint16_t todoListSettings[4];  // [0] the to-do form (1: table), [1] the to-do view
  uint16_t todoColumnCounts[4];
  HGLOBAL todoColumns[4];
  int32_t todoCategoryLast;
  uint16_t todoCategoryCount;
  HGLOBAL todoCategories;
  int32_t todoSetting;
  uint16_t personCount;
  HGLOBAL persons;
  uint16_t todoPrintOptions[4];
  PrintSettings todoPrint;

  uint16_t todoSplit;
  uint16_t todoSplitPosition;
  uint16_t addressDivisionFlags;  // the telephone-type table functions work from here
  uint16_t columnLayoutCounts[4];
  HGLOBAL columnLayouts[4];
  uint16_t firstItemCounts[4];
  HGLOBAL firstItems[4];
  uint16_t secondItemCounts[4];
  HGLOBAL secondItems[4];
  uint16_t displayPriority;
  int32_t rect1196[4];
  char greetingNames[8][12];
  uint16_t telTypeCount;
  int32_t telTypeLastKey;
  HGLOBAL telTypes;
  SenderRecord senders[2];
  uint16_t jobTitleCount;
  HGLOBAL jobTitles;
  int32_t classLast;
  uint16_t classCount;
  HGLOBAL classes;
  uint16_t companyCount;
  HGLOBAL companies;
  uint8_t addressEntry[2];
  uint16_t word2806;
  uint16_t addressPanes[4];
  uint16_t addressSplit;
  uint16_t addressSplitPosition;
  uint16_t addressPane2820;
  PrintSelection printSelection;
  int32_t layoutFrames;  // the form editors show every item's frame
  int32_t snapToGrid;
  int32_t gridStepX;  // mm between the vertical grid lines
  int32_t gridStepY;  // mm between the horizontal grid lines
  int32_t addressPrintValues[4];
  uint16_t addressEditMode;  // 0 card editing, 1 list editing
  FontSetting addressFonts[2];
  uint8_t reserved3006[2];

  uint16_t memoDivisionFlags;
  uint16_t memoPrintOptions[3];
  PrintSettings memoPrint;
  char memoHeader[256];
  char memoFooter[256];
  uint16_t memoPanes[2];
  uint16_t memoSplit;
  uint16_t memoSplitPosition;
  FontSetting memoFont;
  uint16_t memoSetting;

  int32_t loginServer;
  int32_t loginAtStart;
  uint16_t connectionWord;  // passed first to LoginServer
  uint16_t periodicSync;
  uint16_t serverWord3804;
  uint16_t syncMinutes;
  int32_t divisionKeyCounter;
  uint16_t divisionCount;
  HGLOBAL divisions;
  int32_t serverCounter;
  uint16_t serverCount;
  HGLOBAL servers;
  int32_t localChangeTimes[20];
  int32_t localChangeUsers[20];
  int32_t serverStateTimes[20];
  uint8_t unused4068[42];
  uint16_t addressFieldOrder[30];  // ended by 0xFFFF when shorter
  int32_t defaultDivision;
  uint8_t unused4174[32];
};

#pragma pack(pop)

inline constexpr int kDataPrefsSize = 4206;
static_assert(sizeof(DataPrefs) == kDataPrefsSize);
static_assert(offsetof(DataPrefs, keyCounters) == 4 && offsetof(DataPrefs, showSecret) == 84);
static_assert(offsetof(DataPrefs, password) == 88 && offsetof(DataPrefs, activeFunction) == 100);
static_assert(offsetof(DataPrefs, initialSplit) == 102);
static_assert(offsetof(DataPrefs, scheduleDivisionFlags) == 106);
static_assert(offsetof(DataPrefs, scheduleView) == 108 && offsetof(DataPrefs, longs118) == 118);
static_assert(offsetof(DataPrefs, rect154) == 154 && offsetof(DataPrefs, homeWords) == 170);
static_assert(offsetof(DataPrefs, long182) == 182 && offsetof(DataPrefs, calendarColours) == 186);
static_assert(offsetof(DataPrefs, scheduleFonts) == 246 && offsetof(DataPrefs, word510) == 510);
static_assert(offsetof(DataPrefs, listSwitches) == 524 && offsetof(DataPrefs, overlapCheck) == 546);
static_assert(offsetof(DataPrefs, scheduleWords552) == 552);
static_assert(offsetof(DataPrefs, scheduleCategoryLast) == 558);
static_assert(offsetof(DataPrefs, scheduleCategoryCount) == 562);
static_assert(offsetof(DataPrefs, scheduleCategories) == 564);
static_assert(offsetof(DataPrefs, periodCategoryLast) == 568);
static_assert(offsetof(DataPrefs, periodCategoryCount) == 572);
static_assert(offsetof(DataPrefs, schedulePrintForm) == 578);
static_assert(offsetof(DataPrefs, schedulePrint) == 590);
static_assert(offsetof(DataPrefs, schedulePanes) == 802 && offsetof(DataPrefs, word814) == 814);
static_assert(offsetof(DataPrefs, words816) == 816 && offsetof(DataPrefs, words828) == 828);
static_assert(offsetof(DataPrefs, scheduleSplit) == 838 && offsetof(DataPrefs, scheduleSplitPosition) == 840);
static_assert(offsetof(DataPrefs, todoDivisionFlags) == 842 && offsetof(DataPrefs, todoListSettings) == 844);
static_assert(offsetof(DataPrefs, todoColumnCounts) == 852);
static_assert(offsetof(DataPrefs, todoColumns) == 860);
static_assert(offsetof(DataPrefs, todoCategoryLast) == 876);
static_assert(offsetof(DataPrefs, todoCategoryCount) == 880);
static_assert(offsetof(DataPrefs, todoSetting) == 886 && offsetof(DataPrefs, personCount) == 890);
static_assert(offsetof(DataPrefs, todoPrintOptions) == 896);
static_assert(offsetof(DataPrefs, todoPrint) == 904);
static_assert(offsetof(DataPrefs, todoSplit) == 1116 && offsetof(DataPrefs, todoSplitPosition) == 1118);
static_assert(offsetof(DataPrefs, addressDivisionFlags) == 1120);
static_assert(offsetof(DataPrefs, columnLayoutCounts) == 1122);
static_assert(offsetof(DataPrefs, columnLayouts) == 1130);
static_assert(offsetof(DataPrefs, firstItemCounts) == 1146);
static_assert(offsetof(DataPrefs, firstItems) == 1154);
static_assert(offsetof(DataPrefs, secondItemCounts) == 1170);
static_assert(offsetof(DataPrefs, secondItems) == 1178);
static_assert(offsetof(DataPrefs, displayPriority) == 1194);
static_assert(offsetof(DataPrefs, greetingNames) == 1212);
static_assert(offsetof(DataPrefs, telTypeCount) == 1308);
static_assert(offsetof(DataPrefs, telTypeLastKey) == 1310);
static_assert(offsetof(DataPrefs, telTypes) == 1314 && offsetof(DataPrefs, senders) == 1318);
static_assert(offsetof(DataPrefs, jobTitleCount) == 2782);
static_assert(offsetof(DataPrefs, classLast) == 2788 && offsetof(DataPrefs, classCount) == 2792);
static_assert(offsetof(DataPrefs, classes) == 2794 && offsetof(DataPrefs, companyCount) == 2798);
static_assert(offsetof(DataPrefs, companies) == 2800 && offsetof(DataPrefs, addressEntry) == 2804);
static_assert(offsetof(DataPrefs, addressPanes) == 2808 && offsetof(DataPrefs, addressSplit) == 2816);
static_assert(offsetof(DataPrefs, addressSplitPosition) == 2818);
static_assert(offsetof(DataPrefs, printSelection) == 2822);
static_assert(offsetof(DataPrefs, layoutFrames) == 2888 && offsetof(DataPrefs, snapToGrid) == 2892);
static_assert(offsetof(DataPrefs, gridStepX) == 2896 && offsetof(DataPrefs, gridStepY) == 2900);
static_assert(offsetof(DataPrefs, addressPrintValues) == 2904);
static_assert(offsetof(DataPrefs, addressEditMode) == 2920 && offsetof(DataPrefs, addressFonts) == 2922);
static_assert(offsetof(DataPrefs, memoDivisionFlags) == 3008);
static_assert(offsetof(DataPrefs, memoPrintOptions) == 3010);
static_assert(offsetof(DataPrefs, memoPrint) == 3016 && offsetof(DataPrefs, memoHeader) == 3228);
static_assert(offsetof(DataPrefs, memoFooter) == 3484 && offsetof(DataPrefs, memoPanes) == 3740);
static_assert(offsetof(DataPrefs, memoSplit) == 3744 && offsetof(DataPrefs, memoSplitPosition) == 3746);
static_assert(offsetof(DataPrefs, memoFont) == 3748 && offsetof(DataPrefs, memoSetting) == 3790);
static_assert(offsetof(DataPrefs, loginServer) == 3792);
static_assert(offsetof(DataPrefs, loginAtStart) == 3796);
static_assert(offsetof(DataPrefs, connectionWord) == 3800 && offsetof(DataPrefs, periodicSync) == 3802);
static_assert(offsetof(DataPrefs, syncMinutes) == 3806);
static_assert(offsetof(DataPrefs, divisionKeyCounter) == 3808);
static_assert(offsetof(DataPrefs, divisionCount) == 3812);
static_assert(offsetof(DataPrefs, divisions) == 3814);
static_assert(offsetof(DataPrefs, serverCounter) == 3818);
static_assert(offsetof(DataPrefs, serverCount) == 3822 && offsetof(DataPrefs, servers) == 3824);
static_assert(offsetof(DataPrefs, localChangeTimes) == 3828);
static_assert(offsetof(DataPrefs, localChangeUsers) == 3908);
static_assert(offsetof(DataPrefs, serverStateTimes) == 3988);
static_assert(offsetof(DataPrefs, addressFieldOrder) == 4110);
static_assert(offsetof(DataPrefs, defaultDivision) == 4170);

// The number of variable-length lists stored after the record in a data file.
inline constexpr int kDataPrefsListCount = 26;

// One of the 26 lists: the offsets of its 16-bit count and of its block handle.
struct DataPrefsList {
  int countOffset;
  int blockOffset;
  int entrySize;  // 0 for the item-number lists, whose blocks are 164 bytes whatever the count
};

// The 26 lists in their stored order.
extern const DataPrefsList kDataPrefsLists[kDataPrefsListCount];

// The count and block of a list of a record (the fields may lie at any address).
uint16_t GetDataPrefsListCount(const DataPrefs* prefs, const DataPrefsList& list);
HGLOBAL GetDataPrefsListBlock(const DataPrefs* prefs, const DataPrefsList& list);
void SetDataPrefsList(DataPrefs* prefs, const DataPrefsList& list, uint16_t count, HGLOBAL block);

// Fills a record with the built-in defaults and all its lists, taking the first sender and
// the application's default division from `app` when it is given. 0, or 8 when the
// telephone-type table cannot be made (the record then holds no lists).
DWORD FillDataPrefsDefaults(DataPrefs* prefs, AppPrefs* app);

// The built-in order of the address fields (30 numbers).
const uint16_t* DefaultAddressFieldOrder();

// Fills a locked record with the built-in defaults, using the library's application
// preferences when they are loaded. 0 or a Win32 error code.
extern "C" DWORD BuildDataPrefsDefaults(DataPrefs* prefs);
// A new unlocked movable block holding a default record with all its lists, or 0 (file error
// set).
extern "C" HGLOBAL AllocDefaultDataPrefs();
// Frees every list of the record and clears its handles (and the to-do column-width counts).
// 1, or 0 for a null record.
extern "C" int FreeDataPrefsHandles(DataPrefs* prefs);
