#include "data/store/user_id_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/server/record_keys.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/container_reader.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

class UserIdFile : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    char path[MAX_PATH];
    GetUserIDFileName(1, path);
    path_ = path;
    for (char& c : path_)
      if (c == '\\') c = '/';
  }
  void TearDown() override {
    SetCurrentServerID(0);
    ContainerTest::TearDown();
  }

  // A file of a header and entries, as another writer might have left it.
  void WriteFile(DWORD lastLocal, DWORD count, std::initializer_list<UserIdEntry> entries) {
    UserIdFileHeader header = {kUserIdFileVersion, 0, lastLocal, count};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const UserIdEntry& entry : entries) bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    ASSERT_TRUE(WriteWholeFile(path_, bytes));
  }

  static UserIdEntry Entry(DWORD id, const char* name) {
    UserIdEntry entry = {};
    entry.id = id;
    std::strcpy(entry.name, name);
    return entry;
  }

  UserIdFileHeader FileHeader() {
    UserIdFileHeader header = {};
    std::string bytes = ReadWholeFile(path_);
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    return header;
  }

  std::string path_;
};

TEST_F(UserIdFile, LocalUsersGetSerialIdsThatAreNeverReused) {
  ASSERT_EQ(CreateUserIDFile(1), 1);
  EXPECT_EQ(ReadWholeFile(path_).size(), 16u);
  EXPECT_EQ(FileHeader().version, kUserIdFileVersion);
  DWORD id = 0;
  ASSERT_EQ(AddUserID(1, "佐藤", &id), 1);
  EXPECT_EQ(id, 1u);
  ASSERT_EQ(AddUserID(1, "鈴木", &id), 1);
  EXPECT_EQ(id, 2u);
  std::string before = ReadWholeFile(path_);
  ASSERT_EQ(AddUserID(1, "佐藤", &id), 1);
  EXPECT_EQ(id, 1u);
  EXPECT_TRUE(ReadWholeFile(path_) == before);

  EXPECT_EQ(DelUserID(1, nullptr, 1), 1);
  UserIdFileHeader header = FileHeader();
  EXPECT_EQ(header.count, 1u);
  EXPECT_EQ(header.lastLocalId, 2u);
  EXPECT_EQ(GetUserID(1, "佐藤", &id), 0);
  ASSERT_EQ(AddUserID(1, "高橋", &id), 1);
  EXPECT_EQ(id, 3u);
  EXPECT_EQ(DelUserID(1, "鈴木", 0), 1);
  EXPECT_EQ(DelUserID(1, "鈴木", 0), 0);
  EXPECT_EQ(GetUserID(1, "高橋", &id), 1);
  EXPECT_EQ(id, 3u);
}

TEST_F(UserIdFile, NamesAreComparedWithCaseAndCutAtACharacter) {
  ASSERT_EQ(CreateUserIDFile(1), 1);
  DWORD first = 0, second = 0;
  ASSERT_EQ(AddUserID(1, "abc", &first), 1);
  ASSERT_EQ(AddUserID(1, "ABC", &second), 1);
  EXPECT_NE(first, second);
  // 31 double-byte characters and one more: the last one does not fit whole into 63 bytes.
  std::string longName;
  for (int i = 0; i < 32; ++i) longName += "あ";
  DWORD id = 0;
  ASSERT_EQ(AddUserID(1, longName.c_str(), &id), 1);
  char name[64];
  ASSERT_EQ(GetLoginUserName(1, id, name), 1);
  EXPECT_EQ(std::string(name), longName.substr(0, 62));
  DWORD again = 0;
  EXPECT_EQ(GetUserID(1, longName.c_str(), &again), 1);
  EXPECT_EQ(again, id);
}

