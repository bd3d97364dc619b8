#include "platform/base/native_path.h"

#include <cctype>
#include <cstring>

#include "platform/base/text_encoding.h"

std::string NativePath(const char* systemPath) {
  if (systemPath == nullptr) return {};
  std::string path = Cp932ToUtf8(systemPath);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    path.erase(0, 2);
  }
  return path;
}

std::string SystemPath(const std::string& nativePath) { return Utf8ToCp932(nativePath); }

unsigned CopyPathResult(const std::string& text, char* buffer, unsigned size) {
  if (buffer == nullptr || text.size() + 1 > size) return static_cast<unsigned>(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<unsigned>(text.size());
}
