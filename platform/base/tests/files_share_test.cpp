#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr DWORD R = GENERIC_READ;
constexpr DWORD W = GENERIC_WRITE;
constexpr DWORD SR = FILE_SHARE_READ;
constexpr DWORD SW = FILE_SHARE_WRITE;
constexpr DWORD SD = FILE_SHARE_DELETE;

HANDLE Open(const std::string& path, DWORD access, DWORD share) {
  return CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, 0, 0);
}

struct ShareCase {
  DWORD firstAccess, firstShare, secondAccess, secondShare;
  bool secondOpens;
};

// The Windows rule: the second open is refused when its access is not in the first one's share
// mode, or the first one's access is not in its own share mode.
const ShareCase kShareCases[] = {
    {R, SR, R, SR, true},
    {R, SR, W, SR | SW, false},
    {R | W, SR | SW, R | W, SR | SW, true},
    {R | W, 0, R, SR | SW, false},
    {R, SR | SW, R, SR, true},
    {R | W, SR | SW, R, SR, false},
    {0, 0, R, SR | SW, false},
    {R, SR | SW, 0, 0, false},
    {0, 0, 0, SR | SW, true},
    {W, SW, W, SW, true},
    {W, SR | SW, R, SR, false},
    {R | W, SR | SW | SD, R | W, SR | SW, true},
    // Reading and writing wished together, or both refused together, each meet one refusal.
    {R | W, SR, R | W, SR | SW, false},
    {R | W, SW, R | W, SR | SW, false},
    {R, SR | SW, R, 0, false},
    {W, SR | SW, R, 0, false},
    {0, SR | SW, R | W, 0, true},
};

void CheckShareCases(const std::string& path, bool readOnlyFile) {
  for (const ShareCase& c : kShareCases) {
    if (readOnlyFile && ((c.firstAccess | c.secondAccess) & W)) continue;
    SCOPED_TRACE(testing::Message() << "first " << c.firstAccess << "/" << c.firstShare
                                    << " second " << c.secondAccess << "/" << c.secondShare);
    HANDLE first = Open(path, c.firstAccess, c.firstShare);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    HANDLE second = Open(path, c.secondAccess, c.secondShare);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens);
    if (second == INVALID_HANDLE_VALUE) {
      EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    } else {
      CloseHandle(second);
    }
    CloseHandle(first);
    // Closing the first open lifts its refusals.
    HANDLE again = Open(path, c.secondAccess, c.secondShare);
    EXPECT_NE(again, INVALID_HANDLE_VALUE);
    CloseHandle(again);
  }
}

TEST(FileShareModes, OpensInOneProcessFollowTheShareRules) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("s.dat"), "x"));
  CheckShareCases(scratch.Path("s.dat"), false);
}

TEST(FileShareModes, ReadOnlyFilesFollowTheShareRulesToo) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("ro.dat"), "x"));
  chmod(scratch.Path("ro.dat").c_str(), 0444);
  CheckShareCases(scratch.Path("ro.dat"), true);
}

TEST(FileShareModes, ARefusedOpenDoesNotTruncateTheFile) {
  ScratchFolder scratch;
  std::string path = scratch.Path("keep.dat");
  ASSERT_TRUE(WriteWholeFile(path, "contents"));
  HANDLE holder = Open(path, R, SR);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileA(path.c_str(), R | W, SR | SW, nullptr, CREATE_ALWAYS, 0, 0),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(holder);
  EXPECT_EQ(ReadWholeFile(path), "contents");
}

