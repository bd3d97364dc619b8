// The application preferences: the program-wide settings record of the suite (the user's
// particulars, saving, sounds and animations, the main window, the function buttons, the era
// and holiday tables, printing papers and the address-printing catalogue, recent files).
// Other programs read the record by offset: the layout below is fixed byte for byte.
#pragma once

#include "platform/base/types.h"

#pragma pack(push, 1)

// One function button of the main program.
struct FunctionDefRecord {
  char caption[24];
  char fileName[260];
  uint16_t functionType;  // 1 schedule, 2 to-do, 3 address book, 4 memo pad
  uint8_t subKind;
  uint8_t kind;  // 0 program, 1 module at start, 2 module on first use, 3 card, 4 run procedure
  uint16_t id;
  int32_t flags;
  char menuCaption[32];
  char accelerator[5];
  char shortText[2];
  char windowTitle[32];  // a window with this title is brought to the front instead
};
static_assert(sizeof(FunctionDefRecord) == 365);
static_assert(offsetof(FunctionDefRecord, functionType) == 284);
static_assert(offsetof(FunctionDefRecord, id) == 288 && offsetof(FunctionDefRecord, flags) == 290);
static_assert(offsetof(FunctionDefRecord, menuCaption) == 294);
static_assert(offsetof(FunctionDefRecord, accelerator) == 326);
static_assert(offsetof(FunctionDefRecord, shortText) == 331);
static_assert(offsetof(FunctionDefRecord, windowTitle) == 333);

struct EraEntry {
  int16_t year;  // the era's first day
  int16_t month;
  int16_t day;
  char name[10];
  char initial;
};
static_assert(sizeof(EraEntry) == 17);

struct HolidayRuleEntry {
  char name[30];
  int16_t dayOff;
  int16_t substitute;
  uint8_t firstYear;  // minus 2000; 0 = always
  uint8_t ruleKind;   // 0 fixed date or equinox, 2 n-th weekday of the month
  int16_t month;
  int16_t day;      // 0 for an equinox; an n-th-weekday rule keeps its former fixed day
  int16_t equinox;  // 1 vernal, 2 autumnal
  int16_t nth;
  int16_t weekday;  // 1 = Sunday
  char soundFile[32];
};
static_assert(sizeof(HolidayRuleEntry) == 78);
static_assert(offsetof(HolidayRuleEntry, firstYear) == 34);
static_assert(offsetof(HolidayRuleEntry, weekday) == 44);

struct FormIndexEntry {
  uint16_t id;
  char name[64];
  char fileName[260];
};
static_assert(sizeof(FormIndexEntry) == 326);

struct PaperRecord {
  uint16_t id;
  char name[64];
  int32_t value1;
  int32_t value2;
  int32_t width;   // millimetres
  int32_t height;  // millimetres
  int32_t frontTemplate;
  int32_t secondTemplate;
  int32_t orientation;  // 1 portrait, 2 landscape
  uint16_t highestFormId;
  uint16_t formCount;
  HGLOBAL forms;  // FormIndexEntry[formCount]
  uint8_t reserved[2];
};
static_assert(sizeof(PaperRecord) == 104);
static_assert(offsetof(PaperRecord, value1) == 66 && offsetof(PaperRecord, orientation) == 90);
static_assert(offsetof(PaperRecord, highestFormId) == 94 && offsetof(PaperRecord, forms) == 98);

struct PaperCategoryEntry {
  uint16_t id;
  char name[32];
  uint16_t highestPaperId;
  uint16_t paperCount;
  HGLOBAL papers;  // PaperRecord[paperCount]
};
static_assert(sizeof(PaperCategoryEntry) == 42);
static_assert(offsetof(PaperCategoryEntry, papers) == 38);

// Start-up and closing animations of one set.
struct AnimationSet {
  char folder[260];
  char files[10][32];  // closing, then the nine start-up occasions
};
static_assert(sizeof(AnimationSet) == 580);

// The recent-file list of the main program's file menu.
inline constexpr int kRecentFileCount = 4;

