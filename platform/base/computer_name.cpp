#include "platform/base/computer_name.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/base/last_error.h"

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size) {
  if (size == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return FailWithErrno();
  std::string name(host, std::strcspn(host, "."));
  if (name.size() > MAX_COMPUTERNAME_LENGTH) name.resize(MAX_COMPUTERNAME_LENGTH);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (buffer == nullptr || *size < name.size() + 1) {
    *size = static_cast<DWORD>(name.size() + 1);
    return FailWith(ERROR_BUFFER_OVERFLOW);
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return TRUE;
}