TEST_F(UserIdFile, ServerUsersAreMergedUnderTheServerNumberAndNotFoundAsLocal) {
  ASSERT_EQ(CreateUserIDFile(1), 1);
  SetCurrentServerID(1);
  HGLOBAL head = GlobalAlloc(GHND, sizeof(UserIdFileHeader));
  HGLOBAL list = GlobalAlloc(GHND, 2 * sizeof(UserIdEntry));
  static_cast<UserIdFileHeader*>(GlobalLock(head))->count = 3;  // one more than the list holds
  GlobalUnlock(head);
  auto* entries = static_cast<UserIdEntry*>(GlobalLock(list));
  entries[0] = Entry(5, "田中");
  entries[1] = Entry(6, "伊藤");
  GlobalUnlock(list);
  EXPECT_EQ(MergeUserIDList(list, head), 1);
  EXPECT_EQ(GlobalSize(head), 0u);
  EXPECT_EQ(GlobalSize(list), 0u);

  UserIdFileHeader header = FileHeader();
  EXPECT_EQ(header.count, 2u);
  EXPECT_EQ(header.lastLocalId, 0u);
  DWORD id = 0;
  EXPECT_EQ(GetUserID(1, "田中", &id), 0);
  ASSERT_EQ(ReadUserIDFile(1), 1);
  auto* table = static_cast<UserIdEntry*>(GlobalLock(GetUserIDhandle(1)));
  EXPECT_EQ(DWORD{table[0].id}, 0x1000005u);
  EXPECT_EQ(DWORD{table[1].id}, 0x1000006u);
  GlobalUnlock(GetUserIDhandle(1));
  // A local user of the same name is a different user.
  ASSERT_EQ(AddUserID(1, "田中", &id), 1);
  EXPECT_EQ(id, 1u);
}

TEST_F(UserIdFile, TheLoginNameIsTheLastLiveEntryOfTheId) {
  WriteFile(2, 3, {Entry(2, "先の名前"), Entry(1, "一番"), Entry(2, "後の名前")});
  char name[64];
  ASSERT_EQ(GetLoginUserName(1, 2, name), 1);
  EXPECT_STREQ(name, "後の名前");
  ASSERT_EQ(GetLoginUserName(1, 1, name), 1);
  EXPECT_STREQ(name, "一番");
  EXPECT_EQ(GetLoginUserName(1, 7, name), 0);
}

TEST_F(UserIdFile, AFileThatPromisesMoreEntriesThanItHoldsIsRefused) {
  const DWORD counts[] = {3, 0x3FFFFFFF, 0xFFFFFFFF};
  for (DWORD count : counts) {
    WriteFile(2, count, {Entry(1, "一"), Entry(2, "二")});
    ClearFileError();
    EXPECT_EQ(ReadUserIDFile(1), 0) << count;
    EXPECT_EQ(GetFileError(), 1101) << count;
    EXPECT_EQ(GetUserIDhandle(1), 0u);
    DWORD id = 0;
    EXPECT_EQ(AddUserID(1, "三", &id), 0);
  }
  // Bytes after the last entry are ignored.
  WriteFile(2, 1, {Entry(1, "一"), Entry(2, "二")});
  EXPECT_EQ(ReadUserIDFile(1), 1);
  DWORD id = 0;
  EXPECT_EQ(GetUserID(1, "二", &id), 0);
}

TEST_F(UserIdFile, AMissingFileIsReportedAndNotCreated) {
  ClearFileError();
  EXPECT_EQ(ReadUserIDFile(1), 0);
  EXPECT_EQ(GetFileError(), 2);
  EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
  DWORD id = 0;
  EXPECT_EQ(AddUserID(1, "佐藤", &id), 0);
  EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UserIdFile, TheSidesKeepTheirOwnFiles) {
  ASSERT_EQ(CreateUserIDFile(1), 1);
  ASSERT_EQ(CreateUserIDFile(kExchangeUserSide), 1);
  DWORD id = 0;
  ASSERT_EQ(AddUserID(1, "佐藤", &id), 1);
  ASSERT_EQ(AddUserID(kExchangeUserSide, "鈴木", &id), 1);
  EXPECT_EQ(id, 1u);
  EXPECT_EQ(GetUserID(kExchangeUserSide, "佐藤", &id), 0);
  char exchange[MAX_PATH], scratch[MAX_PATH];
  GetUserIDFileName(kExchangeUserSide, exchange);
  GetUserIDFileName(kScratchUserSide, scratch);
  EXPECT_NE(std::string(exchange), path_);
  EXPECT_NE(std::string(exchange).find("d002user4.rec"), std::string::npos);
  EXPECT_NE(std::string(scratch).find("workuser4.rec"), std::string::npos);
}

