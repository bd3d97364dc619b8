/*
 * Starts real programs through CreateProcessA and WinExec and checks the handles, exit codes and
 * errors that come back, and what the started program saw. The helper program answers through its
 * exit code or through a file in a scratch folder, which a test reads once the process handle is
 * signalled. WinExec gives no handle, so there the test polls for the file instead. A successful
 * Start hands its caller a process handle and a thread handle, and both have to be closed.
 */
#include "platform/base/processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/show_commands.h"
#include "platform/base/text_encoding.h"
#include "platform/base/threads.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// Starts the test helper program with a command line; FALSE if it could not be started.
BOOL Start(const std::string& commandLine, PROCESS_INFORMATION* information, const char* folder = nullptr,
           const char* environment = nullptr) {
  // CreateProcessA takes the command line as writable text, so it gets a copy and not the caller's
  // const string.
  std::string line = commandLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // With no program name given, the program is taken from the first word of the command line.
  return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, const_cast<char*>(environment), folder,
                        &startup, information);
}

// Gives 0xFFFFFFFF if the program did not start, which cannot be confused with the small codes the
// tests expect. The wait has no limit, so use it only for helper commands that end by themselves.
DWORD RunToEnd(const std::string& commandLine) {
  PROCESS_INFORMATION information{};
  if (!Start(commandLine, &information)) return 0xFFFFFFFFu;
  WaitForSingleObject(information.hProcess, INFINITE);
  DWORD code = 0xFFFFFFFFu;
  GetExitCodeProcess(information.hProcess, &code);
  CloseHandle(information.hThread);
  CloseHandle(information.hProcess);
  return code;
}

// Waits for a file that a program started without a handle writes.
std::string AwaitFile(const std::string& path) {
  // Looks every 10 ms for up to 1000 times, so a program that never writes its file fails the test
  // after about 10 seconds instead of hanging it.
  for (int i = 0; i < 1000 && access(path.c_str(), F_OK) != 0; ++i) usleep(10000);
  return ReadWholeFile(path);
}

TEST(Processes, AProgramOfTheProgramFolderRunsAndItsExitCodeIsKept) {
  PROCESS_INFORMATION information{};
  ASSERT_TRUE(Start("platform_base_helper exit_with 7", &information));
  EXPECT_NE(information.dwProcessId, 0u);
  EXPECT_EQ(WaitForSingleObject(information.hProcess, 10000), WAIT_OBJECT_0);
  // A wait of 0 does not block, so this passes only if the thread handle is already signalled when
  // the process handle is.
  EXPECT_EQ(WaitForSingleObject(information.hThread, 0), WAIT_OBJECT_0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(information.hProcess, &code));
  EXPECT_EQ(code, 7u);
  SetLastError(0);
  EXPECT_FALSE(TerminateProcess(information.hProcess, 1)) << "it has ended already";
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(CloseHandle(information.hThread));
  EXPECT_TRUE(CloseHandle(information.hProcess));
  EXPECT_EQ(RunToEnd("PLATFORM_BASE_HELPER.EXE exit_with 4"), 4u) << "\".exe\" and case are forgiven";
  // The quotes keep the path in one piece should the program folder have a space in its name.
  EXPECT_EQ(RunToEnd("\"" + ProgramFolder() + "/platform_base_helper\" exit_with 0"), 0u);
}

TEST(Processes, ARunningProcessIsStillActiveUntilTerminated) {
  PROCESS_INFORMATION information{};
  ASSERT_TRUE(Start("platform_base_helper sleep_forever", &information));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(information.hProcess, &code));
  // Asking for the exit code of a running process succeeds and gives STILL_ACTIVE, so it is the
  // code and not the call's result that tells whether it has ended.
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(information.hProcess, 20), WAIT_TIMEOUT);
  // A second handle, made from the id alone. Ending the process through the first handle must
  // signal this one too and show the same exit code, 3.
  HANDLE opened = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, information.dwProcessId);
  ASSERT_NE(opened, 0u);
  EXPECT_TRUE(TerminateProcess(information.hProcess, 3));
  EXPECT_EQ(WaitForSingleObject(opened, 10000), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeProcess(opened, &code));
  EXPECT_EQ(code, 3u);
  CloseHandle(information.hThread);
  CloseHandle(information.hProcess);
  CloseHandle(opened);
}

TEST(Processes, ArgumentsArriveExactlyAndNeverReachAShell) {
  ScratchFolder scratch;
  std::string out = scratch.Path("args");
  std::string marker = scratch.Path("marker");
  PROCESS_INFORMATION information{};
  // Double quotes group words and are taken off, and \" is a literal quote, while the other
  // backslashes stay, as in C:\data\x.vrn. Single quotes, backticks, $( ) and * are plain text. A
  // shell would have run the touch command and made the marker file, which is checked at the end.
  ASSERT_TRUE(Start("platform_base_helper write_args \"" + out + "\" \"a b\" \"$(touch " + marker + ")\" ';' " +
                        "\"say \\\"hi\\\"\" C:\\data\\x.vrn \"予定表\" `id` *",
                    &information));
  WaitForSingleObject(information.hProcess, 10000);
  CloseHandle(information.hThread);
  CloseHandle(information.hProcess);
  // The Japanese argument is CP932 in the command line but reaches the program as UTF-8, hence the
  // conversion in the expected text.
  EXPECT_EQ(ReadWholeFile(out), "a b\n$(touch " + marker + ")\n';'\nsay \"hi\"\nC:\\data\\x.vrn\n" +
                                    Cp932ToUtf8("予定表") + "\n`id`\n*\n");
  EXPECT_NE(access(marker.c_str(), F_OK), 0);
}

