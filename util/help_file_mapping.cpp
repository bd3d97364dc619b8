#include "util/help_file_mapping.h"

#include <iterator>

#include "platform/base/ascii_fold.h"
#include "platform/base/mbstring.h"

namespace {

struct HelpFileName {
  const char* old_name;
  const char* new_name;
};

// Taken in order; the first match wins and a path is mapped once.
constexpr HelpFileName kHelpFileNames[] = {
    {"raveder3", "Vornap"},   {"pintra2", "Pintra"},   {"Pixlook", "Pixlook"},
    {"vrnalrm", "Vrnalrm"},   {"Vr3mail", "Dodozed"},  {"VrnZurs", "VrnZurs"},
    {"vrn3ce", "Vrnce"},      {"Vrnktai", "Vrnktai"},  {"Vrnpc", "Vrnpc"},
    {"Vrnshare", "Vrnshare"}, {"VrnSrvr", "Vrnsrvr"},  {"Dodozed", "Dodozeds"},
    {"VrnAdprn", "Vornap"},
};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string MapHelpFilePath(const std::string& path) {
  size_t drive = path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':' ? 2 : 0;
  // Walk whole characters, so that the second byte of a double-byte character is never taken
  // for a separator or a dot.
  size_t name_start = drive;
  size_t dot = std::string::npos;
  for (size_t i = drive; i < path.size();) {
    char c = path[i];
    if (_ismbblead(static_cast<unsigned char>(c)) && i + 1 < path.size()) {
      i += 2;
      continue;
    }
    if (IsSeparator(c)) {
      name_start = i + 1;
      dot = std::string::npos;
    } else if (c == '.') {
      dot = i;
    }
    ++i;
  }
  size_t name_end = dot == std::string::npos ? path.size() : dot;
  std::string_view name(path.data() + name_start, name_end - name_start);
  for (const HelpFileName& row : kHelpFileNames) {
    if (EqualIgnoringAsciiCase(name, row.old_name)) {
      return path.substr(0, name_start) + row.new_name + ".chm";
    }
  }
  return path;
}
