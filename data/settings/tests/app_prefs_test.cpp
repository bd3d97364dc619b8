// The main program's built-in preferences: the record of a first start, its function buttons,
// eras, papers, holidays and the address printing catalogue.
#include "data/settings/app_prefs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/app_prefs_store.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "data/settings/tests/prefs_bytes.h"
#include "data/settings/tests/prefs_record.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int kRegistryType = 1;
constexpr int kIniType = 2;
constexpr int kHandleOffsets[] = {3615, 3917, 3927, 3933, 3941};

// A record read by ReadAppPrefs, freed with its lists.
class ReadRecord : public PrefsRecord<AppPrefs, FreeAppPrefsHandles> {
 public:
  ReadRecord(const char* name, int type) : PrefsRecord(ReadAppPrefs(name, type)) {}
};

std::string LibraryFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(ModuleOfAddress(reinterpret_cast<const void*>(&ReadAppPrefs)), path,
                     sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('/'));
}

// The built-in record by offset, as the field table lists it.
const NumberAt kDefaultNumbers[] = {
    {0, 4, 4},       {216, 2, 0},  {946, 4, -1},  {974, 4, -1}, {1498, 2, 0},  {1500, 2, 0},
    {1502, 2, 1},    {1504, 2, 0}, {2546, 2, 1},  {2548, 2, 0}, {2810, 2, 1},  {2812, 2, 0},
    {3074, 4, 1},    {3078, 2, 0}, {3080, 1, 0},  {3081, 2, 0}, {3343, 1, 0},  {3344, 1, 0},
    {3345, 2, 0},    {3347, 2, 0}, {3349, 2, 0},  {3351, 2, 0}, {3609, 2, 1},  {3611, 2, 1},
    {3613, 2, 4},    {3619, 4, 0}, {3631, 4, 0},  {3635, 4, 1}, {3639, 4, 0},  {3915, 2, 5},
    {3921, 2, 0x41}, {3923, 2, 1}, {3925, 2, 16}, {3931, 2, 8}, {3937, 2, 7},  {3939, 2, 7},
    {6265, 1, 0},    {6314, 1, 0}, {6379, 2, -1}, {6381, 2, 0}, {7751, 2, -1}, {7753, 1, 0},
    {7754, 1, 0},
};

struct TextAtOffset {
  int offset;
  int size;
  const char* text;
};
const TextAtOffset kDefaultTexts[] = {
    {4, 32, ""},
    {2550, 260, "TRASH.WAV"},
    {3353, 32, "FASA1.WAV"},
    {3353 + 32 * 5, 32, "FSGANTA1.WAV"},
    {3353 + 32 * 7, 32, "FE0001.WAV"},
    {6383, 260, "\\Quenmar Tolvane\\VRN2000"},
    {7683, 64, "VRN2000"},
    {3945, 260, "Normal1"},
    {3945 + 260, 32, "NEND01.AVI"},
    {3945 + 260 + 32 * 9, 32, "NSTART01.AVI"},
    {3945 + 580 * 2 + 260, 32, "BSTART01.AVI"},
    {3945 + 580 * 2 + 260 + 32, 32, "BSTART02.AVI"},
    {3945 + 580 * 3 + 260 + 32 * 9, 32, "FSTART10.AVI"},
};

TEST(AppPrefsDefaults, AFirstStartGivesTheBuiltInRecord) {
  ScratchFolder scratch;
  ReadRecord record("VRN2000.INI", 0);
  ASSERT_NE(record.get(), nullptr);
  const AppPrefs* p = record.get();
  for (const NumberAt& field : kDefaultNumbers)
    EXPECT_EQ(ReadAt(p, field.offset, field.width, true), field.value) << "offset " << field.offset;
  for (const TextAtOffset& field : kDefaultTexts)
    EXPECT_EQ(TextAt(p, field.offset, field.size), field.text) << "offset " << field.offset;
  EXPECT_EQ(TextAt(p, 1766, 260), LibraryFolder() + "\\SOUND");
  EXPECT_EQ(TextAt(p, 2026, 260), LibraryFolder() + "\\VOICE");
  EXPECT_EQ(TextAt(p, 2286, 260), LibraryFolder() + "\\ANIMA");
}

