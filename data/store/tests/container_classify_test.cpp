#include "data/store/container_classify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct VersionCase {
  const char* magic;
  uint32_t version;       // at offset 20, or at 30 for the 26-character magic
  uint32_t headerSize;    // at offset 24
  int16_t expected;
};

std::string HeaderBytes(const VersionCase& c) {
  std::string bytes(40, '\0');
  std::memcpy(bytes.data(), c.magic, std::strlen(c.magic));
  size_t versionAt = std::strlen(c.magic) == 26 ? 30 : 20;
  std::memcpy(bytes.data() + versionAt, &c.version, 4);
  if (versionAt == 20) std::memcpy(bytes.data() + 24, &c.headerSize, 4);
  return bytes;
}

constexpr uint32_t V(uint32_t major, uint32_t minor) { return major << 16 | minor; }

const VersionCase kCases[] = {
    {"Tessavornalium", V(4, 0), 4702, 0},
    {"TESSAVORNALIUM", V(4, 0), 4702, 0},
    {"tessaVornalium", V(4, 0), 4702, 0},
    {"Tessavornalium", V(4, 0), 4703, 32767},
    {"Tessavornalium", V(4, 0), 0, 32767},
    {"Tessavornalium", V(4, 1), 4702, 32767},
    {"Tessavornalium", V(5, 0), 4702, 32767},
    {"Tessavornalium", V(3, 0), 4702, 3},
    {"Tessavornalium", V(3, 1), 4702, 3},
    {"Tessavornalium", V(3, 2), 4702, -1},
    {"Tessavornalium", V(2, 0), 4702, 2},
    {"Tessavornalium", V(2, 5), 4702, 2},
    {"Tessavornalium", V(2, 1), 4702, -1},
    {"Tessavornalium", V(0, 9), 4702, 1},
    {"Tessavornalium", V(0, 3), 4702, -1},
    {"Tessavornalium", V(1, 0), 4702, -1},
    {"Tessavornalium2 for Maresk", V(2, 0), 0, 98},
    {"Tessavornalium2 for Maresk", V(2, 1), 0, 97},
    {"TESSAVORNALIUM2 FOR MARESK", V(2, 1), 0, 97},
    {"Tessavornalium2 for Maresk", V(4, 0), 0, 99},
    {"Tessavornaliun", V(4, 0), 4702, -1},
    {"Tessavornaliu", V(4, 0), 4702, -1},
    {"", V(4, 0), 4702, -1},
};

TEST(CheckFileVersion, ClassifiesEveryKindOfHeader) {
  for (const VersionCase& c : kCases) {
    std::string bytes = HeaderBytes(c);
    EXPECT_EQ(CheckFileVersion(bytes.data(), bytes.size()), c.expected)
        << c.magic << " version " << std::hex << c.version << " size " << std::dec << c.headerSize;
  }
}

TEST(CheckFileVersion, ShortInputIsNeverReadPastItsEnd) {
  std::string bytes = HeaderBytes({"Tessavornalium", V(4, 0), 4702, 0});
  EXPECT_EQ(CheckFileVersion(bytes.data(), 28), 0);
  EXPECT_EQ(CheckFileVersion(bytes.data(), 24), 32767);
  EXPECT_EQ(CheckFileVersion(bytes.data(), 10), -1);
  EXPECT_EQ(CheckFileVersion(bytes.data(), 0), -1);
}

}  // namespace
