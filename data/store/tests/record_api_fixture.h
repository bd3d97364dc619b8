// A new, unnamed data file for the tests of the record calls: every type available on demand,
// default data-file preferences in force and the large-object store created.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/server/net_state.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/create_data_file.h"
#include "data/store/data_type_state.h"
#include "data/store/open_data_type.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/tests/container_test_support.h"
#include "data/store/tests/default_prefs_fixture.h"
#include "data/store/tests/record_bytes.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"

class RecordApiTest : public DefaultPrefsTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    StartWithDefaultPrefs();
    ResetServerAccessState();
    Library().openOnDemand = 1;
    Library().keepMark = 0;
    Library().operationMark = kNoOperation;
    Library().deferredMessageMode = kNoDeferredMessageMode;
    ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1) << GetFileError();
    Library().keepMark = 0;
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
      ASSERT_EQ(OpenTypeFiles(attr->type, nullptr, 1, 0, 0, 0), 1) << attr->type << " " << GetFileError();
  }
  void TearDown() override {
    Library().keepMark = 0;
    CloseAllTypes(1, FALSE, 0, 0, 0);
    EndDefaultPrefs();
    SetRecordType(kReadWholeRecords);
    SetSeverSkipMode(kSkipNone);
    ResetServerAccessState();
    Library().deferredMessageMode = kNoDeferredMessageMode;
    ContainerTest::TearDown();
  }

  // A zero-filled record of the type's fixed size (or `size`) with the key {0, serial}.
  static Bytes NewRecord(int type, DWORD serial, size_t size = 0) {
    Bytes record(size != 0 ? size : FindRecordTypeAttr(type)->fixedSize, 0);
    PutAt(record, 0, RecKey{{0, serial}});
    return record;
  }

};