TEST(AppPrefsDefaults, FunctionButtonsErasAndPapers) {
  ScratchFolder scratch;
  ReadRecord record("VRN2000.INI", 0);
  const AppPrefs* p = record.get();
  const uint8_t* functions = BlockBytes(static_cast<uint32_t>(ReadAt(p, 3615, 4)));
  const struct {
    const char* caption;
    const char* file;
    int type;
  } buttons[] = {{"ｽｹｼﾞｭｰﾙ", "VRN.DLL", 1},
                 {"To-Do", "VRN.DLL", 2},
                 {"住所録", "VRNADRS.DLL", 3},
                 {"ﾒﾓ帳", "VRNMEMO.DLL", 4}};
  for (int i = 0; i < 4; ++i) {
    const uint8_t* entry = functions + 365 * i;
    EXPECT_EQ(TextAt(entry, 0, 24), buttons[i].caption);
    EXPECT_EQ(TextAt(entry, 24, 260), buttons[i].file);
    EXPECT_EQ(ReadAt(entry, 284, 2), buttons[i].type);
    EXPECT_EQ(ReadAt(entry, 286, 1), 0);
    EXPECT_EQ(ReadAt(entry, 287, 1), 1);
  }
  const uint8_t* eras = BlockBytes(static_cast<uint32_t>(ReadAt(p, 3917, 4)));
  const struct {
    int year, month, day;
    const char* name;
    char initial;
  } kEras[] = {{1868, 9, 8, "明治", 'M'},
               {1912, 7, 30, "大正", 'T'},
               {1926, 12, 25, "昭和", 'S'},
               {1989, 1, 8, "平成", 'H'},
               {2019, 5, 1, "令和", 'R'}};
  for (int i = 0; i < 5; ++i) {
    const uint8_t* entry = eras + 17 * i;
    EXPECT_EQ(ReadAt(entry, 0, 2), kEras[i].year);
    EXPECT_EQ(ReadAt(entry, 2, 2), kEras[i].month);
    EXPECT_EQ(ReadAt(entry, 4, 2), kEras[i].day);
    EXPECT_EQ(TextAt(entry, 6, 10), kEras[i].name);
    EXPECT_EQ(ReadAt(entry, 16, 1), kEras[i].initial);
  }
  const uint8_t* papers = BlockBytes(static_cast<uint32_t>(ReadAt(p, 3933, 4)));
  EXPECT_EQ(TextAt(papers + 84 * 6, 0, 64), "ｼｽﾃﾑ手帳(ｽﾘﾑ)");
  EXPECT_EQ(ReadAt(papers + 84 * 6, 64, 2), 80);
  EXPECT_EQ(ReadAt(papers + 84 * 6, 66, 2), 171);
  EXPECT_EQ(ReadAt(papers + 84 * 6, 72, 4), 15);
  EXPECT_EQ(ReadAt(papers + 84 * 0, 64, 2), 297);
  EXPECT_EQ(ReadAt(papers + 84 * 0, 66, 2), 420);
}

// The holidays as the law stands now (moved Monday holidays with their new names, 山の日,
// 天皇誕生日 in February).
TEST(AppPrefsDefaults, HolidaysFollowTodaysLaw) {
  ScratchFolder scratch;
  ReadRecord record("VRN2000.INI", 0);
  const uint8_t* rules = BlockBytes(static_cast<uint32_t>(ReadAt(record.get(), 3927, 4)));
  const struct {
    const char* name;
    int month, day, kind, equinox, nth, weekday, firstYear;
    const char* sound;
  } kRules[] = {
      {"元日", 1, 1, 0, 0, 0, 0, 0, "FGAN1.WAV"},
      {"成人の日", 1, 15, 2, 0, 2, 2, 0, "FSEI1.WAV"},
      {"建国記念の日", 2, 11, 0, 0, 0, 0, 0, "FKEN1.WAV"},
      {"天皇誕生日", 2, 23, 0, 0, 0, 0, 20, "FTENNO1.WAV"},
      {"春分の日", 3, 0, 0, 1, 0, 0, 0, "FSHUN1.WAV"},
      {"昭和の日", 4, 29, 0, 0, 0, 0, 0, ""},
      {"憲法記念日", 5, 3, 0, 0, 0, 0, 0, "FKENP1.WAV"},
      {"みどりの日", 5, 4, 0, 0, 0, 0, 0, "FMIDO1.WAV"},
      {"こどもの日", 5, 5, 0, 0, 0, 0, 0, "FKODO1.WAV"},
      {"海の日", 7, 20, 2, 0, 3, 2, 3, "FUMI1.WAV"},
      {"山の日", 8, 11, 0, 0, 0, 0, 16, ""},
      {"敬老の日", 9, 15, 2, 0, 3, 2, 3, "FKEIR1.WAV"},
      {"秋分の日", 9, 0, 0, 2, 0, 0, 0, "FSHUU1.WAV"},
      {"スポーツの日", 10, 10, 2, 0, 2, 2, 0, "FTAIK1.WAV"},
      {"文化の日", 11, 3, 0, 0, 0, 0, 0, "FBUNK1.WAV"},
      {"勤労感謝の日", 11, 23, 0, 0, 0, 0, 0, "FKINRO1.WAV"},
  };
  for (size_t i = 0; i < std::size(kRules); ++i) {
    const uint8_t* rule = rules + 78 * i;
    EXPECT_EQ(TextAt(rule, 0, 30), kRules[i].name);
    EXPECT_EQ(ReadAt(rule, 30, 2), 1) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 32, 2), 1) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 34, 1), kRules[i].firstYear) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 35, 1), kRules[i].kind) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 36, 2), kRules[i].month) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 38, 2), kRules[i].day) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 40, 2), kRules[i].equinox) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 42, 2), kRules[i].nth) << kRules[i].name;
    EXPECT_EQ(ReadAt(rule, 44, 2), kRules[i].weekday) << kRules[i].name;
    EXPECT_EQ(TextAt(rule, 46, 32), kRules[i].sound) << kRules[i].name;
  }
}

