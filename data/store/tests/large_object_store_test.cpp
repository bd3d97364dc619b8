#include "data/store/large_object_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/container_reader.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

std::string Slashed(const char* path) {
  std::string name = path;
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

// A picture or memo record as a caller holds it: RecKey {0, serial}, then bytes from the seed.
std::string MakeRecord(DWORD length, DWORD serial, char seed) {
  std::string record = Filled(length, seed);
  RecKey key = {{0, serial}};
  std::memcpy(record.data(), &key, sizeof key);
  return record;
}

HGLOBAL BlockOf(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GHND, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

std::string BytesOf(HGLOBAL block) {
  std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

class LargeObjectStore : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    ASSERT_EQ(CreateBitmapIndex(1), 1);
    ASSERT_EQ(CreateBitmapFile(1), 1);
    char path[MAX_PATH];
    GetBitmapIndexName(1, path);
    indexPath_ = Slashed(path);
    GetBitmapFileName(1, path);
    bitmapPath_ = Slashed(path);
  }
  void TearDown() override {
    for (int kind : {1, 2}) {
      DeleteBitmapIndex(kind);
      DeleteBitmapFile(kind);
    }
    ContainerTest::TearDown();
  }

  // Passes a record through WriteBitmapData; `stored` becomes what the engine would keep.
  DWORD Write(int type, const std::string& record, std::string* stored, int kind = 1) {
    std::string buffer = record;
    DWORD result = WriteBitmapData(kind, type, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (IsLargeObjectRecord(type, static_cast<DWORD>(record.size())) && result != 0)
      buffer.resize(LargeObjectStoredLength(type));
    *stored = buffer;
    return result;
  }

  // The whole record that a stored one stands for, or "" when ReadBitmapData gives none.
  std::string Read(int type, const std::string& stored, int kind = 1) {
    HGLOBAL block = BlockOf(stored);
    HGLOBAL whole = ReadBitmapData(kind, type, block);
    if (whole == 0) {
      GlobalFree(block);
      return {};
    }
    std::string bytes = BytesOf(whole);
    GlobalFree(whole);
    return bytes;
  }

  BitmapEntry Entry(int type, const std::string& stored, int* found) {
    BitmapEntry entry = {};
    HGLOBAL block = BlockOf(stored);
    *found = GetBitmapEntry(1, type, block, &entry);
    GlobalFree(block);
    return entry;
  }

  // Saves both sections into a container file; their bytes in `index` and `bitmap`.
  bool Save(std::string* index, std::string* bitmap) {
    std::string path = scratch_.Path("saved.VR4");
    HANDLE container = CreateMyFile(path.c_str());
    if (container == INVALID_HANDLE_VALUE) return false;
    LONGLONG indexSize = StoreBitmapIndex(container, 1, 100);
    LONGLONG bitmapSize = indexSize > 0 ? StoreBitmapFile(container, 1, 100 + indexSize) : 0;
    CloseHandle(container);
    if (indexSize <= 0 || bitmapSize <= 0) return false;
    std::string bytes = ReadWholeFile(path);
    *index = bytes.substr(100, static_cast<size_t>(indexSize));
    *bitmap = bytes.substr(100 + static_cast<size_t>(indexSize));
    return bitmap->size() == static_cast<size_t>(bitmapSize);
  }

  // Opens the store again from saved sections, as opening a data file does.
  int Load(const std::string& index, const std::string& bitmap) {
    DeleteBitmapIndex(1);
    DeleteBitmapFile(1);
    HGLOBAL block = BlockOf(index);
    int loaded = LoadBitmapIndex(1, block, static_cast<DWORD>(index.size()));
    GlobalFree(block);
    if (!loaded) return 0;
    std::string path = scratch_.Path("sections");
    if (!WriteWholeFile(path, bitmap)) return 0;
    HANDLE file = OpenMyFile(path.c_str(), FALSE);
    int done = LoadContainerSection(file, 0, bitmap.size(), LoadBitmapFile, 1);
    CloseHandle(file);
    return done;
  }

  BitmapIndexHead IndexFileHead() {
    BitmapIndexHead head = {};
    std::string bytes = ReadWholeFile(indexPath_);
    if (bytes.size() >= sizeof head) std::memcpy(&head, bytes.data(), sizeof head);
    return head;
  }

  std::string indexPath_;
  std::string bitmapPath_;
};

TEST_F(LargeObjectStore, ThresholdsDecideWhereTheVariablePartGoes) {
  struct Case {
    int type;
    DWORD length;
    bool toStore;
  };
  const Case cases[] = {
      {21, 32766, false}, {21, 32767, true}, {13, 65534, false}, {13, 65535, true}, {13, 32767, false},
  };
  DWORD serial = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " length " << c.length);
    EXPECT_EQ(IsLargeObjectRecord(c.type, c.length), c.toStore);
    std::string record = MakeRecord(c.length, serial++, 'a');
    std::string stored;
    DWORD result = Write(c.type, record, &stored);
    if (!c.toStore) {
      EXPECT_EQ(result, c.length);
      EXPECT_TRUE(stored == record);
      EXPECT_EQ(Read(c.type, stored), "");
      EXPECT_EQ(GetFileError(), 0);
      continue;
    }
    ASSERT_NE(result, 0u);
    DWORD stubAt = c.type == 21 ? 206 : 26;
    EXPECT_EQ(stored.size(), c.type == 21 ? 215u : 35u);
    EXPECT_TRUE(stored.compare(0, stubAt, record, 0, stubAt) == 0);
    DWORD marker = 0;
    DWORD key = 0;
    std::memcpy(&marker, stored.data() + stubAt, 4);
    std::memcpy(&key, stored.data() + stubAt + 4, 4);
    EXPECT_EQ(marker, 0xFFFFFFFFu);
    EXPECT_EQ(key, result);
    EXPECT_EQ(stored[stubAt + 8], '\0');
    EXPECT_TRUE(Read(c.type, stored) == record);
  }
  EXPECT_EQ(LargeObjectStoredLength(13), 35u);
  EXPECT_EQ(LargeObjectStoredLength(21), 215u);
  EXPECT_EQ(LargeObjectStoredLength(11), 0u);
}

