// The main program's preferences stored and read back: every value byte for byte, damaged values
// and shorter lists, a whole-file replacement that a failure leaves undone, and where the
// function buttons come from.
#include "data/settings/app_prefs_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/settings/debug_mode.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "data/settings/tests/prefs_bytes.h"
#include "data/settings/tests/prefs_record.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int kFunctionSize = 365;

using Record = PrefsRecord<AppPrefs, FreeAppPrefsHandles>;

void ZeroAt(std::string& image, size_t offset) { memset(&image[offset], 0, 4); }

// Everything a record holds, its lists included, with the handle values themselves left out.
std::string RecordImage(const AppPrefs* prefs) {
  std::string image(reinterpret_cast<const char*>(prefs), sizeof(AppPrefs));
  for (int offset : {3615, 3917, 3927, 3933, 3941}) ZeroAt(image, offset);
  for (int offset : {3615, 3917, 3927, 3933})
    image += "|" + BlockImage(static_cast<HGLOBAL>(ReadAt(prefs, offset, 4)));
  HGLOBAL categories = static_cast<HGLOBAL>(ReadAt(prefs, 3941, 4));
  std::string categoryImage = BlockImage(categories);
  for (size_t c = 0; c + 42 <= categoryImage.size(); c += 42) {
    HGLOBAL papers =
        static_cast<HGLOBAL>(ReadAt(categoryImage.data(), static_cast<int>(c + 38), 4));
    ZeroAt(categoryImage, c + 38);
    std::string paperImage = BlockImage(papers);
    for (size_t p = 0; p + 104 <= paperImage.size(); p += 104) {
      HGLOBAL forms = static_cast<HGLOBAL>(ReadAt(paperImage.data(), static_cast<int>(p + 98), 4));
      ZeroAt(paperImage, p + 98);
      paperImage += "|" + BlockImage(forms);
    }
    categoryImage += "|" + paperImage;
  }
  return image + "|" + categoryImage;
}

// Where two images first differ, for a short failure message.
::testing::AssertionResult SameImage(const std::string& read, const std::string& written) {
  if (read == written) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < read.size() && at < written.size() && read[at] == written[at]) ++at;
  return ::testing::AssertionFailure() << "images differ at byte " << at << " (sizes "
                                       << read.size() << ", " << written.size() << ")";
}

// Replaces a list block of the record with entries of `size` bytes.
void ReplaceList(AppPrefs* prefs, int countOffset, const std::vector<std::vector<uint8_t>>& entries,
                 size_t size) {
  HGLOBAL old = static_cast<HGLOBAL>(ReadAt(prefs, countOffset + 2, 4));
  if (old != 0) GlobalFree(old);
  HGLOBAL block = GlobalAlloc(GHND, entries.size() * size);
  auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
  for (size_t i = 0; i < entries.size(); ++i) memcpy(bytes + i * size, entries[i].data(), size);
  GlobalUnlock(block);
  uint16_t count = static_cast<uint16_t>(entries.size());
  memcpy(reinterpret_cast<uint8_t*>(prefs) + countOffset, &count, 2);
  memcpy(reinterpret_cast<uint8_t*>(prefs) + countOffset + 2, &block, 4);
}

std::vector<std::vector<uint8_t>> ListEntries(const AppPrefs* prefs, int countOffset, size_t size) {
  int count = static_cast<int>(ReadAt(prefs, countOffset, 2));
  std::string image = BlockImage(static_cast<HGLOBAL>(ReadAt(prefs, countOffset + 2, 4)));
  std::vector<std::vector<uint8_t>> entries;
  for (int i = 0; i < count; ++i)
    entries.emplace_back(image.begin() + i * size, image.begin() + (i + 1) * size);
  return entries;
}

std::vector<uint8_t> FunctionEntry(const char* caption, const char* file, int type) {
  std::vector<uint8_t> entry(kFunctionSize, 0);
  strcpy(reinterpret_cast<char*>(entry.data()), caption);
  strcpy(reinterpret_cast<char*>(entry.data()) + 24, file);
  entry[284] = static_cast<uint8_t>(type);
  entry[287] = 2;
  strcpy(reinterpret_cast<char*>(entry.data()) + 294, "電卓(&C)");
  strcpy(reinterpret_cast<char*>(entry.data()) + 326, "F9");
  strcpy(reinterpret_cast<char*>(entry.data()) + 333, "電卓");
  return entry;
}