TEST(AppPrefsDefaults, TheAddressPrintingCatalogue) {
  ScratchFolder scratch;
  ReadRecord record("VRN2000.INI", 0);
  const uint8_t* categories = BlockBytes(static_cast<uint32_t>(ReadAt(record.get(), 3941, 4)));
  const struct {
    int id;
    const char* name;
    int papers, highestPaper;
  } kCategories[] = {{1, "はがき", 12, 12},   {2, "封筒", 14, 14},   {3, "ﾀｯｸｼｰﾙ", 8, 8},
                     {4, "宅急便ﾌｫｰﾑ", 3, 3}, {5, "一覧表", 13, 13}, {6, "ﾁｪｯｸﾘｽﾄ", 8, 8},
                     {7, "ｱﾄﾞﾚｽ帳", 5, 5}};
  for (int c = 0; c < 7; ++c) {
    const uint8_t* category = categories + 42 * c;
    EXPECT_EQ(ReadAt(category, 0, 2), kCategories[c].id);
    EXPECT_EQ(TextAt(category, 2, 32), kCategories[c].name);
    EXPECT_EQ(ReadAt(category, 34, 2), kCategories[c].highestPaper);
    EXPECT_EQ(ReadAt(category, 36, 2), kCategories[c].papers);
  }
  auto paper = [&](int c, int p) {
    return BlockBytes(static_cast<uint32_t>(ReadAt(categories + 42 * c, 38, 4))) + 104 * p;
  };
  // Postcards keep forms 4 and 8 free; paper 12 has three forms.
  EXPECT_EQ(ReadAt(paper(0, 0), 94, 2), 8);
  EXPECT_EQ(ReadAt(paper(0, 0), 96, 2), 6);
  EXPECT_EQ(ReadAt(paper(0, 11), 94, 2), 4);
  EXPECT_EQ(ReadAt(paper(1, 0), 94, 2), 3);
  EXPECT_EQ(ReadAt(paper(1, 9), 94, 2), 2);
  const uint8_t* returnCard = paper(0, 9);
  EXPECT_EQ(TextAt(returnCard, 2, 64), "往復(返信)");
  EXPECT_EQ(ReadAt(returnCard, 74, 4), 200);
  EXPECT_EQ(ReadAt(returnCard, 82, 4), 73);
  EXPECT_EQ(ReadAt(returnCard, 86, 4), 125);
  EXPECT_EQ(ReadAt(returnCard, 90, 4), 2);
  const uint8_t* forms = BlockBytes(static_cast<uint32_t>(ReadAt(returnCard, 98, 4)));
  EXPECT_EQ(ReadAt(forms + 326 * 3, 0, 2), 5);
  EXPECT_EQ(TextAt(forms + 326 * 3, 2, 64), "横書き 宛名あり");
  EXPECT_EQ(TextAt(forms + 326 * 3, 66, 260), "pst10005");
  EXPECT_EQ(ReadAt(paper(4, 1), 90, 4), 2);
  EXPECT_EQ(ReadAt(paper(4, 8), 90, 4), 1);
  const uint8_t* book = paper(6, 4);
  EXPECT_EQ(TextAt(book, 2, 64), "ｼｽﾃﾑ手帳(AVERY L7902)");
  EXPECT_EQ(ReadAt(book, 0, 2), 5);
  const uint8_t* bookForms = BlockBytes(static_cast<uint32_t>(ReadAt(book, 98, 4)));
  EXPECT_EQ(TextAt(bookForms, 66, 260), "adr05001");
}

}  // namespace
