#include "platform/base/command_line.h"

#include "platform/base/cp932.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Appends the character at `p` (two bytes for a double-byte character) and returns the next.
const char* CopyCharacter(const char* p, std::string* out) {
  int length = Cp932CharLength(p);
  out->append(p, length);
  return p + length;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const char* commandLine) {
  std::vector<std::string> arguments;
  if (commandLine == nullptr) return arguments;
  const char* p = commandLine;
  while (IsBlank(*p)) ++p;
  if (*p == '\0') return arguments;

  std::string program;
  bool quoted = false;
  while (*p != '\0' && (quoted || !IsBlank(*p))) {
    if (*p == '"') {
      quoted = !quoted;
      ++p;
    } else {
      p = CopyCharacter(p, &program);
    }
  }
  arguments.push_back(program);

  for (;;) {
    while (IsBlank(*p)) ++p;
    if (*p == '\0') break;
    std::string argument;
    quoted = false;
    while (*p != '\0' && (quoted || !IsBlank(*p))) {
      if (*p == '\\') {
        size_t backslashes = 0;
        while (*p == '\\') ++backslashes, ++p;
        if (*p == '"') {
          argument.append(backslashes / 2, '\\');
          if (backslashes % 2 == 1) {
            argument += '"';
            ++p;
          }
        } else {
          argument.append(backslashes, '\\');
        }
      } else if (*p == '"') {
        if (quoted && p[1] == '"') {
          argument += '"';
          p += 2;
        } else {
          quoted = !quoted;
          ++p;
        }
      } else {
        p = CopyCharacter(p, &argument);
      }
    }
    arguments.push_back(argument);
  }
  return arguments;
}

std::string QuoteArgument(const std::string& argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char* p = argument.c_str(); *p != '\0';) {
    int length = Cp932CharLength(p);
    if (length == 1 && *p == '\\') {
      ++backslashes;
    } else if (length == 1 && *p == '"') {
      quoted.append(backslashes * 2 + 1, '\\');  // the backslashes, then one for the quote
      backslashes = 0;
    } else {
      quoted.append(backslashes, '\\');
      backslashes = 0;
    }
    if (!(length == 1 && *p == '\\')) quoted.append(p, size_t(length));
    p += length;
  }
  quoted.append(backslashes * 2, '\\');  // doubled before the closing quote
  quoted += '"';
  return quoted;
}