TEST_F(LargeObjectStore, KeysAndPartsSurviveASaveAndCountOn) {
  std::string memo = MakeRecord(40000, 7, 'm');
  std::string picture = MakeRecord(70000, 8, 'p');
  std::string storedMemo, storedPicture;
  ASSERT_EQ(Write(21, memo, &storedMemo), 1u);
  ASSERT_EQ(Write(13, picture, &storedPicture), 2u);
  std::string index, bitmap;
  ASSERT_TRUE(Save(&index, &bitmap));
  EXPECT_TRUE(index == ReadWholeFile(indexPath_));
  EXPECT_TRUE(bitmap == ReadWholeFile(bitmapPath_));
  EXPECT_EQ(bitmap.size(), 8u + (40000 - 206) + (70000 - 26));

  ASSERT_EQ(Load(index, bitmap), 1);
  EXPECT_TRUE(Read(21, storedMemo) == memo);
  EXPECT_TRUE(Read(13, storedPicture) == picture);
  std::string another;
  EXPECT_EQ(Write(21, MakeRecord(33000, 9, 'n'), &another), 3u);
}

TEST_F(LargeObjectStore, ALongerRewriteTakesANewKeyAndAShorterOneIsMarkedShrunk) {
  std::string stored;
  ASSERT_EQ(Write(21, MakeRecord(40000, 5, 'a'), &stored), 1u);
  std::string longer = MakeRecord(50000, 5, 'b');
  std::string storedLonger;
  ASSERT_EQ(Write(21, longer, &storedLonger), 2u);
  int found = 0;
  Entry(21, stored, &found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  ClearFileError();
  EXPECT_TRUE(Read(21, storedLonger) == longer);

  std::string shorter = MakeRecord(35000, 5, 'c');
  std::string storedShorter;
  ASSERT_EQ(Write(21, shorter, &storedShorter), 2u);
  BitmapEntry entry = Entry(21, storedShorter, &found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(entry.shrunk, 1);
  EXPECT_EQ(+entry.length, 35000u - 206);
  EXPECT_TRUE(Read(21, storedShorter) == shorter);

  // The save compacts: only the live part is left, at the first offset, no longer shrunk.
  std::string index, bitmap;
  ASSERT_TRUE(Save(&index, &bitmap));
  EXPECT_EQ(bitmap.size(), 8u + 35000 - 206);
  entry = Entry(21, storedShorter, &found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(entry.shrunk, 0);
  EXPECT_EQ(+entry.offset, 8u);
  EXPECT_TRUE(Read(21, storedShorter) == shorter);
}

TEST_F(LargeObjectStore, ARewriteBelowTheThresholdAndADeleteReleaseTheEntry) {
  std::string first, second;
  ASSERT_NE(Write(21, MakeRecord(40000, 1, 'a'), &first), 0u);
  ASSERT_NE(Write(13, MakeRecord(70000, 2, 'b'), &second), 0u);
  std::string small = MakeRecord(3000, 1, 'c');
  std::string stored;
  EXPECT_EQ(Write(21, small, &stored), 3000u);
  int found = 0;
  Entry(21, first, &found);
  EXPECT_EQ(found, 0);

  EXPECT_EQ(DeleteBitmapData(1, 13, second.data()), 1);
  EXPECT_EQ(DeleteBitmapData(1, 13, second.data()), 0);
  EXPECT_EQ(Read(13, second), "");
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  std::string index, bitmap;
  ASSERT_TRUE(Save(&index, &bitmap));
  EXPECT_EQ(bitmap.size(), 8u);
  EXPECT_EQ(+IndexFileHead().lastKey, 2u);
}

TEST_F(LargeObjectStore, AnIndexWithUnusedTrailingSlotsLoadsWithItsLiveCount) {
  std::string record = MakeRecord(66000, 3, 'q');
  std::string stored;
  ASSERT_EQ(Write(13, record, &stored), 1u);
  std::string index, bitmap;
  ASSERT_TRUE(Save(&index, &bitmap));
  // The saved head counts every slot written, the 49 empty ones after the live one too.
  BitmapIndexHead head;
  std::memcpy(&head, index.data(), sizeof head);
  EXPECT_EQ(+head.version, kBitmapVersion);
  EXPECT_EQ(+head.count, 50u);
  EXPECT_EQ(index.size(), 16u + 50 * 26);

  ASSERT_EQ(Load(index, bitmap), 1);
  EXPECT_EQ(+IndexFileHead().count, 1u);
  EXPECT_TRUE(Read(13, stored) == record);
}

TEST_F(LargeObjectStore, AFailedWriteLeavesRecordTableAndStoredPartAsTheyWere) {
  std::string original = MakeRecord(40000, 4, 'o');
  std::string stored;
  ASSERT_EQ(Write(21, original, &stored), 1u);
  std::string bitmapBefore = ReadWholeFile(bitmapPath_);
  for (DWORD length : {35000u, 40000u, 45000u}) {
    SCOPED_TRACE(length);
    std::string rewrite = MakeRecord(length, 4, 'r');
    std::string buffer = rewrite;
    FillDiskAfter("btmp4", 1000);
    EXPECT_EQ(WriteBitmapData(1, 21, buffer.data(), length), 0u);
    ResetFileFaults();
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_DISK_FULL));
    ClearFileError();
    EXPECT_TRUE(buffer == rewrite);
    EXPECT_TRUE(ReadWholeFile(bitmapPath_) == bitmapBefore);
    int found = 0;
    BitmapEntry entry = Entry(21, stored, &found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(entry.shrunk, 0);
    EXPECT_TRUE(Read(21, stored) == original);
  }
}

TEST_F(LargeObjectStore, CompactionFaultedAtAnyFileCallLeavesAWholeStore) {
  std::vector<std::string> records;
  std::vector<std::string> stored;
  std::string compactedBody;
  // Three parts; the second is deleted and the third rewritten shorter, so a save compacts.
  auto fill = [&] {
    DeleteBitmapIndex(1);
    DeleteBitmapFile(1);
    ASSERT_EQ(CreateBitmapIndex(1), 1);
    ASSERT_EQ(CreateBitmapFile(1), 1);
    records = {MakeRecord(33000, 1, 'a'), MakeRecord(66000, 2, 'b'), MakeRecord(50000, 3, 'c')};
    stored.assign(3, {});
    for (int n = 0; n < 3; ++n) ASSERT_NE(Write(n == 1 ? 13 : 21, records[n], &stored[n]), 0u);
    ASSERT_EQ(DeleteBitmapData(1, 13, records[1].data()), 1);
    records[2] = MakeRecord(34000, 3, 'd');
    ASSERT_NE(Write(21, records[2], &stored[2]), 0u);
  };
  fill();
  std::string before = ReadWholeFile(bitmapPath_).substr(8);
  std::string index, bitmap;
  StartCountingFileCalls();
  ASSERT_TRUE(Save(&index, &bitmap));
  int calls = CountFileCalls(FileOperation::Any);
  ResetFileFaults();
  compactedBody = bitmap.substr(8);
  ASSERT_EQ(compactedBody.size(), (33000u - 206) + (34000u - 206));

  char work[MAX_PATH];
  GetWorkFolder(81, work, TRUE, kWorkFolderWork);
  std::string workPath = Slashed(work) + ".rec";
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    fill();
    FailNthFileCall(FileOperation::Any, "", n, ERROR_WRITE_FAULT);
    std::string ignoredIndex, ignoredBitmap;
    Save(&ignoredIndex, &ignoredBitmap);
    ResetFileFaults();
    ClearFileError();
    // Either the old parts or the whole compacted ones, never anything between (the heads
    // hold the time of creation).
    std::string now = ReadWholeFile(bitmapPath_).substr(8);
    EXPECT_TRUE(now == before || now == compactedBody);
    EXPECT_EQ(GetFileAttributesA(workPath.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Read(21, stored[0]) == records[0]);
    EXPECT_TRUE(Read(21, stored[2]) == records[2]);
    // And the store saves and opens again from there.
    ASSERT_TRUE(Save(&index, &bitmap));
    EXPECT_TRUE(bitmap.substr(8) == compactedBody);
    ASSERT_EQ(Load(index, bitmap), 1);
    EXPECT_TRUE(Read(21, stored[0]) == records[0]);
    EXPECT_TRUE(Read(21, stored[2]) == records[2]);
  }
}

// Section bytes of a head and entries as another writer might have left them.
std::string IndexSection(DWORD lastKey, DWORD count, std::initializer_list<BitmapEntry> entries) {
  BitmapIndexHead head = {kBitmapVersion, lastKey, count, 0};
  std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
  for (const BitmapEntry& entry : entries) bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  return bytes;
}

BitmapEntry LiveEntry(DWORD key, int16_t type, DWORD serial, DWORD offset, DWORD length) {
  BitmapEntry entry = {};
  entry.key = key;
  entry.type = type;
  entry.recKey = {{0, serial}};
  entry.offset = offset;
  entry.length = length;
  return entry;
}

std::string StubRecord(int type, DWORD serial, DWORD key) {
  std::string record = MakeRecord(LargeObjectStoredLength(type), serial, 's');
  DWORD at = type == 21 ? 206 : 26;
  BitmapStub stub = {kStubMarker, key, {0, 0, 0, 0}};
  std::memcpy(record.data() + at, &stub, kStoredStubSize);
  return record;
}

TEST_F(LargeObjectStore, DamagedIndexSectionsAreRefused) {
  const std::string bitmap = std::string(8, '\0') + Filled(100, 'z');
  struct Case {
    const char* name;
    std::string section;
  };
  const Case cases[] = {
      {"shorter than its head", IndexSection(1, 0, {}).substr(0, 10)},
      {"count beyond its bytes", IndexSection(1, 2, {LiveEntry(1, 21, 1, 8, 10)})},
      {"count near the dword limit", IndexSection(1, 0xFFFFFFFFu, {LiveEntry(1, 21, 1, 8, 10)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFileError();
    EXPECT_EQ(Load(c.section, bitmap), 0);
    EXPECT_EQ(GetFileError(), kContainerDamaged);
    EXPECT_EQ(GetFileAttributesA(indexPath_.c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(LargeObjectStore, EntriesThatPointOutsideTheBitmapFileGiveAnError) {
  const std::string bitmap = std::string(8, '\0') + Filled(100, 'z');
  std::string section = IndexSection(3, 3,
                                     {LiveEntry(1, 21, 1, 8, 100), LiveEntry(2, 21, 2, 50, 100),
                                      LiveEntry(3, 13, 3, 0xFFFFFFF0u, 0x7FFFFFFFu)});
  ASSERT_EQ(Load(section, bitmap), 1);
  std::string whole = Read(21, StubRecord(21, 1, 1));
  ASSERT_EQ(whole.size(), 306u);
  EXPECT_TRUE(whole.substr(206) == bitmap.substr(8));
  for (const std::string& record : {StubRecord(21, 2, 2), StubRecord(13, 3, 3)}) {
    ClearFileError();
    EXPECT_EQ(Read(record.size() == 215 ? 21 : 13, record), "");
    EXPECT_EQ(GetFileError(), kContainerDamaged);
  }
  // A save cannot compact such a store; it keeps the old file and still writes the index.
  ASSERT_EQ(DeleteBitmapData(1, 21, StubRecord(21, 1, 1).data()), 1);
  ClearFileError();
  std::string index, saved;
  ASSERT_TRUE(Save(&index, &saved));
  EXPECT_TRUE(saved == bitmap);
  EXPECT_EQ(GetFileError(), kContainerDamaged);
}

TEST_F(LargeObjectStore, AHeadBehindItsEntriesNeverLeadsToAKeyUsedTwice) {
  const std::string bitmap = std::string(8, '\0') + Filled(100, 'z');
  ASSERT_EQ(Load(IndexSection(1, 2, {LiveEntry(5, 21, 1, 8, 50), LiveEntry(9, 21, 2, 58, 50)}), bitmap), 1);
  std::string stored;
  EXPECT_EQ(Write(21, MakeRecord(33000, 3, 'k'), &stored), 10u);
}

TEST_F(LargeObjectStore, ADeletedEntryAmongTheLiveOnesOfASectionHidesNoneOfThem) {
  const std::string bitmap = std::string(8, '\0') + Filled(150, 'z');
  BitmapEntry gone = LiveEntry(2, 21, 2, 58, 50);
  gone.deleted = 1;
  ASSERT_EQ(Load(IndexSection(3, 3, {LiveEntry(1, 21, 1, 8, 50), gone, LiveEntry(3, 21, 3, 108, 50)}), bitmap), 1);
  EXPECT_EQ(+IndexFileHead().count, 2u);
  EXPECT_TRUE(Read(21, StubRecord(21, 1, 1)).substr(206) == bitmap.substr(8, 50));
  EXPECT_TRUE(Read(21, StubRecord(21, 3, 3)).substr(206) == bitmap.substr(108, 50));
  EXPECT_EQ(Read(21, StubRecord(21, 2, 2)), "");
}

TEST_F(LargeObjectStore, TheBitmapFileSectionArrivesInPiecesAndAFailedPieceLeavesNoFile) {
  std::string first = std::string(8, '\0') + Filled(40, 'f');
  std::string second = Filled(60, 's');
  HGLOBAL one = BlockOf(first);
  HGLOBAL two = BlockOf(second);
  ASSERT_EQ(LoadBitmapFile(1, one, static_cast<DWORD>(first.size()), TRUE), 1);
  ASSERT_EQ(LoadBitmapFile(1, two, static_cast<DWORD>(second.size()), FALSE), 1);
  EXPECT_TRUE(ReadWholeFile(bitmapPath_) == first + second);
  // A first piece starts the file again.
  ASSERT_EQ(LoadBitmapFile(1, one, static_cast<DWORD>(first.size()), TRUE), 1);
  EXPECT_TRUE(ReadWholeFile(bitmapPath_) == first);

  FailNthFileCall(FileOperation::Write, "btmp4", 1, ERROR_WRITE_FAULT);
  EXPECT_EQ(LoadBitmapFile(1, two, static_cast<DWORD>(second.size()), FALSE), 0);
  ResetFileFaults();
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_WRITE_FAULT));
  EXPECT_EQ(GetFileAttributesA(bitmapPath_.c_str()), INVALID_FILE_ATTRIBUTES);
  // A piece that claims more bytes than its block holds is not written.
  ClearFileError();
  EXPECT_EQ(LoadBitmapFile(1, two, 1000, TRUE), 0);
  EXPECT_EQ(GetFileAttributesA(bitmapPath_.c_str()), INVALID_FILE_ATTRIBUTES);
  GlobalFree(one);
  GlobalFree(two);
}

TEST_F(LargeObjectStore, MissingFilesAndUnknownStubsGiveFileError2) {
  ASSERT_EQ(DeleteBitmapFile(1), 1);
  EXPECT_EQ(OpenBitmapFile(1), 0);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesA(bitmapPath_.c_str()), INVALID_FILE_ATTRIBUTES);
  ClearFileError();
  std::string record = MakeRecord(40000, 1, 'a');
  EXPECT_EQ(WriteBitmapData(1, 21, record.data(), 40000), 0u);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(record == MakeRecord(40000, 1, 'a'));

  ASSERT_EQ(CreateBitmapFile(1), 1);
  EXPECT_EQ(OpenBitmapFile(1), 1);
  EXPECT_EQ(OpenBitmapIndex(1), 1);
  ClearFileError();
  EXPECT_EQ(Read(21, StubRecord(21, 1, 42)), "");
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  ClearFileError();
  EXPECT_EQ(CreateBitmapIndex(3), 0);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_PARAMETER));
}

TEST_F(LargeObjectStore, TheExchangeFileHasAStoreOfItsOwn) {
  ASSERT_EQ(CreateBitmapIndex(2), 1);
  ASSERT_EQ(CreateBitmapFile(2), 1);
  std::string memo = MakeRecord(40000, 1, 'x');
  std::string inData, inExchange;
  ASSERT_EQ(Write(21, memo, &inData, 1), 1u);
  std::string other = MakeRecord(45000, 1, 'y');
  ASSERT_EQ(Write(21, other, &inExchange, 2), 1u);
  EXPECT_TRUE(Read(21, inData, 1) == memo);
  EXPECT_TRUE(Read(21, inExchange, 2) == other);
  char exchangePath[MAX_PATH];
  GetBitmapFileName(2, exchangePath);
  EXPECT_NE(Slashed(exchangePath), bitmapPath_);
}

}  // namespace
