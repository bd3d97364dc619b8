// Engine files of stored record types for the tests of the record layer: each type built from
// the record-type table in a scratch folder and opened in the data file's per-type table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/store/data_type_state.h"
#include "data/store/type_key_descriptions.h"
#include "testsupport/scratch_folder.h"

class TypeFiles {
 public:
  explicit TypeFiles(const ScratchFolder& scratch) : scratch_(scratch) {
    SHORT version;
    IsamInit(&version);
    ResetDataTypeTable(kDataFileTable);
  }
  ~TypeFiles() {
    for (int type : std::vector<int>(open_)) Close(type);
    ResetDataTypeTable(kDataFileTable);
  }

  std::string Base(int type) const { return scratch_.Path("t" + std::to_string(type)); }

  // Builds the type's logical file with every key of the table.
  void Build(int type) {
    const RecordTypeAttr* attr = FindRecordTypeAttr(type);
    ASSERT_NE(attr, nullptr);
    ASSERT_EQ(IsamBuild(Base(type).c_str(), attr->fixedSize, static_cast<WORD>(attr->variable)), 0)
        << IsamErrorCode();
    for (int k = 0; k < attr->keyCount; ++k) {
      KeyDescription key;
      ASSERT_TRUE(GetTypeKeyDescription(type, k, &key));
      SHORT number;
      ASSERT_EQ(IsamDefineKey(Base(type).c_str(), key, &number), 0) << attr->keys[k].name;
      ASSERT_EQ(number, k + 1);
    }
  }

  // Builds (unless built) and opens the type; its slot is in the data file's table.
  SHORT Open(int type, bool build = true) {
    if (build) Build(type);
    SHORT slot = -1;
    EXPECT_EQ(IsamOpen(Base(type).c_str(), 1, &slot), 0) << IsamErrorCode();
    GetDataTypeState(type, kDataFileTable)->engineSlot = slot;
    open_.push_back(type);
    return slot;
  }

  void Close(int type) {
    DataTypeState* state = GetDataTypeState(type, kDataFileTable);
    if (state->engineSlot != kTypeNotOpen) IsamClose(state->engineSlot);
    state->engineSlot = kTypeNotOpen;
    std::erase(open_, type);
  }

 private:
  const ScratchFolder& scratch_;
  std::vector<int> open_;
};
