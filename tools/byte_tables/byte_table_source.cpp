#include "tools/byte_tables/byte_table_source.h"

#include <cstdio>
#include <cstring>

#include "platform/base/atomic_file.h"

std::string ByteTableSource(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string text = "inline constexpr unsigned char " + name + "[] = {";
  char hex[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    text += i % 24 == 0 ? "\n    " : " ";
    std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
    text += hex;
  }
  text += "\n    0x00};\n";
  text += "inline constexpr unsigned int " + name + "_size = " + std::to_string(bytes.size()) + ";\n";
  return text;
}

bool WriteSourceIfChanged(const std::string& path, const std::string& text, std::string* fault) {
  std::string old;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) old.append(buffer, got);
    std::fclose(file);
  }
  if (old == text) return true;
  if (int failure = ReplaceFileAtomically(path, text); failure != 0) {
    *fault = path + ": " + std::strerror(failure);
    return false;
  }
  return true;
}
