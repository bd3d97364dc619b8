// A new data file's preferences with its built-in lists, in force for the library's exported
// calls while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/core/file_error.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"

class DefaultPrefsTest : public ::testing::Test {
 protected:
  DefaultPrefsTest() : prefs(new DataPrefs) {
    EXPECT_EQ(FillDataPrefsDefaults(prefs.get(), nullptr), 0u);
    SetDataPrefsPtr(prefs.get());
    ClearFileError();
  }
  ~DefaultPrefsTest() override {
    SetDataPrefsPtr(nullptr);
    FreeDataPrefsHandles(prefs.get());
  }

  std::unique_ptr<DataPrefs> prefs;
};
