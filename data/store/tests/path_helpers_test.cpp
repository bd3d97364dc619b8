/*
 * Checks helpers that join and resolve paths, size temporary space, mark a record's origin, judge
 * where a link belongs and show record errors. The tests do not build on one another. Those that
 * need files make a scratch folder, while injected file faults and the network mode are
 * process-wide state, so the tests that change them put them back at the end.
 */
#include "data/core/path_helpers.h"
#include "data/store/record_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/file_error.h"
#include "data/server/net_client.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

TEST(PathHelpers, AppendPathJoinsWithExactlyOneSeparator) {
  struct Case {
    const char* folder;
    const char* relative;
    const char* joined;
  } cases[] = {{"C:\\A\\", "\\b", "C:\\A\\b"}, {"C:\\A", "b", "C:\\A\\b"}, {"", "b", "b"},
               {"C:\\A", "\\b", "C:\\A\\b"}, {"/a/", "b", "/a/b"}};
  for (const Case& c : cases) {
    char relative[MAX_PATH];
    // AppendPath takes the relative part and returns the joined path in the same buffer, so the
    // literal is first copied into writable space of MAX_PATH bytes.
    std::strcpy(relative, c.relative);
    AppendPath(c.folder, relative);
    EXPECT_STREQ(relative, c.joined) << c.folder << " " << c.relative;
  }
  // The buffer starts non-empty so that the empty result shows it was really written: an empty
  // file name gives an empty path, not the bare module folder.
  char path[MAX_PATH] = "x";
  MakeModuleFilePath("", path);
  EXPECT_STREQ(path, "");
}

TEST(PathHelpers, GetFullPathGivesTheStoredNames) {
  ScratchFolder scratch;
  ASSERT_TRUE(CreateDirectoryA(scratch.Path("Data").c_str(), nullptr));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("Data/Family.VR4"), "x"));
  char full[MAX_PATH];
  // Asks in a different letter case from the one on disk; the answer must carry the case of the
  // stored folder and file names.
  std::string asked = SystemPath(scratch.Path("data/FAMILY.vr4"));
  ASSERT_EQ(GetFullPath(asked.c_str(), full), 1);
  EXPECT_EQ(std::string(full), SystemPath(scratch.Path("Data/Family.VR4")));
  std::string missing = SystemPath(scratch.Path("Data/none.VR4"));
  // Stale text is put in first, because a failed lookup must empty the buffer and not leave an
  // earlier path in it.
  std::strcpy(full, "x");
  EXPECT_EQ(GetFullPath(missing.c_str(), full), 0);
  EXPECT_STREQ(full, "");
}

TEST(PathHelpers, WorkingFilesNeedOneAndAHalfTimesTheDataFile) {
  // Without a data file the answer is a flat 50 MiB. With one it is 1.5 times its size in whole
  // MiB: 40 MiB gives 60, and 1023 bytes round down to 0.
  EXPECT_EQ(RequiredTempSpaceMiB(false, 0), 50u);
  EXPECT_EQ(RequiredTempSpaceMiB(true, 40ull << 20), 60u);
  EXPECT_EQ(RequiredTempSpaceMiB(true, 1023), 0u);
  ScratchFolder scratch;
  EXPECT_EQ(CheckTempDiskSpace(0), 1);
  // A drive that cannot tell its free space lets the open go on.
  FailNthFileCall(FileOperation::DiskSpace, "", 1, ERROR_NOT_READY);
  EXPECT_EQ(CheckTempDiskSpace(0), 1);
  ResetFileFaults();
}

TEST(PathHelpers, OriginBytesBelongToSomeTypesOnly) {
  uint8_t record[32] = {};
  // A non-zero byte where the origin is kept lets type 5 show both refusals: reading answers 0
  // instead of 0x55, and setting leaves 0x55 in place.
  record[9] = 0x55;
  EXPECT_EQ(GetOriginByte(5, record), 0);
  EXPECT_EQ(SetOriginByte(5, record, kOriginKeptLocally), 0);
  EXPECT_EQ(record[9], 0x55);
  for (int type : {1, 2, 3, 4, 11, 21}) {
    EXPECT_EQ(SetOriginByte(type, record, kOriginKeptLocally), 1);
    EXPECT_EQ(GetOriginByte(type, record), 0x70);
  }
}

TEST(PathHelpers, LinkPlacementComparesTheLinkWithItsEnds) {
  // Builds a 30-byte link with the second key words of the link and its two ends at offsets 4, 14
  // and 24, and the end types at 8 and 18. Copying by memcpy matters because offset 14 is not
  // aligned for a DWORD.
  auto link = [](DWORD own, int16_t type1, DWORD key1, int16_t type2, DWORD key2) {
    std::string bytes(30, '\0');
    std::memcpy(&bytes[4], &own, 4);
    std::memcpy(&bytes[8], &type1, 2);
    std::memcpy(&bytes[14], &key1, 4);
    std::memcpy(&bytes[18], &type2, 2);
    std::memcpy(&bytes[24], &key2, 4);
    return bytes;
  };
  const DWORD local = 5;
  // The top byte holds the server number and the low 24 bits the serial. Both keys have serial 5,
  // so they differ in the server byte alone.
  const DWORD server = (3u << 24) | 5;
  struct Case {
    DWORD own, first, second;
    // A result of 1 means the link is on the wrong side: a server link with a local end, or a
    // local link whose ends are both on a server. One local end is enough to keep a link local.
    int expected;
  } cases[] = {{local, local, local, 0}, {server, server, server, 0}, {server, server, local, 1},
               {local, server, server, 1}, {local, server, local, 0}};
  for (const Case& c : cases) EXPECT_EQ(CheckLinkPlacement(link(c.own, 1, c.first, 11, c.second).data()), c.expected);
}

TEST(PathHelpers, RecordErrorsAreShownInClientProgramsOnly) {
  ScriptedResponder responder;
  // In server mode the error must raise no message box, so the responder has nothing recorded
  // before the client part begins.
  InitNetworkServerMode();
  ShowRecordIoError(1, 101, 12, -3);
  EXPECT_TRUE(responder.asked().empty());
  InitNetworkClient(0, kDataClient);
  ShowRecordIoError(11, 102, 12, -3);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_NE(responder.asked()[0].text.find("の削除中にエラーが発生しました。(ﾚｺｰﾄﾞ番号=12,内部ｺｰﾄﾞ=-3)"),
            std::string::npos);
  EXPECT_EQ(responder.asked()[0].caption, "エラー");
  TermNetworkClient();
  // Back to the mode a process starts in.
  InitNetworkServerMode();
}

}  // namespace
