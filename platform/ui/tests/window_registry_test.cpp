/*
 * Checks that windows made in separate processes can find, name and message one another, and that
 * the traces they leave on disk stay orderly. The peer tests start a helper process, read the
 * window handle it prints, and then use that handle as if the window were local, comparing answers
 * with what the peer prints. The later tests look at the folder of records itself: where it may be
 * made, what is swept from it and how a record is replaced. Tests that change VRN_RUNTIME_DIR do
 * so before making their windows, because the records go to the folder it names.
 */
#include "platform/ui/window_registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/base/atomic_file.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/process_identity.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"

namespace {

// These numbers cross the process boundary as plain integers, so the helper program has to handle
// the same values; changing one here alone leaves the peer not knowing the message.
constexpr UINT kPosted = WM_USER + 1;
constexpr UINT kAdd = WM_USER + 2;
constexpr UINT kCallBack = WM_USER + 3;

class WindowRegistryTest : public testing::Test {
 protected:
  // GoogleTest runs this also after a failed ASSERT has left the test body, so windows do not
  // reach the next test.
  void TearDown() override { ResetTestWindows(); }

  // Starts the peer and returns its window's handle.
  HWND StartPeer(ChildProcess& peer) {
    // EXPECT is used throughout because ASSERT needs a function that returns void. A line too
    // short or without a number makes substr or stoul throw, which fails the test.
    EXPECT_TRUE(peer.started());
    bool ok = false;
    std::string line = peer.ReadLine(10000, &ok);
    EXPECT_TRUE(ok);
    // rfind with position 0 is a test for a prefix; the six characters of "ready " are then
    // skipped, so "ready 458768" gives the handle 458768.
    EXPECT_EQ(line.rfind("ready ", 0), 0u) << line;
    return HWND(std::stoul(line.substr(6)));
  }
};

TEST_F(WindowRegistryTest, AnotherProcessFindsAndMessagesAWindowAndSeesItGo) {
  ChildProcess peer("platform_ui_helper", {"window_peer", "相手"});
  HWND remote = StartPeer(peer);
  ASSERT_NE(remote, 0u);
  EXPECT_EQ(FindWindowA("VrnPeerWindow", "相手"), remote);
  // The class matches here and the title does not, so a search by class alone would be caught.
  EXPECT_EQ(FindWindowA("VrnPeerWindow", "別の題名"), 0u);
  EXPECT_TRUE(IsWindow(remote));

  const char block[] = "予定データ";
  // strlen leaves the closing zero out of the block, so the length has to travel with the data for
  // the peer to print exactly these bytes.
  COPYDATASTRUCT data{42, DWORD(std::strlen(block)), const_cast<char*>(block)};
  EXPECT_EQ(SendMessageA(remote, WM_COPYDATA, 0, LPARAM(&data)), 77);
  EXPECT_EQ(peer.ReadLine(), std::string("copydata 42 ") + block);

  // Posting returns without waiting for the handler; reading the peer's line is what waits for it.
  // The negative lParam shows that the sign survives the crossing.
  EXPECT_TRUE(PostMessageA(remote, kPosted, 5, -6));
  EXPECT_EQ(peer.ReadLine(), "posted 5 -6");
  EXPECT_EQ(SendMessageA(remote, kAdd, 40, 2), 42);

  // The peer gets no WM_CLOSE here, so the following checks rest on the registry noticing that the
  // process has gone, not on an orderly destruction of the window.
  peer.Kill();
  EXPECT_FALSE(IsWindow(remote));
  EXPECT_EQ(FindWindowA("VrnPeerWindow", "相手"), 0u);
  // An answer of 0 could also come from a handler, so only the error code tells the failure apart;
  // it is cleared first so that an older error cannot pass for this one.
  SetLastError(0);
  EXPECT_EQ(SendMessageA(remote, kAdd, 1, 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(PostMessageA(remote, kPosted, 0, 0));
}

TEST_F(WindowRegistryTest, TwoProcessesSendingToEachOtherDoNotDeadlock) {
  HWND own = MakeTopLevel();
  // This handler has to run while the same thread is still inside its own SendMessageA to the
  // peer. If the wait did not serve incoming messages, each side would wait for the other for
  // good.
  SetMessageHandler([](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == kAdd) return LRESULT(wParam) + lParam;
    return std::nullopt;
  });
  ChildProcess peer("platform_ui_helper", {"window_peer"});
  HWND remote = StartPeer(peer);
  // The peer answers by sending to this window while this thread waits for it.
  EXPECT_EQ(SendMessageA(remote, kCallBack, WPARAM(own), 0), 103);
  // Closing its window ends the peer, and Wait then checks that it left with exit code 0.
  SendMessageA(remote, WM_CLOSE, 0, 0);
  EXPECT_EQ(peer.Wait(), 0);
}

// A window can tell who sent it the message it handles: another process, another thread of
// its own, or its own thread.
TEST_F(WindowRegistryTest, AHandlerIsToldWhichProcessSentItsMessage) {
  HWND own = MakeTopLevel();
  // 0 is a real answer, meaning the message was not sent from elsewhere, so a value that is
  // neither 0 nor a likely process id marks "handler has not run".
  DWORD sender = 0xDEAD;
  SetMessageHandler([&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != kAdd) return std::nullopt;
    sender = InSendMessageProcessId();
    return LRESULT(wParam) + lParam;
  });
  ChildProcess peer("platform_ui_helper", {"window_peer"});
  HWND remote = StartPeer(peer);
  EXPECT_EQ(SendMessageA(remote, kCallBack, WPARAM(own), 0), 103);
  EXPECT_EQ(sender, DWORD(peer.pid()));

  sender = 0xDEAD;
  // The send needs its own thread because it blocks until this thread, which owns the window, has
  // run the handler.
  std::thread other([own] { SendMessageA(own, kAdd, 1, 1); });
  // Peeking lets the waiting send from the other thread be handled, and PM_NOREMOVE leaves posted
  // messages in the queue. The handler runs on this thread, so sender needs no lock.
  MSG msg;
  while (sender == 0xDEAD) PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE);
  other.join();
  EXPECT_EQ(sender, DWORD(getpid()));