void PutText(AppPrefs* prefs, int offset, int size, const char* text) {
  memset(reinterpret_cast<char*>(prefs) + offset, 0, size);
  strcpy(reinterpret_cast<char*>(prefs) + offset, text);
}
void PutInt(AppPrefs* prefs, int offset, int width, int32_t value) {
  memcpy(reinterpret_cast<uint8_t*>(prefs) + offset, &value, width);
}

// A default record changed in every kind of field, lists with commas in users' texts.
void ChangeEverything(AppPrefs* p) {
  PutText(p, 4, 32, "山田太郎");
  PutText(p, 56, 80, "山田商事, 東京支店");
  PutInt(p, 216, 2, 1965);
  PutInt(p, 218, 2, 3);
  PutInt(p, 220, 2, 4);
  PutText(p, 434 + 64 * 2, 64, "03-1234-5678");
  PutInt(p, 946 + 4 * 2, 4, 3);
  memcpy(reinterpret_cast<char*>(p) + 978, "family\0VR4", 11);
  PutText(p, 1238, 260, "/home/user/family.VR4");
  PutInt(p, 1500, 2, 15);
  PutText(p, 1766, 260, "/opt/sounds");
  PutInt(p, 3080, 1, 2);
  PutInt(p, 3081, 2, -5);
  PutInt(p, 3345, 2, 3);
  PutInt(p, 3619, 4, 10);
  PutInt(p, 3627, 4, 800);
  PutInt(p, 3635, 4, 0);
  PutInt(p, 3639, 4, 17);
  PutInt(p, 3921, 2, 0x01);
  PutInt(p, 6265 + 3, 1, 1);
  PutInt(p, 6305 + 9, 1, 1);
  PutInt(p, 6379, 2, 2);
  PutText(p, 6643 + 260, 260, "/home/user/old.VR4");
  PutInt(p, 7751, 2, 3);
  PutInt(p, 7753, 1, -1);
  std::vector<std::vector<uint8_t>> functions = ListEntries(p, 3613, kFunctionSize);
  functions.push_back(FunctionEntry("計算,機", "calc.so", 1));
  ReplaceList(p, 3613, functions, kFunctionSize);
  std::vector<std::vector<uint8_t>> holidays = ListEntries(p, 3925, 78);
  std::vector<uint8_t> own = holidays[0];
  memset(own.data(), 0, 30);
  strcpy(reinterpret_cast<char*>(own.data()), "創立記念日,\"特別\"");
  memset(own.data() + 46, 0, 32);
  strcpy(reinterpret_cast<char*>(own.data()) + 46, "A,B.WAV");
  holidays.push_back(own);
  ReplaceList(p, 3925, holidays, 78);
  std::vector<std::vector<uint8_t>> papers = ListEntries(p, 3931, 84);
  memset(papers[0].data(), 0, 64);
  strcpy(reinterpret_cast<char*>(papers[0].data()), "\"A3\" 横");
  ReplaceList(p, 3931, papers, 84);
}

// The stores a record can be written to: the registry, or an ini file named by a full path.
class AppPrefsStores : public ::testing::TestWithParam<int> {
 protected:
  int type() const { return GetParam(); }
  std::string name() const { return type() == 1 ? "VRN2000.INI" : scratch_.Path("export.ini"); }
  PrefsLocation location() {
    MakePrefsPath(name().c_str(), type() == 1 ? kPrefsInRegistry : 2, location_);
    return {location_, type() == 1 ? TRUE : FALSE};
  }

  ScratchFolder scratch_;
  char location_[MAX_PATH] = {};
};

TEST_P(AppPrefsStores, EveryValueComesBackByteForByte) {
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_NE(written.get(), nullptr);
  ChangeEverything(written.get());
  ASSERT_TRUE(WriteAppPrefs(name().c_str(), written.block(), type()));
  Record read(ReadAppPrefs(name().c_str(), type()));
  ASSERT_NE(read.get(), nullptr);
  EXPECT_TRUE(SameImage(RecordImage(read.get()), RecordImage(written.get())));
  EXPECT_EQ(TextAt(read.get(), 978, 260), "family");
  EXPECT_EQ(ReadAt(read.get(), 3613, 2), 5);
}

