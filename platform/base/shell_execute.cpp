/*
 * Opens a web link, a mail link or a plain file by starting the desktop's opener program.
 * ShellExecuteA sorts its target into link or path, puts a link through IsAllowedLink and a path
 * through CheckFile, and then builds a command line for CreateProcessA. A refusal comes back as a
 * Win32 error code in the HINSTANCE, before anything is started.
 */
#include "platform/base/shell_execute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/base/command_line.h"
#include "platform/base/handle_table.h"
#include "platform/base/mail_address.h"
#include "platform/base/native_path.h"
#include "platform/base/processes.h"
#include "platform/base/string_copy_warnings.h"
#include "platform/base/text_encoding.h"

namespace {

// Guards `opener`, which SetDesktopOpener may change while another thread opens something.
std::mutex openerLock;
std::string opener = "xdg-open";

// `prefix` must be in lower case, as only the text is lowered.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool HasControlCharacters(const std::string& text) {
  for (char c : text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

bool LooksLikeLink(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon < 2) return false;  // "C:" is a drive, not a scheme
  for (size_t i = 0; i < colon; ++i) {
    char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// A link the opener may have: the web and mail, and nothing that could name a program.
bool IsAllowedLink(const std::string& text) {
  if (HasControlCharacters(text) || text.find(' ') != std::string::npos) return false;
  if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://")) return text.size() > 8;
  // A mail link names one plain address: no query a mail program would act on.
  if (StartsWithNoCase(text, "mailto:")) return IsMailAddress(text.substr(7));
  return false;
}

// Returns 0 when the file may be opened, else the error to report. stat follows symbolic links, so
// the link's target is what is judged.
int CheckFile(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    size_t slash = path.find_last_of('/');
    struct stat folder;
    // For a missing "/a/b/c.txt" the answer is SE_ERR_FNF if "/a/b" is a folder and SE_ERR_PNF if
    // not. For "/x" the parent is "/", not an empty string.
    bool folderExists = slash != std::string::npos &&
                        stat(path.substr(0, slash == 0 ? 1 : slash).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    return folderExists ? SE_ERR_FNF : SE_ERR_PNF;
  }
  if (!S_ISREG(info.st_mode)) return SE_ERR_ACCESSDENIED;
  // A program or a desktop entry would be run, not opened.
  if (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return SE_ERR_ACCESSDENIED;
  if (path.size() >= 8 && path.compare(path.size() - 8, 8, ".desktop") == 0) return SE_ERR_ACCESSDENIED;
  return 0;
}

// Win32 callers compare this value with 32: anything above means success.
HINSTANCE Result(int code) { return HINSTANCE(code); }

}  // namespace

std::string SetDesktopOpener(const std::string& program) {
  std::lock_guard guard(openerLock);
  std::string previous = opener;
  opener = program;
  return previous;
}

bool IsOpenableLink(LPCSTR link) {
  return link != nullptr && LooksLikeLink(link) && IsAllowedLink(link);
}

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int) {
  if (verb != nullptr && *verb != '\0' && std::strcmp(verb, "open") != 0) return Result(SE_ERR_NOASSOC);
  if (parameters != nullptr && *parameters != '\0') return Result(SE_ERR_NOASSOC);
  if (file == nullptr || *file == '\0') return Result(SE_ERR_FNF);
  std::string target = file;
  std::string argument;  // code page 932, as the command line takes it
  if (LooksLikeLink(target)) {
    if (!IsAllowedLink(target)) return Result(SE_ERR_ACCESSDENIED);
    argument = target;
  } else {
    std::string path = NativePath(file);
    if (path.empty() || path[0] != '/') {
      std::string base;
      if (directory != nullptr && *directory != '\0') {
        base = NativePath(directory);
      } else if (char* here = getcwd(nullptr, 0)) {
        base = here;
        // getcwd allocated the buffer with malloc, as it was given none.
        std::free(here);
      }
      path = base + "/" + path;
    }
    // Checked after joining, so that the folder's part is covered too.
    if (HasControlCharacters(path)) return Result(SE_ERR_FNF);
    int refused = CheckFile(path);
    if (refused != 0) return Result(refused);
    argument = Utf8ToCp932(path);  // absolute: it cannot be taken for an option of the opener
  }
  std::string program;
  {
    // Copied out so that the lock is not held while the process starts.
    std::lock_guard guard(openerLock);
    program = opener;
  }
  // The command line carries exactly two arguments, the opener and the target.
  VRN_STRING_COPY_WARNINGS_OFF
  std::string commandLine = "\"" + Utf8ToCp932(program) + "\" " + QuoteArgument(argument);
  VRN_STRING_COPY_WARNINGS_ON
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // The command line is passed as a writable buffer, hence data() on a non-const string.
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    return Result(SE_ERR_NOASSOC);
  }
  // Closing the handles does not end the opener; it runs on by itself. Nobody waits for it, so
  // success means only that it was started.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return Result(42);
}