struct AppPrefs {
  DWORD version;  // low word the first number, high word the second
  char userName[32];
  uint8_t reserved36[20];
  char company[80];
  char department[80];
  uint16_t birthday[3];  // year, month, day
  char postalCode[20];
  char address[192];
  char tel[8][64];
  int32_t telType[8];
  char dataFileName[260];  // without folder and data-file extension
  char dataFolder[260];    // ends in a separator
  uint16_t saveMethod;    // 1: automatic saving
  uint16_t saveInterval;  // minutes
  uint16_t fastSave;
  uint16_t backupMode;
  char backupFolder[260];
  char soundFolder[260];
  char voiceFolder[260];
  char animationFolder[260];
  uint16_t trashSound;
  uint16_t trashSoundType;
  char trashSoundFile[260];
  uint16_t trashAnimation;
  uint16_t trashAnimationType;
  char trashAviFile[260];
  int32_t defaultDivision;
  uint16_t alarmOn;
  uint8_t alarmUnit;
  int16_t alarmLead;
  char alarmSoundFile[260];
  uint8_t frameless;      // 1: the frame without caption and menu bar
  uint8_t mapLinkChoice;  // the address book's map link
  uint16_t frameType;     // the design: background picture and animation clip of the frame
  uint16_t startupEffect;  // non-zero: the start-up effect instead of the splash picture
  uint16_t effectSet;      // 0 to 3
  uint16_t soundsOn;
  // Start-up sounds: morning, daytime, night, birthday, 31 December, 1 to 3 January, 24 and
  // 25 December; then the exit sound.
  char soundNames[8][32];
  uint16_t loadModulesAtStart;
  uint16_t sevenDigitPostal;
  uint16_t functionCount;
  HGLOBAL functions;      // FunctionDefRecord[functionCount]
  int32_t windowRect[4];  // left, top, right, bottom
  int32_t maximized;
  int32_t margins[4];  // of the module area: left, top, right, bottom
  char background[260];
  uint16_t eraCount;
  HGLOBAL eras;             // EraEntry[eraCount]
  uint16_t weeklyHolidays;  // bit 0 Sunday to bit 6 Saturday
  uint16_t substituteHoliday;
  uint16_t holidayCount;
  HGLOBAL holidays;  // HolidayRuleEntry[holidayCount]
  uint16_t paperCount;
  HGLOBAL papers;  // PrintPaperEntry[paperCount]
  uint16_t highestCategoryId;
  uint16_t categoryCount;
  HGLOBAL categories;  // PaperCategoryEntry[categoryCount]
  AnimationSet animationSets[4];
  uint8_t duplicateKeys[5][10];  // schedule, period schedule, to-do, address, memo
  char profileName[64];
  int16_t service;
  int16_t tray;
  char registryPath[260];
  char recentFiles[kRecentFileCount][260];
  char productName[64];
  uint8_t reserved7747[4];
  int16_t protocol;
  int8_t dialUp;
  int8_t checkProtocol;
};

#pragma pack(pop)

