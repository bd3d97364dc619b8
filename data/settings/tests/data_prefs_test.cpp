#include "data/settings/data_prefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/tests/prefs_bytes.h"
#include "platform/base/global_memory.h"

namespace {

struct DefaultRecord {
  DefaultRecord(AppPrefs* app = nullptr) : prefs(new DataPrefs) {
    result = FillDataPrefsDefaults(prefs.get(), app);
  }
  ~DefaultRecord() { FreeDataPrefsHandles(prefs.get()); }
  std::unique_ptr<DataPrefs> prefs;
  DWORD result;
};

// The defaults of the record by offset, one row per field of the layout tables.
const NumberAt kNumbers[] = {
    {0, 4, 4},      {56, 4, 2},      {4, 4, 0},       {84, 4, 0},    {98, 2, 1},    {100, 2, 0},
    {104, 2, 50},   {106, 2, 17},    {108, 2, 0},     {112, 2, 4},   {118, 4, 1},   {122, 4, 1},
    {138, 4, 1},    {142, 4, 0},     {146, 4, 2},     {150, 4, 5},   {154, 4, 0},   {182, 4, 1},
    {498, 4, 1},    {506, 4, 1},     {510, 2, 2},     {512, 4, 1},   {520, 4, 1},   {524, 2, 2},
    {526, 2, 1},    {534, 2, 0},     {536, 2, 1},     {538, 2, 0},   {544, 2, 1},   {546, 4, 1},
    {552, 2, 0},    {554, 2, 1},     {556, 2, 2},     {558, 4, 17},  {562, 2, 17},  {568, 4, 16},
    {572, 2, 16},   {578, 2, 1},     {580, 2, 0},     {654, 2, 210}, {656, 2, 297}, {658, 4, 10},
    {670, 4, 10},   {802, 2, 50},    {804, 2, 70},    {814, 2, 80},  {816, 2, 14},  {826, 2, 14},
    {828, 2, 16},   {836, 2, 16},    {838, 2, 0},     {840, 2, 50},  {842, 2, 17},  {852, 2, 5},
    {858, 2, 5},    {876, 4, 16},    {880, 2, 16},    {886, 4, -1},  {890, 2, 0},   {1116, 2, 0},
    {1118, 2, 50},  {1120, 2, 4113}, {1122, 2, 4},    {1124, 2, 4},  {1126, 2, 4},  {1128, 2, 3},
    {1146, 2, 23},  {1148, 2, 21},   {1150, 2, 21},   {1152, 2, 17}, {1170, 2, 50}, {1172, 2, 50},
    {1174, 2, 50},  {1176, 2, 17},   {1308, 2, 8},    {1310, 4, 8},  {2782, 2, 11}, {2788, 4, 9},
    {2792, 2, 9},   {2798, 2, 0},    {2804, 1, 1},    {2805, 1, 0},  {2808, 2, 50}, {2810, 2, 70},
    {2812, 2, 100}, {2814, 2, 70},   {2816, 2, 0},    {2818, 2, 50}, {2820, 2, 0},  {2822, 2, 1},
    {2824, 2, 1},   {2826, 2, 1},    {2836, 4, 1},    {2884, 4, 1},  {2896, 4, 1},  {2900, 4, 1},
    {2892, 4, 0},   {3008, 2, 17},   {3740, 2, 50},   {3742, 2, 70}, {3744, 2, 0},  {3746, 2, 50},
    {3792, 4, 0},   {3796, 4, 0},    {3800, 2, 2},    {3802, 2, 0},  {3804, 2, 0},  {3806, 2, 5},
    {3808, 4, 2},   {3812, 2, 0},    {3818, 4, 0},    {3822, 2, 0},  {4170, 4, 1},  {4110, 2, 0},
    {4112, 2, 1},   {4134, 2, 58},   {4136, 2, 1044}, {4168, 2, 60},
};

TEST(DataPrefsDefaults, NumbersStandAtTheirOffsets) {
  DefaultRecord record;
  ASSERT_EQ(record.result, 0u);
  for (const NumberAt& field : kNumbers)
    EXPECT_EQ(ReadAt(record.prefs.get(), field.offset, field.width, true), field.value)
        << "offset " << field.offset;
}

TEST(DataPrefsDefaults, ColoursFontsAndTexts) {
  DefaultRecord record;
  const void* p = record.prefs.get();
  // Six colour settings of 8 bytes from 186: four flag bytes, then (red, green, blue).
  const uint8_t colours[6][7] = {{1, 0, 0, 0, 0, 255, 0},     {0, 1, 0, 0, 255, 0, 0},
                                 {0, 0, 0, 0, 255, 0, 0},     {0, 0, 0, 0, 0, 0, 255},
                                 {0, 0, 0, 1, 128, 128, 128}, {0, 0, 0, 0, 255, 0, 0}};
  for (int c = 0; c < 6; ++c)
    for (int b = 0; b < 7; ++b)
      EXPECT_EQ(ReadAt(p, 186 + c * 8 + b, 1), colours[c][b]) << "colour " << c << " byte " << b;
  const int fonts[] = {246, 246 + 42 * 5, 590 + 86, 904 + 86, 2922, 2964, 3016 + 86 + 84, 3748};
  for (int offset : fonts) {
    EXPECT_EQ(TextAt(p, offset, 32), "ＭＳ Ｐゴシック") << "font at " << offset;
    EXPECT_EQ(ReadAt(p, offset + 32, 2), 10);
    EXPECT_EQ(ReadAt(p, offset + 38, 4), 0);
  }
  for (int print : {590, 904, 3016}) EXPECT_EQ(TextAt(p, print, 64), "A4");
  EXPECT_EQ(TextAt(p, 3228, 256), "&T &D");
  EXPECT_EQ(TextAt(p, 3484, 256), "&P");
  const char* greetings[] = {"年賀",   "暑中",    "中元",    "歳暮",
                             "その他", "その他1", "その他2", "その他3"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TextAt(p, 1212 + 12 * i, 12), greetings[i]);
}

// A list block by the offset of its handle.
const uint8_t* List(const DataPrefs* prefs, int handleOffset) {
  return BlockBytes(static_cast<uint32_t>(ReadAt(prefs, handleOffset, 4)));
}

TEST(DataPrefsDefaults, CategoryLists) {
  DefaultRecord record;
  const uint8_t* schedule = List(record.prefs.get(), 564);
  ASSERT_NE(schedule, nullptr);
  struct Row {
    int index, id;
    const char* name;
    int r, g, b;
    const char* sound;
  };
  const Row rows[] = {{0, 1, "会議", 0, 0, 255, "FKAIG1.WAV"},
                      {6, 7, "報告書作成", 128, 0, 0, "FREPO1.WAV"},
                      {14, 16, "誕生日", 0, 0, 128, ""},
                      {15, 15, "その他", 0, 0, 0, "FTTIM1.WAV"},
                      {16, 17, "未分類", 0, 0, 0, ""}};
  for (const Row& row : rows) {
    const uint8_t* entry = schedule + 80 * row.index;
    EXPECT_EQ(ReadAt(entry, 0, 4), row.id);
    EXPECT_EQ(TextAt(entry, 4, 32), row.name);
    EXPECT_EQ(ReadAt(entry, 36, 4), row.r | (row.g << 8) | (row.b << 16));
    EXPECT_EQ(TextAt(entry, 40, 32), row.sound);
  }
  const uint8_t* period = List(record.prefs.get(), 574);
  EXPECT_EQ(ReadAt(period + 80 * 10, 0, 4), 16);
  EXPECT_EQ(TextAt(period + 80 * 13, 4, 32), "未使用");
  EXPECT_EQ(ReadAt(period + 80 * 13, 36, 4), 192 | (192 << 8) | (192 << 16));
  const uint8_t* todo = List(record.prefs.get(), 882);
  EXPECT_EQ(TextAt(todo + 80 * 13, 4, 32), "宴会");
  EXPECT_EQ(ReadAt(todo + 80 * 15, 0, 4), 16);
  EXPECT_EQ(TextAt(todo + 80 * 15, 4, 32), "未分類");
}

TEST(DataPrefsDefaults, AddressLists) {
  DefaultRecord record;
  const DataPrefs* p = record.prefs.get();
  const uint8_t* layout1 = List(p, 1130);
  const int expected1[] = {0, 150, 27, 150, 100, 100, 6, 200};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ReadAt(layout1, 2 * i, 2), expected1[i]);
  const uint8_t* layout4 = List(p, 1142);
  EXPECT_EQ(ReadAt(layout4, 8, 2), 6);
  EXPECT_EQ(GlobalSize(static_cast<uint32_t>(ReadAt(p, 1154, 4))), 164u);
  const uint8_t* first4 = List(p, 1166);
  EXPECT_EQ(ReadAt(first4, 2 * 2, 2), 1001);
  EXPECT_EQ(ReadAt(first4, 2 * 16, 2), 58);
  const uint8_t* second1 = List(p, 1178);
  EXPECT_EQ(ReadAt(second1, 2 * 49, 2), 1044);
  EXPECT_EQ(ReadAt(second1, 2 * 50, 2), 0);
  const uint8_t* todoWidths = List(p, 860);
  const int widths[] = {80, 80, 200, 80, 300};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ReadAt(todoWidths, 2 * i, 2), widths[i]);
  const uint8_t* tel = List(p, 1314);
  EXPECT_EQ(ReadAt(tel + 26 * 1, 0, 4), 2);
  EXPECT_EQ(TextAt(tel + 26 * 1, 4, 12), "携帯");
  EXPECT_EQ(ReadAt(tel + 26 * 6, 16, 2), 7);
  EXPECT_EQ(TextAt(tel + 26 * 7, 4, 12), "その他");
  const uint8_t* titles = List(p, 2784);
  EXPECT_EQ(TextAt(titles + 64 * 8, 0, 64), "代表取締役");
  const uint8_t* classes = List(p, 2794);
  EXPECT_EQ(ReadAt(classes + 48 * 7, 0, 4), 8);
  EXPECT_EQ(TextAt(classes + 48 * 7, 4, 32), "親類・親族");
  EXPECT_EQ(ReadAt(p, 2800, 4), 0);
  EXPECT_EQ(ReadAt(p, 3814, 4), 0);
  EXPECT_EQ(ReadAt(p, 3824, 4), 0);
}