TEST_P(AppPrefsStores, ADamagedValueTakesItsDefaultAndTheRestStays) {
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ChangeEverything(written.get());
  ASSERT_TRUE(WriteAppPrefs(name().c_str(), written.block(), type()));
  PrefsLocation store = location();
  RegKeyWriteString("ｳｨﾝﾄﾞｳ", "ｳｨﾝﾄﾞｳ", "left,top", store.location, store.registry);
  RegKeyWriteString("ﾕｰｻﾞｰ情報", "誕生日", "", store.location, store.registry);
  RegKeyWriteString("休日・祝日", "祝日3", "壊れた祝日", store.location, store.registry);
  RegKeyWriteInt("環境", "ﾌﾚｰﾑﾀｲﾌﾟ", 7, store.location, store.registry);
  RegKeyWriteString("ｲﾝｽﾄｰﾙ", "ｲﾝｽﾄｰﾙ2", "短い,VRN.DLL,2", store.location, store.registry);
  Record read(ReadAppPrefs(name().c_str(), type()));
  ASSERT_NE(read.get(), nullptr);
  EXPECT_EQ(ReadAt(read.get(), 3345, 2), 0);
  std::vector<std::vector<uint8_t>> functions = ListEntries(read.get(), 3613, kFunctionSize);
  ASSERT_EQ(functions.size(), 5u);
  EXPECT_EQ(TextAt(functions[1].data(), 0, 24), "短い");
  EXPECT_EQ(TextAt(functions[1].data(), 24, 260), "VRN.DLL");
  EXPECT_EQ(ReadAt(functions[1].data(), 284, 2), 2);
  EXPECT_EQ(std::vector<uint8_t>(functions[1].begin() + 286, functions[1].end()),
            std::vector<uint8_t>(kFunctionSize - 286, 0));
  EXPECT_EQ(ReadAt(read.get(), 3619, 4), 0);
  EXPECT_EQ(ReadAt(read.get(), 3627, 4), 640);
  EXPECT_EQ(ReadAt(read.get(), 3631, 4), 400);
  EXPECT_EQ(ReadAt(read.get(), 216, 2), 0);
  std::vector<std::vector<uint8_t>> holidays = ListEntries(read.get(), 3925, 78);
  ASSERT_EQ(holidays.size(), 17u);
  EXPECT_EQ(TextAt(holidays[2].data(), 0, 30), "壊れた祝日");
  EXPECT_EQ(ReadAt(holidays[2].data(), 36, 2), 0);
  EXPECT_EQ(ListEntries(read.get(), 3925, 78)[3], ListEntries(written.get(), 3925, 78)[3]);
  // Every other value is the one written.
  std::string before = RecordImage(written.get());
  std::string after = RecordImage(read.get());
  const struct { size_t offset, size; } damaged[] = {{216, 6}, {3345, 2}, {3619, 16}};
  for (const auto& field : damaged) {
    memset(&before[field.offset], 0, field.size);
    memset(&after[field.offset], 0, field.size);
  }
  EXPECT_TRUE(SameImage(after.substr(0, sizeof(AppPrefs)), before.substr(0, sizeof(AppPrefs))));
}

TEST_P(AppPrefsStores, AShorterListLeavesNoStaleEntries) {
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_TRUE(WriteAppPrefs(name().c_str(), written.block(), type()));
  std::vector<std::vector<uint8_t>> holidays = ListEntries(written.get(), 3925, 78);
  holidays.pop_back();
  ReplaceList(written.get(), 3925, holidays, 78);
  ASSERT_TRUE(WriteAppPrefs(name().c_str(), written.block(), type()));
  PrefsLocation store = location();
  EXPECT_EQ(RegKeyGetCount("休日・祝日", "祝日", store.location, store.registry), 15);
  char text[64];
  RegKeyGetString("休日・祝日", "休日曜日", "", text, sizeof text, store.location, store.registry);
  EXPECT_STREQ(text, "1,0,0,0,0,0,1");
  EXPECT_EQ(RegKeyGetInt("休日・祝日", "振替", 0, store.location, store.registry), 1);
}