inline constexpr int kAppPrefsSize = 7755;
static_assert(sizeof(AppPrefs) == kAppPrefsSize);
static_assert(offsetof(AppPrefs, userName) == 4 && offsetof(AppPrefs, company) == 56);
static_assert(offsetof(AppPrefs, department) == 136 && offsetof(AppPrefs, birthday) == 216);
static_assert(offsetof(AppPrefs, postalCode) == 222 && offsetof(AppPrefs, address) == 242);
static_assert(offsetof(AppPrefs, tel) == 434 && offsetof(AppPrefs, telType) == 946);
static_assert(offsetof(AppPrefs, dataFileName) == 978 && offsetof(AppPrefs, dataFolder) == 1238);
static_assert(offsetof(AppPrefs, saveMethod) == 1498 && offsetof(AppPrefs, saveInterval) == 1500);
static_assert(offsetof(AppPrefs, fastSave) == 1502);
static_assert(offsetof(AppPrefs, backupMode) == 1504 && offsetof(AppPrefs, backupFolder) == 1506);
static_assert(offsetof(AppPrefs, soundFolder) == 1766 && offsetof(AppPrefs, voiceFolder) == 2026);
static_assert(offsetof(AppPrefs, animationFolder) == 2286);
static_assert(offsetof(AppPrefs, trashSound) == 2546 && offsetof(AppPrefs, trashSoundType) == 2548);
static_assert(offsetof(AppPrefs, trashSoundFile) == 2550);
static_assert(offsetof(AppPrefs, trashAnimation) == 2810);
static_assert(offsetof(AppPrefs, trashAviFile) == 2814);
static_assert(offsetof(AppPrefs, defaultDivision) == 3074 && offsetof(AppPrefs, alarmOn) == 3078);
static_assert(offsetof(AppPrefs, alarmUnit) == 3080 && offsetof(AppPrefs, alarmLead) == 3081);
static_assert(offsetof(AppPrefs, alarmSoundFile) == 3083);
static_assert(offsetof(AppPrefs, frameless) == 3343 && offsetof(AppPrefs, mapLinkChoice) == 3344);
static_assert(offsetof(AppPrefs, frameType) == 3345 && offsetof(AppPrefs, startupEffect) == 3347);
static_assert(offsetof(AppPrefs, effectSet) == 3349 && offsetof(AppPrefs, soundsOn) == 3351);
static_assert(offsetof(AppPrefs, soundNames) == 3353 && offsetof(AppPrefs, loadModulesAtStart) == 3609);
static_assert(offsetof(AppPrefs, sevenDigitPostal) == 3611);
static_assert(offsetof(AppPrefs, functionCount) == 3613 && offsetof(AppPrefs, functions) == 3615);
static_assert(offsetof(AppPrefs, windowRect) == 3619 && offsetof(AppPrefs, maximized) == 3635);
static_assert(offsetof(AppPrefs, margins) == 3639);
static_assert(offsetof(AppPrefs, background) == 3655);
static_assert(offsetof(AppPrefs, eraCount) == 3915 && offsetof(AppPrefs, eras) == 3917);
static_assert(offsetof(AppPrefs, weeklyHolidays) == 3921);
static_assert(offsetof(AppPrefs, substituteHoliday) == 3923);
static_assert(offsetof(AppPrefs, holidayCount) == 3925 && offsetof(AppPrefs, holidays) == 3927);
static_assert(offsetof(AppPrefs, paperCount) == 3931 && offsetof(AppPrefs, papers) == 3933);
static_assert(offsetof(AppPrefs, highestCategoryId) == 3937);
static_assert(offsetof(AppPrefs, categoryCount) == 3939);
static_assert(offsetof(AppPrefs, categories) == 3941);
static_assert(offsetof(AppPrefs, animationSets) == 3945);
static_assert(offsetof(AppPrefs, duplicateKeys) == 6265);
static_assert(offsetof(AppPrefs, profileName) == 6315 && offsetof(AppPrefs, service) == 6379);
static_assert(offsetof(AppPrefs, tray) == 6381 && offsetof(AppPrefs, registryPath) == 6383);
static_assert(offsetof(AppPrefs, recentFiles) == 6643);
static_assert(offsetof(AppPrefs, productName) == 7683 && offsetof(AppPrefs, protocol) == 7751);
static_assert(offsetof(AppPrefs, dialUp) == 7753 && offsetof(AppPrefs, checkProtocol) == 7754);

inline constexpr int kBuiltInCategoryCount = 7;

// Fills a locked record with the built-in defaults and all its lists. 0, or a Win32 error code
// when the catalogue cannot be built (the record then holds no lists).
extern "C" DWORD BuildAppPrefsDefaults(AppPrefs* prefs);
// Builds the built-in address-printing catalogue. 0, or a Win32 error code with a null handle
// and counts 0.
extern "C" DWORD BuildAdrsPaperCatalogue(HGLOBAL* categories, uint16_t* count, uint16_t* highestId);
// 1 when the catalogue read from a store may stay, 0 when the built-in one must replace it.
extern "C" int CheckAdrsPaperCatalogue(const AppPrefs* prefs);