TEST_F(UserIdFile, TheStoredSectionIsRestoredInPiecesAndStoredWhole) {
  WriteFile(2, 2, {Entry(1, "一"), Entry(2, "二")});
  std::string file = ReadWholeFile(path_);
  ASSERT_EQ(DeleteFileA(path_.c_str()), TRUE);
  HGLOBAL first = GlobalAlloc(GHND, 50);
  HGLOBAL rest = GlobalAlloc(GHND, file.size() - 50);
  std::memcpy(GlobalLock(first), file.data(), 50);
  std::memcpy(GlobalLock(rest), file.data() + 50, file.size() - 50);
  EXPECT_EQ(RestoreUserIDFile(1, first, 50, TRUE), 1);
  EXPECT_EQ(RestoreUserIDFile(1, rest, static_cast<DWORD>(file.size() - 50), FALSE), 1);
  EXPECT_TRUE(ReadWholeFile(path_) == file);
  // A first piece recreates the file.
  EXPECT_EQ(RestoreUserIDFile(1, first, 50, TRUE), 1);
  EXPECT_TRUE(ReadWholeFile(path_) == file.substr(0, 50));
  EXPECT_EQ(RestoreUserIDFile(1, rest, static_cast<DWORD>(file.size() - 50), FALSE), 1);
  GlobalFree(first);
  GlobalFree(rest);

  std::string target = scratch_.Path("target.VR4");
  ASSERT_TRUE(WriteWholeFile(target, std::string(30, 'x')));
  HANDLE container = OpenMyFile(target.c_str(), TRUE);
  EXPECT_EQ(StoreUserIDFile(container, 1, 10), static_cast<LONGLONG>(file.size()));
  CloseHandle(container);
  EXPECT_TRUE(ReadWholeFile(target) == std::string(10, 'x') + file);
}

TEST_F(UserIdFile, AnOpenedContainerRestoresItsUserIdSection) {
  WriteFile(1, 1, {Entry(1, "一")});
  std::string file = ReadWholeFile(path_);
  ASSERT_EQ(DeleteUserIDFile(1), 1);
  ContainerPlan plan;
  plan.sections[0] = Filled(16, 'i');
  plan.sections[1] = Filled(8, 'f');
  plan.sections[2] = file;
  FillSizes(plan);
  std::string target = scratch_.Path("data.VR4");
  ASSERT_TRUE(WriteWholeFile(target, ContainerBytes(plan)));
  HANDLE container = OpenMyFile(target.c_str(), FALSE);
  ContainerLayout layout;
  ASSERT_EQ(CheckContainerHeader(plan.header, 4702 + 16 + 8 + file.size(), &layout), 0);
  EXPECT_EQ(LoadContainerSection(container, layout.userIdOffset, layout.userIdSize, RestoreUserIDFile, 1), 1);
  CloseHandle(container);
  EXPECT_TRUE(ReadWholeFile(path_) == file);
  char name[64];
  EXPECT_EQ(GetLoginUserName(1, 1, name), 1);
  EXPECT_STREQ(name, "一");
}

TEST_F(UserIdFile, AFailedRestoreLeavesNoFile) {
  HGLOBAL block = GlobalAlloc(GHND, 100);
  FillDiskAfter("user4.rec", 40);
  EXPECT_EQ(RestoreUserIDFile(1, block, 100, TRUE), 0);
  ResetFileFaults();
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_DISK_FULL));
  EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(RestoreUserIDFile(1, block, 100, FALSE), 0);
  GlobalFree(block);
}

}  // namespace
