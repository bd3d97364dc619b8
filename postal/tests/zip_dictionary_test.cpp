// Loading zipdic7.dat: counted loads, progress from 0 to 100, damaged files refused whole
// without reading outside them, and entry blocks read once, by a reader that shares the file.
#include "postal/zip_dictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/modules.h"
#include "platform/ui/ui.h"
#include "postal/postdic7.h"
#include "postal/tests/postal_test_support.h"

namespace {

class ZipDictionaryTest : public testing::Test {
 protected:
  void TearDown() override {
    while (Dictionary().references > 0) FreeZipDictionary();
    ResetFileFaults();
  }
  // The folder with `bytes` as its zipdic7.dat, ending in a separator.
  std::string FolderWith(const std::string& bytes) {
    EXPECT_TRUE(WriteWholeFile(scratch_.Path("zipdic7.dat"), bytes));
    return scratch_.path() + "/";
  }
  ScratchFolder scratch_;
};

// Where the blocks of a dictionary file begin.
struct Layout {
  size_t tableHeads[kZipStringTables + kZipPrefectures];
  size_t ranges;
  size_t total;
  size_t entries;
};

Layout LayoutOf(const std::string& file) {
  Layout layout{};
  size_t at = 0;
  for (size_t& head : layout.tableHeads) {
    head = at;
    ZipStringTableHead h;
    std::memcpy(&h, file.data() + at, sizeof h);
    at += sizeof h + h.size + size_t(h.count) * 4;
  }
  layout.ranges = at;
  layout.total = at + kZipRangeBlockBytes;
  layout.entries = layout.total + 4;
  return layout;
}

void Put32(std::string* file, size_t at, uint32_t value) { std::memcpy(file->data() + at, &value, 4); }
uint32_t Get32(const std::string& file, size_t at) {
  uint32_t value;
  std::memcpy(&value, file.data() + at, 4);
  return value;
}

TEST_F(ZipDictionaryTest, LoadsAreCountedAndTheLastReleaseFreesTheTables) {
  std::string folder = FolderWith(SmallDictionary());
  EXPECT_EQ(InitZipDictionary(folder, 0), 1);
  EXPECT_EQ(Dictionary().tables[0].count, 47u);
  StartCountingFileCalls();
  EXPECT_EQ(InitZipDictionary(folder, 0), 1);
  EXPECT_EQ(CountFileCalls(FileOperation::Open, "zipdic7.dat"), 0) << "a second load reads nothing";
  EXPECT_EQ(Dictionary().references, 2);
  EXPECT_EQ(FreeZipDictionary(), 1);
  EXPECT_TRUE(ZipDictionaryLoaded());
  EXPECT_EQ(Dictionary().tables[0].count, 47u);
  EXPECT_EQ(FreeZipDictionary(), 1);
  EXPECT_FALSE(ZipDictionaryLoaded());
  EXPECT_EQ(Dictionary().tables[0].count, 0u);
  // A release without a load leaves the count at 0.
  EXPECT_EQ(FreeZipAdrsData7(), 1);
  EXPECT_EQ(Dictionary().references, 0);
}

TEST_F(ZipDictionaryTest, AFolderGetsOneSeparatorAndAMissingFileLoadsNothing) {
  FolderWith(SmallDictionary());
  EXPECT_EQ(InitZipDictionary(scratch_.path(), 0), 1);
  EXPECT_EQ(Dictionary().path, scratch_.path() + "/zipdic7.dat");
  FreeZipDictionary();
  EXPECT_EQ(InitZipDictionary(scratch_.path() + "/", 0), 1);
  EXPECT_EQ(Dictionary().path, scratch_.path() + "/zipdic7.dat");
  FreeZipDictionary();
  EXPECT_EQ(InitZipDictionary(scratch_.Path("nowhere"), 0), 0);
  EXPECT_EQ(Dictionary().references, 0);
}

TEST_F(ZipDictionaryTest, TheExportLoadsFromTheFolderOfTheCallersModule) {
  EXPECT_EQ(InitZipAdrsData7(0, 0), 1);  // the test program lies beside the build's dictionary
  EXPECT_EQ(Dictionary().folder, GetModuleFolder(0));
  EXPECT_EQ(Dictionary().path, GetModuleFolder(0) + "zipdic7.dat");
  EXPECT_EQ(FreeZipAdrsData7(), 1);
}

// Records the positions a progress bar is set to.
std::vector<WPARAM> positions;
LRESULT ProgressBar(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_SETPOS) positions.push_back(wParam);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeProgressBar() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProgressBar;
    wc.lpszClassName = "RecordingProgress";
    return RegisterClassA(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowExA(0, "RecordingProgress", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
}

TEST_F(ZipDictionaryTest, TheProgressBarMovesFromNoughtToAHundred) {
  HWND bar = MakeProgressBar();
  positions.clear();
  EXPECT_EQ(InitZipDictionary(FolderWith(SmallDictionary()), bar), 1);
  ASSERT_GT(positions.size(), 10u);
  EXPECT_EQ(positions.front(), 0u);
  EXPECT_EQ(positions.back(), 100u);
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_LE(positions[i - 1], positions[i]);
  positions.clear();
  FreeZipDictionary();
  EXPECT_EQ(InitZipDictionary(FolderWith(""), bar), 0) << "an empty file";
  EXPECT_EQ(InitZipDictionary(FolderWith(""), 0), 0);
  EXPECT_TRUE(positions.empty());
  EXPECT_EQ(Dictionary().references, 0);
  DestroyWindow(bar);
}

TEST_F(ZipDictionaryTest, EveryDamageIsRefusedWhole) {
  const std::string good = SmallDictionary();
  const Layout at = LayoutOf(good);
  const size_t areaOfTable1 = at.tableHeads[1] + 8;
  const uint32_t total = Get32(good, at.total);
  struct Damage {
    const char* what;
    std::function<void(std::string*)> make;
  };
  const Damage damages[] = {
      {"cut in a table head", [&](std::string* f) { f->resize(at.tableHeads[1] + 5); }},
      {"cut in a string area", [&](std::string* f) { f->resize(areaOfTable1 + 3); }},
      {"cut in the offsets", [&](std::string* f) { f->resize(at.tableHeads[2] - 2); }},
      {"cut in a prefecture table", [&](std::string* f) { f->resize(at.tableHeads[kZipStringTables] + 9); }},
      {"cut in the ranges", [&](std::string* f) { f->resize(at.ranges + 100); }},
      {"cut in the entry count", [&](std::string* f) { f->resize(at.total + 2); }},
      {"cut in the entries", [&](std::string* f) { f->resize(f->size() - 1); }},
      {"bytes after the entries", [&](std::string* f) { f->append("x"); }},
      {"an offset past its area", [&](std::string* f) {
         Put32(f, at.tableHeads[2] - 4, Get32(*f, at.tableHeads[1] + 4));  // the area's size
       }},
      {"a string area without its NUL", [&](std::string* f) {
         (*f)[at.tableHeads[2] - 4 * Get32(*f, at.tableHeads[1]) - 1] = 'x';
       }},
      {"a huge string count", [&](std::string* f) { Put32(f, at.tableHeads[0], 0xFFFFFFF0u); }},
      {"a huge string area", [&](std::string* f) { Put32(f, at.tableHeads[0] + 4, 0xFFFFFFF0u); }},
      {"a huge entry count", [&](std::string* f) { Put32(f, at.total, 0x7FFFFFFFu); }},
      {"a group range past the entries", [&](std::string* f) { Put32(f, at.ranges + 10 * 8 + 4, total); }},
      {"a prefecture range past the entries",
       [&](std::string* f) { Put32(f, at.ranges + kZipCodeGroups * 8 + 12 * 8, total + 1); }},
      {"a range ending before it begins", [&](std::string* f) {
         Put32(f, at.ranges + 10 * 8, 3);
         Put32(f, at.ranges + 10 * 8 + 4, 0);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::string file = good;
    damage.make(&file);
    ASSERT_NE(file, good);
    EXPECT_EQ(InitZipDictionary(FolderWith(file), 0), 0);
    EXPECT_EQ(Dictionary().references, 0);
    EXPECT_EQ(Dictionary().tables[0].count, 0u) << "nothing stays loaded";
  }
  EXPECT_EQ(InitZipDictionary(FolderWith(good), 0), 1) << "the undamaged file loads";
}

TEST_F(ZipDictionaryTest, AShortReadWhileLoadingLoadsNothing) {
  std::string folder = FolderWith(SmallDictionary());
  ShortenNthRead("zipdic7.dat", 5, 1);
  EXPECT_EQ(InitZipDictionary(folder, 0), 0);
  EXPECT_EQ(Dictionary().references, 0);
}

TEST_F(ZipDictionaryTest, ABlockIsReadOnceAndAnEmptyOneNotAtAll) {
  ASSERT_EQ(InitZipDictionary(FolderWith(SmallDictionary()), 0), 1);
  StartCountingFileCalls();
  uint32_t count = 0;
  ASSERT_TRUE(LoadCodeGroupBlock(10, &count));
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(CurrentEntry(0).code, 1000001u);
  EXPECT_EQ(CurrentEntry(1).code, 1040061u);
  ASSERT_TRUE(LoadCodeGroupBlock(10, &count));
  EXPECT_EQ(CountFileCalls(FileOperation::Open, "zipdic7.dat"), 1);
  // The prefecture cache is its own: both blocks stay.
  ASSERT_TRUE(LoadPrefectureBlock(0, &count));
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(CurrentEntry(2).code, 691204u);
  ASSERT_TRUE(LoadCodeGroupBlock(10, &count));
  EXPECT_EQ(CurrentEntry(0).code, 1000001u);
  EXPECT_EQ(CountFileCalls(FileOperation::Open, "zipdic7.dat"), 2);
  EXPECT_FALSE(LoadCodeGroupBlock(11, &count));
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(CountFileCalls(FileOperation::Open, "zipdic7.dat"), 2) << "an empty group reads nothing";
  EXPECT_FALSE(LoadCodeGroupBlock(100, &count));
  EXPECT_FALSE(LoadPrefectureBlock(47, &count));
}

TEST_F(ZipDictionaryTest, BlocksAreReadWhileAnotherReaderHasTheFileOpen) {
  ASSERT_EQ(InitZipDictionary(FolderWith(SmallDictionary()), 0), 1);
  HANDLE other = CreateFileA(Dictionary().path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  uint32_t count = 0;
  EXPECT_TRUE(LoadCodeGroupBlock(6, &count));
  EXPECT_EQ(count, 3u);
  CloseHandle(other);
}

TEST_F(ZipDictionaryTest, ABlockOfAFileReplacedSinceTheLoadIsNotRead) {
  ASSERT_EQ(InitZipDictionary(FolderWith(SmallDictionary()), 0), 1);
  FolderWith(DictionaryOf({{1000001, 13, "千代田区", "千代田"}}));
  uint32_t count = 0;
  EXPECT_FALSE(LoadCodeGroupBlock(10, &count));
  ShortenNthRead("zipdic7.dat", 1, 5);
  FolderWith(SmallDictionary());
  EXPECT_FALSE(LoadCodeGroupBlock(10, &count)) << "a short block read";
  EXPECT_TRUE(LoadCodeGroupBlock(10, &count));
}

TEST_F(ZipDictionaryTest, StringsAreFoundByIndexWithinTheirTable) {
  ASSERT_EQ(InitZipDictionary(FolderWith(SmallDictionary()), 0), 1);
  std::string text;
  EXPECT_TRUE(GetTableString(0, 12, &text));
  EXPECT_EQ(text, "東京都");
  EXPECT_FALSE(GetTableString(0, 47, &text));
  EXPECT_FALSE(GetTableString(6, 0, &text));
  EXPECT_FALSE(GetTableString(3, 0, &text)) << "level 3 is empty";
}

// A file from elsewhere may hold a code group's entries out of code order: a lookup then reads
// the whole group, in its order, and misses none.
TEST_F(ZipDictionaryTest, ACodeGroupOutOfCodeOrderIsSearchedWhole) {
  struct Case {
    std::vector<PostalRow> rows;
  };
  const Case cases[] = {
      {{{1000001, 13, "千代田区", "千代田"}, {1000002, 13, "千代田区", "皇居外苑"}, {1000005, 13, "千代田区", "丸の内"}}},
      {{{1000005, 13, "千代田区", "丸の内"}, {1000001, 13, "千代田区", "千代田"}, {1000002, 13, "千代田区", "皇居外苑"}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(InitZipDictionary(FolderWith(DictionaryOf(c.rows)), 0), 1);
    HWND list = MakeList();
    char code[16] = "1000002";
    EXPECT_EQ(ZipAdr_Search_LB7(list, code), 1);
    EXPECT_EQ(Items(list), std::vector<std::string>{"100-0002 : 東京都千代田区皇居外苑"});
    std::strcpy(code, "100000");
    EXPECT_EQ(ZipAdr_Search_LB7(list, code), 3);
    std::vector<std::string> expected;
    for (const PostalRow& row : c.rows) {
      expected.push_back("100-000" + std::to_string(row.code % 10) + " : 東京都千代田区" + row.town);
    }
    EXPECT_EQ(Items(list), expected);
    ResetLists();
    FreeZipDictionary();
  }
}

}  // namespace