TEST(DataPrefsDefaults, SendersWithoutAUserAreEmptyAndTheFirstIsDefault) {
  DefaultRecord record;
  const DataPrefs* p = record.prefs.get();
  EXPECT_EQ(TextAt(p, 1318, 32), "");
  EXPECT_EQ(ReadAt(p, 1318 + 728, 4), 1);
  EXPECT_EQ(ReadAt(p, 2050 + 728, 4), 0);
}

TEST(DataPrefsDefaults, FirstSenderTakesTheUserAndTheLastTelephoneOfEachType) {
  auto app = std::make_unique<AppPrefs>();
  *app = AppPrefs{};
  strcpy(app->userName, "山田太郎");
  strcpy(app->postalCode, "100-0001");
  strcpy(app->company, "山田商事");
  for (int i = 0; i < 8; ++i) app->telType[i] = -1;
  strcpy(app->tel[1], "03-1111-1111");
  app->telType[1] = 0;
  strcpy(app->tel[4], "03-5555-5555");
  app->telType[4] = 0;
  strcpy(app->tel[6], "03-7777-7777");
  app->telType[6] = 3;
  app->defaultDivision = 9;
  DefaultRecord record(app.get());
  const DataPrefs* p = record.prefs.get();
  EXPECT_EQ(TextAt(p, 1318, 32), "山田太郎");
  EXPECT_EQ(TextAt(p, 1318 + 32, 20), "100-0001");
  EXPECT_EQ(TextAt(p, 1318 + 244, 80), "山田商事");
  EXPECT_EQ(TextAt(p, 1318 + 408, 64), "03-5555-5555");
  EXPECT_EQ(TextAt(p, 1318 + 472, 64), "03-7777-7777");
  EXPECT_EQ(ReadAt(p, 1318 + 728, 4), 0);
  EXPECT_EQ(ReadAt(app.get(), 3074, 4), 1);
}

TEST(DataPrefsDefaults, FreeingClearsEveryHandleAndAnEmptyRecordStaysUnchanged) {
  DefaultRecord record;
  FreeDataPrefsHandles(record.prefs.get());
  for (const DataPrefsList& list : kDataPrefsLists)
    EXPECT_EQ(GetDataPrefsListBlock(record.prefs.get(), list), 0u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadAt(record.prefs.get(), 852 + 2 * i, 2), 0);
  std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(record.prefs.get()),
                              reinterpret_cast<uint8_t*>(record.prefs.get()) + kDataPrefsSize);
  EXPECT_EQ(FreeDataPrefsHandles(record.prefs.get()), 1);
  EXPECT_EQ(memcmp(before.data(), record.prefs.get(), kDataPrefsSize), 0);
  EXPECT_EQ(FreeDataPrefsHandles(nullptr), 0);
}

}  // namespace
