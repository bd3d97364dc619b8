// Writes bytes that a program makes at build time as the text of a C++ header, so that a library
// of the system carries them from the build folder without linking the program that drew them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// `inline constexpr unsigned char NAME[] = {...};` and `NAME_size`, the count of bytes (the
// array holds one zero byte more, so that no array is empty).
std::string ByteTableSource(const std::string& name, const std::vector<uint8_t>& bytes);

// Writes `text` to `path` in one step and only when it differs from what is there, so that
// what includes it is not built again for nothing; false with `fault` saying why.
bool WriteSourceIfChanged(const std::string& path, const std::string& text, std::string* fault);