TEST(Processes, TheCurrentFolderAndEnvironmentCanBeGiven) {
  ScratchFolder scratch;
  mkdir(scratch.Path("work").c_str(), 0700);
  PROCESS_INFORMATION information{};
  // The folder is given with a backslash, which has to work as a separator here.
  ASSERT_TRUE(Start("platform_base_helper write_folder " + scratch.Path("folder"), &information,
                    (scratch.path() + "\\work").c_str()));
  WaitForSingleObject(information.hProcess, 10000);
  CloseHandle(information.hThread);
  CloseHandle(information.hProcess);
  char resolved[4096];
  // The helper's answer is compared with the resolved path, because the scratch folder may itself
  // be reached through a symbolic link.
  ASSERT_NE(realpath(scratch.Path("work").c_str(), resolved), nullptr);
  EXPECT_EQ(ReadWholeFile(scratch.Path("folder")), resolved);

  // Each entry ends with a NUL and one more NUL closes the block; the string literal supplies that
  // last one by itself.
  const char environment[] = "VRN_COLOUR=blue\0OTHER=1\0";
  ASSERT_TRUE(Start("platform_base_helper write_variable " + scratch.Path("variable") + " VRN_COLOUR", &information,
                    nullptr, environment));
  WaitForSingleObject(information.hProcess, 10000);
  CloseHandle(information.hThread);
  CloseHandle(information.hProcess);
  EXPECT_EQ(ReadWholeFile(scratch.Path("variable")), "blue");

  // A missing current folder has an error of its own, so a caller can tell it from a missing
  // program.
  SetLastError(0);
  EXPECT_FALSE(Start("platform_base_helper exit_with 0", &information, scratch.Path("missing").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
}

TEST(Processes, OpenFilesOfTheParentAreNotPassedOn) {
  ScratchFolder scratch;
  int fd = open(scratch.Path("inheritable").c_str(), O_CREAT | O_RDWR, 0600);  // deliberately without O_CLOEXEC
  // Numbers 0 to 2 are the standard streams, which the child may well have open for itself; a
  // number past them shows whether this very file was passed on.
  ASSERT_GE(fd, 3);
  EXPECT_EQ(RunToEnd("platform_base_helper write_descriptor_state " + scratch.Path("state") + " " +
                     std::to_string(fd)),
            0u);
  EXPECT_EQ(ReadWholeFile(scratch.Path("state")), "closed");
  close(fd);
}

TEST(Processes, ProgramsThatCannotBeStartedFailWithTheirReason) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("notes.txt"), "text"));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("script"), "no interpreter line\n"));
  // The execute permission takes the script past the access check, so that it fails for its
  // format. notes.txt gets no such permission and fails with ERROR_ACCESS_DENIED.
  chmod(scratch.Path("script").c_str(), 0700);
  struct Case {
    std::string line;
    DWORD error;
    UINT winExec;
  } cases[] = {
      {"no_such_program_anywhere", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {scratch.Path("absent"), ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {scratch.Path("no/such/folder/prog"), ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
      {scratch.Path("notes.txt"), ERROR_ACCESS_DENIED, ERROR_BAD_FORMAT},
      {scratch.path(), ERROR_ACCESS_DENIED, ERROR_BAD_FORMAT},
      {scratch.Path("script"), ERROR_BAD_EXE_FORMAT, ERROR_BAD_FORMAT},
      {"", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
  };
  // CreateProcessA leaves its reason in the last error, while WinExec returns it. WinExec reports
  // fewer reasons: denied access and a bad format both come back as ERROR_BAD_FORMAT.
  for (const Case& c : cases) {
    PROCESS_INFORMATION information{};
    SetLastError(0);
    EXPECT_FALSE(Start(c.line, &information)) << c.line;
    EXPECT_EQ(GetLastError(), c.error) << c.line;
    EXPECT_EQ(WinExec(c.line.c_str(), SW_SHOW), c.winExec) << c.line;
  }
}

TEST(Processes, WinExecStartsTheProgramWithoutWaiting) {
  ScratchFolder scratch;
  std::string out = scratch.Path("args");
  // WinExec returns a value above 31 on success and an error code otherwise. The blank at the end
  // of the line must not become an empty third argument, which would add a line to the file.
  EXPECT_GT(WinExec(("platform_base_helper.exe write_args " + out + " shown hidden ").c_str(), SW_HIDE), 31u);
  EXPECT_EQ(AwaitFile(out), "shown\nhidden\n");
}

TEST(Processes, OpenProcessTellsWhetherAProcessStillRuns) {
  ChildProcess other("platform_base_helper", {"sleep_forever"});
  ASSERT_TRUE(other.started());
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, DWORD(other.pid()));
  ASSERT_NE(process, 0u);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(process, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_TIMEOUT);
  other.Kill();
  EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeProcess(process, &code));
  // The helper was killed and never chose an exit code, so the test asks only that it no longer
  // looks like a running process.
  EXPECT_NE(code, STILL_ACTIVE);
  CloseHandle(process);

  HANDLE self = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId());
  ASSERT_NE(self, 0u);
  GetExitCodeProcess(self, &code);
  EXPECT_EQ(code, STILL_ACTIVE);
  CloseHandle(self);

  SetLastError(0);
  // Id 0 and an id that no process has are both refused as a bad parameter, with 0 in place of a
  // handle.
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0x7FFFFFF0), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(GetExitCodeProcess(0x6666660, &code));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