TEST_P(AppPrefsStores, AnOldCatalogueIsReplacedOnlyForVersionFourSettings) {
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_TRUE(WriteAppPrefs(name().c_str(), written.block(), type()));
  PrefsLocation store = location();
  DeleteSurplusEntries("宛名印刷\\はがき", "用紙", store.location, 11, store.registry);
  {
    Record read(ReadAppPrefs(name().c_str(), type()));
    const uint8_t* categories = BlockBytes(static_cast<HGLOBAL>(ReadAt(read.get(), 3941, 4)));
    EXPECT_EQ(ReadAt(categories, 36, 2), 12);
  }
  RegKeyWriteString("環境", "version", "03.00", store.location, store.registry);
  Record read(ReadAppPrefs(name().c_str(), type()));
  const uint8_t* categories = BlockBytes(static_cast<HGLOBAL>(ReadAt(read.get(), 3941, 4)));
  EXPECT_EQ(ReadAt(categories, 36, 2), 11);
  EXPECT_EQ(ReadAt(read.get(), 0, 4), 3);
}

// A write that fails stops the writing with FALSE and the error; what was written stays readable.
// The registry takes the whole record in one file write, an ini file one write per value.
TEST_P(AppPrefsStores, AFailedWriteStopsAndReportsItsError) {
  int failing = type() == 1 ? 1 : 40;
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ChangeEverything(written.get());
  StartCountingFileCalls();
  FailNthFileCall(FileOperation::Write, "", failing, ERROR_DISK_FULL);
  EXPECT_FALSE(WriteAppPrefs(name().c_str(), written.block(), type()));
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_DISK_FULL));
  int writes = CountFileCalls(FileOperation::Write);
  ResetFileFaults();
  EXPECT_EQ(writes, failing);
  Record read(ReadAppPrefs(name().c_str(), type()));
  ASSERT_NE(read.get(), nullptr);
  EXPECT_EQ(TextAt(read.get(), 7683, 64), "VRN2000");
}

INSTANTIATE_TEST_SUITE_P(RegistryAndIni, AppPrefsStores, ::testing::Values(1, 2));

TEST(AppPrefsStore, TypeThreeReplacesTheWholeFile) {
  ScratchFolder scratch;
  std::string path = scratch.Path("settings.ini");
  RegKeyWriteString("他の設定", "値", "1", path.c_str(), FALSE);
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_TRUE(WriteAppPrefs(path.c_str(), written.block(), 3));
  char text[16];
  RegKeyGetString("他の設定", "値", "none", text, sizeof text, path.c_str(), FALSE);
  EXPECT_STREQ(text, "none");
  Record read(ReadAppPrefs(path.c_str(), 2));
  EXPECT_TRUE(SameImage(RecordImage(read.get()), RecordImage(written.get())));
}