TEST(FileShareModes, DeleteAndMoveNeedShareDelete) {
  ScratchFolder scratch;
  std::string path = scratch.Path("d.dat");
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("target.dat"), "t"));
  HANDLE holder = Open(path, R | W, SR | SW);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(MoveFileA(path.c_str(), scratch.Path("e.dat").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  // Nor may an open file be replaced.
  EXPECT_FALSE(
      MoveFileExA(scratch.Path("target.dat").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(ReadWholeFile(path), "x");
  CloseHandle(holder);

  HANDLE sharing = Open(path, R | W, SR | SW | SD);
  ASSERT_NE(sharing, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(MoveFileA(path.c_str(), scratch.Path("e.dat").c_str()));
  EXPECT_TRUE(DeleteFileA(scratch.Path("e.dat").c_str()));
  char c = 0;
  DWORD done = 0;
  EXPECT_TRUE(ReadFile(sharing, &c, 1, &done, nullptr));  // the handle outlives the name
  EXPECT_EQ(c, 'x');
  CloseHandle(sharing);
}

// A handle standing aside lets exclusive opens and replacements through as a closed one
// would, and takes its share mode back only when no open made meanwhile excludes it.
TEST(FileShareModes, AHandleStandingAsideExcludesNothingUntilItIsTakenBack) {
  ScratchFolder scratch;
  std::string path = scratch.Path("s.dat");
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  HANDLE kept = Open(path, R | W, SR | SW);
  ASSERT_NE(kept, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(IsFileStillNamed(kept));
  ASSERT_TRUE(SetFileStandby(kept, TRUE));
  HANDLE exclusive = Open(path, R | W, 0);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(SetFileStandby(kept, FALSE));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(exclusive);
  ASSERT_TRUE(SetFileStandby(kept, FALSE));
  EXPECT_EQ(Open(path, R | W, 0), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

  // Aside again, the file is replaced under it: the handle no longer holds the named file.
  ASSERT_TRUE(SetFileStandby(kept, TRUE));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("new.dat"), "new"));
  EXPECT_TRUE(MoveFileExA(scratch.Path("new.dat").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(IsFileStillNamed(kept));
  EXPECT_TRUE(DeleteFileA(path.c_str()));
  EXPECT_FALSE(IsFileStillNamed(kept));
  CloseHandle(kept);
}

// Another program's opens and deletes meet a handle of this one standing aside as a closed
// handle, and a taken-back handle as an open one; a killed program's taken-back handle blocks
// nobody.
TEST(FileShareModes, AnotherProcessTakesBackOnlyWhatNobodyExcludes) {
  ScratchFolder scratch;
  std::string path = scratch.Path("aside.dat");
  ASSERT_TRUE(WriteWholeFile(path, "kept"));
  ChildProcess child("platform_base_helper",
                     {"files_session", path, std::to_string(R | W), std::to_string(SR | SW)});
  ASSERT_EQ(child.ReadLine(), "open");
  child.WriteLine("aside");
  ASSERT_EQ(child.ReadLine(), "ok");
  HANDLE exclusive = Open(path, R | W, 0);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  child.WriteLine("back");
  EXPECT_EQ(child.ReadLine(), "error 32");
  // A read-only open that refuses writers excludes it too.
  CloseHandle(exclusive);
  HANDLE reader = Open(path, R, SR);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  child.WriteLine("back");
  EXPECT_EQ(child.ReadLine(), "error 32");
  CloseHandle(reader);
  child.WriteLine("back");
  ASSERT_EQ(child.ReadLine(), "ok");
  EXPECT_EQ(Open(path, R | W, 0), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  HANDLE sharer = Open(path, R | W, SR | SW);
  EXPECT_NE(sharer, INVALID_HANDLE_VALUE);
  CloseHandle(sharer);

  // Aside, it may be deleted and the name used again; taking it back then fails.
  child.WriteLine("aside");
  ASSERT_EQ(child.ReadLine(), "ok");
  ASSERT_TRUE(DeleteFileA(path.c_str()));
  ASSERT_TRUE(WriteWholeFile(path, "new"));
  child.WriteLine("back");
  EXPECT_EQ(child.ReadLine(), "error 2");
  child.Kill();

  ChildProcess second("platform_base_helper",
                      {"files_session", path, std::to_string(R | W), std::to_string(SR | SW)});
  ASSERT_EQ(second.ReadLine(), "open");
  second.WriteLine("aside");
  ASSERT_EQ(second.ReadLine(), "ok");
  second.WriteLine("back");
  ASSERT_EQ(second.ReadLine(), "ok");
  second.Kill();
  HANDLE after = Open(path, R | W, 0);
  EXPECT_NE(after, INVALID_HANDLE_VALUE);
  CloseHandle(after);
  EXPECT_EQ(ReadWholeFile(path), "new");
}

// Taking a handle back races with exclusive opens and with replacements of the file: a handle
// taken back and still named is never open beside an exclusive open of the named file, nor
// replaced under it. (Each side counts only while the file it holds is the named one.)
TEST(FileShareModes, TakingBackRacesWithExclusiveOpensAndReplacementsSafely) {
  ScratchFolder scratch;
  std::string path = scratch.Path("race.dat");
  std::string fresh = scratch.Path("fresh.dat");
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  std::atomic<int> exclusiveHolders{0};
  std::atomic<bool> keeperHolds{false};
  std::atomic<bool> overlapped{false};
  std::atomic<bool> replacedUnderIt{false};
  std::atomic<bool> done{false};
  std::atomic<int> takenBack{0};
  std::atomic<int> exclusiveOpens{0};
  std::atomic<int> replacements{0};
  std::thread keeper([&] {
    HANDLE kept = INVALID_HANDLE_VALUE;
    for (int i = 0; i < 20000; ++i) {
      if (kept == INVALID_HANDLE_VALUE) {
        kept = Open(path, R | W, SR | SW);
        if (kept != INVALID_HANDLE_VALUE) SetFileStandby(kept, TRUE);
        continue;
      }
      if (!SetFileStandby(kept, FALSE)) continue;
      if (!IsFileStillNamed(kept)) {
        SetFileStandby(kept, TRUE);
        CloseHandle(kept);
        kept = INVALID_HANDLE_VALUE;
        continue;
      }
      keeperHolds = true;
      if (exclusiveHolders.load() != 0) overlapped = true;
      ++takenBack;
      if (!IsFileStillNamed(kept)) replacedUnderIt = true;
      keeperHolds = false;
      SetFileStandby(kept, TRUE);
    }
    if (kept != INVALID_HANDLE_VALUE) CloseHandle(kept);
    done = true;
  });
  std::vector<std::thread> others;
  for (int t = 0; t < 2; ++t) {
    others.emplace_back([&] {
      while (!done) {
        HANDLE file = Open(path, R | W, 0);
        if (file == INVALID_HANDLE_VALUE) continue;
        if (IsFileStillNamed(file)) {
          exclusiveHolders.fetch_add(1);
          if (keeperHolds) overlapped = true;
          ++exclusiveOpens;
          exclusiveHolders.fetch_sub(1);
        }
        CloseHandle(file);
      }
    });
  }
  others.emplace_back([&] {
    while (!done) {
      if (!WriteWholeFile(fresh, "y")) continue;
      if (MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) ++replacements;
    }
  });
  keeper.join();
  for (std::thread& thread : others) thread.join();
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(replacedUnderIt);
  EXPECT_GT(takenBack.load(), 0);
  EXPECT_GT(exclusiveOpens.load(), 0);
  EXPECT_GT(replacements.load(), 0);
}

TEST(FileShareModes, AHandleHoldingALockCannotStandAside) {
  ScratchFolder scratch;
  std::string path = scratch.Path("l.dat");
  ASSERT_TRUE(WriteWholeFile(path, "locked"));
  HANDLE handle = Open(path, R | W, SR | SW);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(LockFile(handle, 0, 0, 1, 0));
  EXPECT_FALSE(SetFileStandby(handle, TRUE));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  ASSERT_TRUE(UnlockFile(handle, 0, 0, 1, 0));
  EXPECT_TRUE(SetFileStandby(handle, TRUE));
  EXPECT_TRUE(SetFileStandby(handle, TRUE));
  EXPECT_TRUE(DeleteFileA(path.c_str()));
  CloseHandle(handle);
}

TEST(FileShareModes, OpensOfAnotherProcessAreRespected) {
  ScratchFolder scratch;
  std::string path = scratch.Path("x.dat");
  ASSERT_TRUE(WriteWholeFile(path, "shared"));
  ChildProcess child("platform_base_helper",
                     {"files_session", path, std::to_string(R | W), std::to_string(0)});
  ASSERT_EQ(child.ReadLine(), "open");
  EXPECT_EQ(Open(path, R, SR | SW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  // The marks die with the process.
  child.Kill();
  HANDLE file = Open(path, R | W, 0);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Now the other process is the one refused.
  ChildProcess second("platform_base_helper",
                      {"files_session", path, std::to_string(R), std::to_string(SR | SW)});
  EXPECT_EQ(second.ReadLine(), "error 32");
  CloseHandle(file);
}

TEST(FileShareModes, SharedReadersOfTwoProcessesCoexist) {
  ScratchFolder scratch;
  std::string path = scratch.Path("r.dat");
  ASSERT_TRUE(WriteWholeFile(path, "shared"));
  ChildProcess child("platform_base_helper",
                     {"files_session", path, std::to_string(R), std::to_string(SR)});
  ASSERT_EQ(child.ReadLine(), "open");
  HANDLE reader = Open(path, R, SR);
  EXPECT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Open(path, R | W, SR | SW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(reader);
  child.WriteLine("quit");
  EXPECT_EQ(child.Wait(), 0);
  HANDLE writer = Open(path, R | W, SR | SW);
  EXPECT_NE(writer, INVALID_HANDLE_VALUE);
  CloseHandle(writer);
}

TEST(FileShareModes, ExclusiveOpensRacingEachOtherNeverOverlap) {
  ScratchFolder scratch;
  std::string path = scratch.Path("race.dat");
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  std::atomic<int> holders{0};
  std::atomic<bool> overlapped{false};
  std::atomic<int> opened{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        HANDLE file = Open(path, R | W, 0);
        if (file == INVALID_HANDLE_VALUE) continue;
        if (holders.fetch_add(1) != 0) overlapped = true;
        ++opened;
        holders.fetch_sub(1);
        CloseHandle(file);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(overlapped);
  EXPECT_GT(opened.load(), 0);
}

// Opens race with deletes and replacements of the name they open. An open that refuses
// deletes, exclusive or not, always holds the file its name leads to, for as long as it is
// held: never one deleted or replaced between the open and its marks.
TEST(FileShareModes, OpensRacingDeletesAndReplacementsHoldTheNamedFile) {
  ScratchFolder scratch;
  std::string path = scratch.Path("race.dat");
  std::string fresh = scratch.Path("fresh.dat");
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  std::atomic<bool> unnamed{false};
  std::atomic<bool> done{false};
  std::atomic<int> opens{0};
  std::atomic<int> removals{0};
  struct Opener {
    DWORD share;
    DWORD creation;
  };
  const Opener openers[] = {{0, OPEN_EXISTING}, {SR | SW, OPEN_ALWAYS}};
  std::vector<std::thread> opening;
  for (const Opener& opener : openers) {
    opening.emplace_back([&, opener] {
      for (int i = 0; i < 10000; ++i) {
        HANDLE file =
            CreateFileA(path.c_str(), R | W, opener.share, nullptr, opener.creation, 0, 0);
        if (file == INVALID_HANDLE_VALUE) continue;
        ++opens;
        if (!IsFileStillNamed(file)) unnamed = true;
        CloseHandle(file);
      }
    });
  }
  std::vector<std::thread> removing;
  removing.emplace_back([&] {
    while (!done) {
      if (DeleteFileA(path.c_str())) ++removals;
    }
  });
  removing.emplace_back([&] {
    while (!done) {
      if (!WriteWholeFile(fresh, "y")) continue;
      if (MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) ++removals;
    }
  });
  for (std::thread& thread : opening) thread.join();
  done = true;
  for (std::thread& thread : removing) thread.join();
  EXPECT_FALSE(unnamed);
  EXPECT_GT(opens.load(), 0);
  EXPECT_GT(removals.load(), 0);
}

struct RemovalRace {
  const char* name;
  int deleters;
  int replacers;  // MoveFileEx
  int copiers;    // CopyFile over the name
};

// A delete or replacement that looked at a file which then went (deleted or replaced by
// another) never removes the new file made under its name meanwhile, whose open refuses
// deletes. With deleters the name is at times missing, and a replacement that found no file
// must not take the place of one made since.
TEST(FileShareModes, DeletesAndReplacementsNeverRemoveAFileMadeAfterTheyLooked) {
  const RemovalRace races[] = {
      {"deletes", 3, 0, 0},
      {"replacements", 0, 3, 0},
      {"deletes and replacements", 2, 2, 0},
      {"deletes and copies", 2, 0, 2},
  };
  for (const RemovalRace& race : races) {
    SCOPED_TRACE(race.name);
    ScratchFolder scratch;
    std::string path = scratch.Path("race.dat");
    std::atomic<bool> removedUnderIt{false};
    std::atomic<bool> done{false};
    std::atomic<int> held{0};
    std::atomic<int> removals{0};
    std::thread maker([&] {
      for (int i = 0; i < 2000; ++i) {
        HANDLE file = CreateFileA(path.c_str(), R | W, SR | SW, nullptr, OPEN_ALWAYS, 0, 0);
        if (file == INVALID_HANDLE_VALUE) continue;
        ++held;
        std::this_thread::yield();
        if (!IsFileStillNamed(file)) removedUnderIt = true;
        CloseHandle(file);
      }
      done = true;
    });
    std::vector<std::thread> removers;
    for (int t = 0; t < race.deleters; ++t) {
      removers.emplace_back([&] {
        while (!done) {
          if (DeleteFileA(path.c_str())) ++removals;
        }
      });
    }
    for (int t = 0; t < race.replacers; ++t) {
      std::string fresh = scratch.Path("fresh" + std::to_string(t) + ".dat");
      removers.emplace_back([&, fresh] {
        while (!done) {
          if (!WriteWholeFile(fresh, "y")) continue;
          if (MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) ++removals;
        }
      });
    }
    std::string copied = scratch.Path("copied.dat");
    if (race.copiers > 0) {
      ASSERT_TRUE(WriteWholeFile(copied, "z"));
    }
    for (int t = 0; t < race.copiers; ++t) {
      removers.emplace_back([&] {
        while (!done) {
          if (CopyFileA(copied.c_str(), path.c_str(), FALSE)) ++removals;
        }
      });
    }
    maker.join();
    for (std::thread& thread : removers) thread.join();
    EXPECT_FALSE(removedUnderIt);
    EXPECT_GT(held.load(), 0);
    EXPECT_GT(removals.load(), 0);
  }
}

}  // namespace