  // A send within one thread is a direct call, so the handler sees 0 and not this process's own
  // id, which the step before left in sender.
  EXPECT_EQ(SendMessageA(own, kAdd, 2, 2), 4);
  EXPECT_EQ(sender, 0u);
  ASSERT_TRUE(PostMessageA(own, kAdd, 3, 3));
  // The previous step already left 0 in sender; without the marker the check below would pass even
  // if the posted message were never dispatched.
  sender = 0xDEAD;
  while (PeekMessageA(&msg, own, kAdd, kAdd, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(sender, 0u);
  EXPECT_EQ(InSendMessageProcessId(), 0u);
  SendMessageA(remote, WM_CLOSE, 0, 0);
  EXPECT_EQ(peer.Wait(), 0);
}

// The upper 16 bits of a handle are its block and the lower 16 its place there: 0x00070010 belongs
// to block 7. Different blocks therefore mean that no two handles can be equal.
TEST_F(WindowRegistryTest, HandlesOfOneSessionNeverCollideAcrossProcesses) {
  HWND own = MakeTopLevel();
  ChildProcess peer("platform_ui_helper", {"window_peer"});
  HWND remote = StartPeer(peer);
  EXPECT_NE(own >> 16, remote >> 16);  // each process takes handle blocks of its own
  SendMessageA(remote, WM_CLOSE, 0, 0);
  EXPECT_EQ(peer.Wait(), 0);
}

TEST_F(WindowRegistryTest, AWindowOfAnotherProcessNamesTheProcessThatServesIt) {
  ChildProcess peer("platform_ui_helper", {"window_peer", "持ち主"});
  HWND remote = StartPeer(peer);
  ASSERT_NE(remote, 0u);
  DWORD process = 0;
  EXPECT_NE(GetWindowThreadProcessId(remote, &process), 0u);
  EXPECT_EQ(process, DWORD(peer.pid()));
  peer.Kill();
  // Cleared so that the process id stored by the first call cannot be mistaken for an answer about
  // the dead peer.
  process = 0;
  EXPECT_EQ(GetWindowThreadProcessId(remote, &process), 0u);
  EXPECT_EQ(process, 0u);
}

// Finding a window does not depend on who owns it, so a caller has to ask for the user of the
// process behind it before relying on the window.
TEST_F(WindowRegistryTest, AWindowOfAnotherUsersProcessIsFoundButItsUserShows) {
  if (geteuid() != 0) GTEST_SKIP() << "starting a process of another user needs the super-user";
  ChildProcess peer("platform_ui_helper", {"window_peer", "他人", "--as-user", "65534"});
  HWND remote = StartPeer(peer);
  ASSERT_NE(remote, 0u);
  ASSERT_EQ(FindWindowA("VrnPeerWindow", "他人"), remote);
  DWORD process = 0;
  ASSERT_NE(GetWindowThreadProcessId(remote, &process), 0u);
  EXPECT_EQ(process, DWORD(peer.pid()));
  DWORD user = 0;
  EXPECT_TRUE(GetProcessUserId(process, &user));
  EXPECT_EQ(user, 65534u);
  EXPECT_FALSE(IsProcessOfThisSession(process));
}

// A process serves only messages from processes of its own user, as the kernel names the
// peer of the socket: a message from another user's process is dropped unanswered.
TEST_F(WindowRegistryTest, AProcessOfAnotherUserCannotMessageAWindow) {
  if (geteuid() != 0) GTEST_SKIP() << "starting a process of another user needs the super-user";
  ChildProcess peer("platform_ui_helper", {"window_peer", "他人宛", "--as-user", "65534"});
  HWND remote = StartPeer(peer);
  ASSERT_NE(remote, 0u);
  EXPECT_FALSE(PostMessageA(remote, kPosted, 5, -6));
  EXPECT_EQ(SendMessageA(remote, kAdd, 40, 2), 0);
  const char block[] = "予定データ";
  COPYDATASTRUCT data{42, DWORD(std::strlen(block)), const_cast<char*>(block)};
  EXPECT_EQ(SendMessageA(remote, WM_COPYDATA, 0, LPARAM(&data)), 0);
  // Starts as true so that ReadLine itself must report that nothing came. A message that got
  // through would have made the peer print a "posted" or "copydata" line within the half second.
  bool ok = true;
  std::string line = peer.ReadLine(500, &ok);
  EXPECT_FALSE(ok) << line;
  // WM_CLOSE would be dropped like the messages above, so the peer has to be killed.
  peer.Kill();
}

// A runtime folder that is not this user's own is refused with a message, and nothing of the
// registry is then made elsewhere: not through the link, not at the root.
TEST_F(WindowRegistryTest, ARefusedRuntimeFolderIsToldAndNothingIsMadeElsewhere) {
  ScratchFolder scratch;
  std::string elsewhere = scratch.Path("elsewhere"), link = scratch.Path("runtime");
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  // The folder behind the link is this user's own with mode 0700, so the link itself is the reason
  // for the refusal.
  ASSERT_EQ(symlink(elsewhere.c_str(), link.c_str()), 0);
  struct stat st;
  // An empty folder name joined with "/windows" gives a path at the root, so that is where a
  // mishandled refusal would write. What was there before the test is noted and not held against
  // it.
  bool rootHad = stat("/windows", &st) == 0 || stat("/window-handles", &st) == 0;
  testing::internal::CaptureStderr();
  {
    ScopedVariables variables;
    variables.Set("VRN_RUNTIME_DIR", link.c_str());
    // Claiming, searching and sweeping each need the folder; with it refused, the search and the
    // sweep answer as for an empty registry.
    ClaimHandleBlock(0x7FF0);
    EXPECT_EQ(FindWindowA("VrnPeerWindow", nullptr), 0u);
    EXPECT_EQ(RemoveRecordsOfGoneProcesses(), 0);
  }
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("runtime folder " + link + " is refused"), std::string::npos) << told;
  EXPECT_NE(told.find("XDG_RUNTIME_DIR"), std::string::npos) << told;
  // rmdir succeeds only on an empty folder, so its success proves that nothing was made inside.
  EXPECT_TRUE(rmdir(elsewhere.c_str()) == 0) << "something was made through the link";
  if (!rootHad) {
    EXPECT_NE(stat("/windows", &st), 0);
    EXPECT_NE(stat("/window-handles", &st), 0);
  }
}

// What processes that are gone left in the registry goes; the records of running ones stay.
TEST_F(WindowRegistryTest, RecordsOfGoneProcessesAreRemoved) {
  ScratchFolder scratch;
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an ended child stays a zombie whose process id still exists, and its
  // records would look like those of a running process.
  waitpid(gone, nullptr, 0);
  std::string folder = RuntimeFolder() + "/windows";
  ASSERT_TRUE(MakePrivateFolder(folder));
  std::string dead = std::to_string(gone), self = std::to_string(getpid());
  // The owner is found in different places: in the name of a socket or temporary file, in the
  // first line of a block or top-level record. A name of no known form stays, whatever it holds.
  struct Record {
    std::string name, content;
    bool stays;
  } records[] = {
      {dead + ".sock", "", false},
      {"block-7", dead + "\n", false},
      {"top-00070010", dead + "\n41\n42\n", false},
      {"top-00070012.new." + dead, "", false},
      {"top-00070014.new." + dead + ".0123456789abcdef", "", false},
      {"block-8", self + "\n", true},
      {"top-00080010", self + "\n41\n42\n", true},
      {"other-file", "x", true},
  };
  for (const Record& record : records) ASSERT_TRUE(WriteWholeFile(folder + "/" + record.name, record.content));
  // This process listens already when an earlier test made a window.
  struct stat listening;
  // Noted before the sweep and compared after it, since the sweep may neither remove this
  // process's live socket nor create one.
  bool listens = stat((folder + "/" + self + ".sock").c_str(), &listening) == 0;
  EXPECT_GE(RemoveRecordsOfGoneProcesses(), 4) << "those of peers of earlier tests may go too";
  for (const Record& record : records) {
    struct stat st;
    EXPECT_EQ(stat((folder + "/" + record.name).c_str(), &st) == 0, record.stays) << record.name;
  }
  EXPECT_EQ(stat((folder + "/" + self + ".sock").c_str(), &listening) == 0, listens);
}

// A record is written into a file made anew under a name no one can foresee: a link planted
// at the name the writer's process would suggest is not followed, and no temporary file stays.
TEST_F(WindowRegistryTest, ARecordIsWrittenPastALinkPlantedBesideIt) {
  ScratchFolder scratch;
  ScopedVariables variables;
  variables.Set("VRN_RUNTIME_DIR", scratch.Path("runtime").c_str());
  HWND window = MakeTopLevel();
  std::string folder = scratch.Path("runtime") + "/windows";
  char name[32];
  // A record is named by its window's handle in eight hex digits, such as top-00070010.
  std::snprintf(name, sizeof name, "/top-%08x", window);
  std::string record = folder + name;
  std::string target = scratch.Path("target");
  ASSERT_TRUE(WriteWholeFile(target, "kept"));
  std::string planted = record + ".new." + std::to_string(getpid());
  ASSERT_EQ(symlink(target.c_str(), planted.c_str()), 0);
  // The window already has a record; changing its title makes the registry write that record
  // again, now with the link lying beside it.
  SetWindowTextA(window, "renamed");
  std::string content;
  ASSERT_EQ(ReadWholeFileLimited(record, 4096, &content), 0);
  EXPECT_NE(content.find("72656e616d6564"), std::string::npos) << content;  // "renamed" in hex
  std::string kept;
  ASSERT_EQ(ReadWholeFileLimited(target, 4096, &kept), 0);
  EXPECT_EQ(kept, "kept");
  struct stat st;
  // lstat looks at the link itself, where stat would follow it and report on the target.
  EXPECT_EQ(lstat(planted.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  int others = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string file = entry.path().filename().string();
    // name + 1 skips the leading slash. The planted link has the same prefix and is left out of
    // the count.
    if (file.rfind(std::string(name + 1) + ".new.", 0) == 0 && entry.path().string() != planted) ++others;
  }
  EXPECT_EQ(others, 0);
  unlink(planted.c_str());
}

// The registry folder is checked once and then kept; one removed meanwhile is made again for
// the next record, and another runtime folder gets the records from then on.
TEST_F(WindowRegistryTest, ARemovedRegistryFolderIsMadeAgainForTheNextWindow) {
  ScratchFolder scratch;
  ScopedVariables variables;
  variables.Set("VRN_RUNTIME_DIR", scratch.Path("runtime").c_str());
  std::string folder = scratch.Path("runtime") + "/windows";
  // Captures folder by reference, so after folder is reassigned below the same lambda looks in the
  // new place.
  auto recorded = [&](HWND hwnd) {
    char name[32];
    std::snprintf(name, sizeof name, "/top-%08x", hwnd);
    struct stat st;
    return stat((folder + name).c_str(), &st) == 0;
  };
  HWND first = MakeTopLevel();
  EXPECT_TRUE(recorded(first));
  std::filesystem::remove_all(folder);
  HWND second = MakeTopLevel();
  EXPECT_TRUE(recorded(second));
  struct stat st;
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ScopedVariables other;
  other.Set("VRN_RUNTIME_DIR", scratch.Path("other").c_str());
  folder = scratch.Path("other") + "/windows";
  // No new window is needed for the move: rewriting the record of an existing one puts it in the
  // folder now in force.
  SetWindowTextA(first, "renamed");
  EXPECT_TRUE(recorded(first));
}

}  // namespace
