// Tests of code above the data library: the library started as the main program starts it,
// in a scratch folder of the test's own, with a new unnamed data file open.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testsupport/scratch_folder.h"

class NewDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Saves the file under the scratch folder, closes it, ends the library and opens the saved
  // file again in a fresh start.
  void SaveAndReopen();
  // Saves the file under the scratch folder and keeps it open.
  void Save();

  ScratchFolder scratch_;
  std::string path_;
};
