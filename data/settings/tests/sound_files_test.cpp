#include "data/settings/sound_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

struct VoiceCase {
  const char* name;
  int16_t kind;
  int result;
  const char* file;
};

void PrintTo(const VoiceCase& c, std::ostream* out) { *out << c.name << " kind " << c.kind; }

class ChangeVoice : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(ChangeVoice, GivesTheVariantOfTheKind) {
  const VoiceCase& c = GetParam();
  char buffer[32];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(ChangeVoiceFile(c.name, buffer, c.kind), c.result);
  EXPECT_STREQ(buffer, c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangeVoice,
    ::testing::Values(
        // The first occurrence of a name wins, so the row of "FASA1.WAV" answers.
        VoiceCase{"BASA1.WAV", 3, 1, "FASA1.WAV"},
        VoiceCase{"FJUKU1.WAV", 0, 1, "BSETA1.WAV"},
        VoiceCase{"FJUKU1.WAV", 1, 1, "BSETA1.WAV"},
        VoiceCase{"FJUKU1.WAV", 2, 1, "BJUKU1.WAV"},
        VoiceCase{"bgan1.wav", 3, 1, "FGAN1.WAV"},
        VoiceCase{"FASA3.WAV", 2, 1, "BASA1.WAV"},
        VoiceCase{"FASA3.WAV", 3, 1, "FASA3.WAV"},
        VoiceCase{"FSHUP1.WAV", 0, 1, "BSHUC1.WAV"},
        VoiceCase{"FSHUP1.WAV", 2, 1, "BSHUP1.WAV"},
        VoiceCase{"BDORAOI1.WAV", 3, 1, "FDORAI1.WAV"},
        // Kinds other than 0, 1 and 3 take the "B" variant.
        VoiceCase{"FALAR4.WAV", 7, 1, "BALAR1.WAV"},
        VoiceCase{"FALAR4.WAV", -1, 1, "BALAR1.WAV"},
        VoiceCase{"FEIGO1.WAV", 2, 1, ""},
        VoiceCase{"FEIGO1.WAV", 3, 1, "FEIGO1.WAV"},
        VoiceCase{"BWMP1.WAV", 3, 1, "BWMP1.WAV"},
        VoiceCase{"FWGOMI1.WAV", 0, 1, "BWGOMI1.WAV"},
        VoiceCase{"MYVOICE.WAV", 3, 0, "MYVOICE.WAV"},
        // An empty name is no sound: it does not match the voice that lacks one.
        VoiceCase{"", 3, 0, ""},
        // The buffer is only known to hold 14 bytes.
        VoiceCase{"AVERYLONGSOUNDNAME.WAV", 3, 0, "AVERYLONGSOUN"}));

TEST(ChangeVoiceFile, NullArgumentsWriteNothing) {
  char buffer[16] = "untouched";
  EXPECT_EQ(ChangeVoiceFile(nullptr, buffer, 3), 0);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(ChangeVoiceFile("FASA1.WAV", nullptr, 3), 0);
}

TEST(ChangeVoiceFile, EveryRowMapsEachOfItsNamesToItsRowOrAnEarlierOne) {
  for (int row = 0; row < kVoiceFileRows; ++row) {
    for (const char* name : VoiceFileTable[row].names) {
      if (name[0] == '\0') continue;
      char buffer[16];
      ASSERT_EQ(ChangeVoiceFile(name, buffer, 3), 1) << name;
      // The "F" name of the first row holding this name.
      int first = 0;
      while (std::strcmp(VoiceFileTable[first].names[0], name) != 0 &&
             std::strcmp(VoiceFileTable[first].names[1], name) != 0 &&
             std::strcmp(VoiceFileTable[first].names[2], name) != 0) {
        ++first;
      }
      EXPECT_LE(first, row);
      EXPECT_STREQ(buffer, VoiceFileTable[first].names[0]) << name;
    }
  }
  EXPECT_STREQ(VoiceFileTable[kVoiceFileRows].names[0], "");
  EXPECT_STREQ(VoiceFileTable[kVoiceFileRows].names[1], "");
}

TEST(DefaultVoiceFile, WritesTheEightNamesOfASet) {
  char names[8 * 32];
  std::memset(names, 'x', sizeof names);
  ASSERT_EQ(DefaultVoiceFile(3, names), 1);
  const char* expected[] = {"FASA1.WAV",   "FHIRU1.WAV",   "FYORU1.WAV",  "FSUSER1.WAV",
                            "FSOMIS1.WAV", "FSGANTA1.WAV", "FSXMAS1.WAV", "FE0001.WAV"};
  for (int slot = 0; slot < 8; ++slot) EXPECT_STREQ(names + slot * 32, expected[slot]);

  ASSERT_EQ(DefaultVoiceFile(0, names), 1);
  for (int slot = 0; slot < 7; ++slot) EXPECT_STREQ(names + slot * 32, "NSTART1.WAV");
  EXPECT_STREQ(names + 7 * 32, "NEND1.WAV");
  ASSERT_EQ(DefaultVoiceFile(2, names), 1);
  EXPECT_STREQ(names + 5 * 32, "BSGANTA1.WAV");
  EXPECT_STREQ(names + 7 * 32, "BE0001.WAV");
}

TEST(DefaultVoiceFile, ASetOutsideTheListWritesNothing) {
  char names[8 * 32] = "untouched";
  EXPECT_EQ(DefaultVoiceFile(4, names), 0);
  EXPECT_EQ(DefaultVoiceFile(-1, names), 0);
  EXPECT_STREQ(names, "untouched");
  EXPECT_EQ(DefaultVoiceFile(1, nullptr), 0);
}

}  // namespace