TEST(AppPrefsStore, AFailedTypeThreeWriteKeepsTheOldFile) {
  ScratchFolder scratch;
  std::string path = scratch.Path("settings.ini");
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_TRUE(WriteAppPrefs(path.c_str(), written.block(), 3));
  std::string before = ReadWholeFile(path);
  ChangeEverything(written.get());
  FailNthFileCall(FileOperation::Write, "", 60, ERROR_DISK_FULL);
  EXPECT_FALSE(WriteAppPrefs(path.c_str(), written.block(), 3));
  ResetFileFaults();
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_EQ(GetFileAttributesA((path + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(AppPrefsStore, ANullNameFailsWithFileErrorTwo) {
  EXPECT_EQ(ReadAppPrefs(nullptr, 1), 0u);
  EXPECT_EQ(GetFileError(), 2);
  EXPECT_FALSE(WriteAppPrefs(nullptr, 0, 1));
  EXPECT_EQ(GetFileError(), 2);
}

TEST(AppPrefsStore, TheWindowsIniWinsTheFunctionButtonsWhenItHasMore) {
  ScratchFolder scratch;
  Record defaults(ReadAppPrefs("VRN2000.INI", 1));
  PutInt(defaults.get(), 3619, 4, 33);
  ASSERT_TRUE(WriteAppPrefs("VRN2000.INI", defaults.block(), 1));
  char ini[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInWindowsFolder, ini);
  for (int n = 1; n <= 5; ++n)
    RegKeyWriteString(
        "ｲﾝｽﾄｰﾙ", ("ｲﾝｽﾄｰﾙ" + std::to_string(n)).c_str(),
        ("機能" + std::to_string(n) + ",VRN" + std::to_string(n) + ".DLL,1,1,0,0").c_str(), ini,
        FALSE);
  Record read(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_EQ(ReadAt(read.get(), 3613, 2), 5);
  EXPECT_EQ(TextAt(ListEntries(read.get(), 3613, kFunctionSize)[4].data(), 24, 260), "VRN5.DLL");
  EXPECT_EQ(ReadAt(read.get(), 3619, 4), 33);
}

// Function buttons from an ini file start what they name: a file outside the program folder
// is kept only when the user says so.
TEST(AppPrefsStore, IniFunctionButtonsOutsideTheProgramFolderNeedTheUsersYes) {
  ScratchFolder scratch;
  std::string path = scratch.Path("import.ini");
  Record defaults(ReadAppPrefs("VRN2000.INI", 1));
  ASSERT_TRUE(WriteAppPrefs(path.c_str(), defaults.block(), 3));
  std::string inside = ProgramFolder() + "/tool.so";
  RegKeyWriteString("ｲﾝｽﾄｰﾙ", "ｲﾝｽﾄｰﾙ5", "外部,/opt/other/tool.so,1,0,0,0", path.c_str(), FALSE);
  RegKeyWriteString("ｲﾝｽﾄｰﾙ", "ｲﾝｽﾄｰﾙ6", ("同梱," + inside + ",1,0,0,0").c_str(), path.c_str(),
                    FALSE);
  const struct {
    int answer;
    int count;
  } cases[] = {{IDNO, 5}, {IDYES, 6}};
  for (const auto& c : cases) {
    ScriptedResponder responder;
    responder.Script({c.answer});
    Record read(ReadAppPrefs(path.c_str(), 2));
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_NE(responder.asked()[0].text.find("/opt/other/tool.so"), std::string::npos);
    ASSERT_EQ(ReadAt(read.get(), 3613, 2), c.count);
    std::vector<std::vector<uint8_t>> entries = ListEntries(read.get(), 3613, kFunctionSize);
    EXPECT_EQ(TextAt(entries[4].data(), 0, 24), c.answer == IDYES ? "外部" : "同梱");
  }
}

TEST(AppPrefsStore, ProgramFolderFiles) {
  ScratchFolder scratch;
  EXPECT_TRUE(IsProgramFolderFile("VRNADRS.DLL"));
  EXPECT_TRUE(IsProgramFolderFile((ProgramFolder() + "/x.so").c_str()));
  EXPECT_FALSE(IsProgramFolderFile("/usr/lib/x.so"));
  EXPECT_FALSE(IsProgramFolderFile((ProgramFolder() + "/../x.so").c_str()));
  EXPECT_FALSE(IsProgramFolderFile("..\\x.dll"));
}

}  // namespace

namespace {

// The catalogue's reading and writing is traced in the debug log.
TEST(AppPrefsStore, TheCatalogueIsTracedInDebugMode) {
  ScratchFolder scratch;
  Record written(ReadAppPrefs("VRN2000.INI", 1));
  WriteDebugMode(kDebugOverwrite);
  ReadDebugMode();
  std::string log = scratch.Path("trace.txt");
  ASSERT_EQ(OpenDebugLog(log.c_str()), 1);
  ASSERT_TRUE(WriteAppPrefs("VRN2000.INI", written.block(), 1));
  Record read(ReadAppPrefs("VRN2000.INI", 1));
  CloseDebugLog();
  WriteDebugMode(kDebugOff);
  ReadDebugMode();
  std::string text = ReadWholeFile(log);
  for (const char* line :
       {" <ﾚｼﾞｽﾄﾘWrite> 宛名印刷 Reg adrsPaperCnt=7,adrsPaperTbl=",
        " <ﾚｼﾞｽﾄﾘWrite> 宛名印刷\\封筒 Reg paperCnt=14,paperTbl=",
        " <ﾚｼﾞｽﾄﾘWrite> はがき/往復(返信) Reg nFormCnt=6, hFormTbl=",
        " <ﾚｼﾞｽﾄﾘWrite> Reg FormFile pst10005  No=5", " <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Reg adrsPaperCnt=7",
        " <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Get 用紙分類3", " <ﾚｼﾞｽﾄﾘRead> 宛名印刷 ﾀｯｸｼｰﾙ Reg paperCnt=8",
        " <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Get 宛名印刷\\一覧表/用紙13",
        " <ﾚｼﾞｽﾄﾘRead> 宛名印刷 一覧表/Ａ４(縦) Reg nFormCnt=3"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
