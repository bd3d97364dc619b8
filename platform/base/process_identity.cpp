/*
 * Answers who runs a process from the text the kernel gives under /proc: one call reads the
 * session, one the effective user, and IsProcessOfThisSession compares both with the calling
 * process.
 */
#include "platform/base/process_identity.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/last_error.h"

namespace {

std::string ProcFile(DWORD processId, const char* name) {
  return "/proc/" + std::to_string(processId) + "/" + name;
}

}  // namespace

BOOL ProcessIdToSessionId(DWORD processId, DWORD* sessionId) {
  std::ifstream file(ProcFile(processId, "sessionid"));
  unsigned long long session = 0;
  // A file that could not be opened fails at the extraction too, so a process that is gone and a
  // bad argument leave by the same path.
  if (processId == 0 || sessionId == nullptr || !(file >> session)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *sessionId = DWORD(session);
  return TRUE;
}

BOOL GetProcessUserId(DWORD processId, DWORD* userId) {
  std::ifstream file(ProcFile(processId, "status"));
  std::string line;
  while (processId != 0 && userId != nullptr && std::getline(file, line)) {
    if (line.rfind("Uid:", 0) != 0) continue;
    // Real, effective, saved and file-system ids follow.
    std::istringstream ids(line.substr(4));
    unsigned long real = 0;
    unsigned long effective = 0;
    if (!(ids >> real >> effective)) break;
    *userId = DWORD(effective);
    return TRUE;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

BOOL IsProcessOfThisSession(DWORD processId) {
  DWORD user = 0;
  DWORD session = 0;
  DWORD ownSession = 0;
  // A lookup that fails counts as no, and the comparison is between effective ids on both sides,
  // not real ones.
  if (!GetProcessUserId(processId, &user) || user != DWORD(geteuid())) return FALSE;
  if (!ProcessIdToSessionId(processId, &session) || !ProcessIdToSessionId(DWORD(getpid()), &ownSession)) return FALSE;
  return session == ownSession;
}
