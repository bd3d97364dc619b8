#include "util/os_version.h"
#include "util/vrnutl.h"

namespace {

// When the system cannot say which version it is.
constexpr int kUnknownVersion = 0;

}  // namespace

int U_GetOSVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return kUnknownVersion;
  return ClassifyOSVersion(info);
}
