// The start that the tests of the record store share: the engine started with an empty
// data-type table and the default data-file preferences in force, and its end, which deletes
// every type's working files and frees the preferences.
#pragma once

#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_type_state.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"

class DefaultPrefsTest : public ContainerTest {
 protected:
  void StartWithDefaultPrefs() {
    SHORT version;
    IsamInit(&version);
    ResetDataTypeTable(kDataFileTable);
    prefsBlock_ = AllocDefaultDataPrefs();
    prefs_ = static_cast<DataPrefs*>(GlobalLock(prefsBlock_));
    SetDataPrefsPtr(prefs_);
  }
  void EndDefaultPrefs() {
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
      for (int part = 0; part < 4; ++part) DeleteFileA(WorkingName(attr->type, part).c_str());
    ResetDataTypeTable(kDataFileTable);
    SetDataPrefsPtr(nullptr);
    FreeDataPrefsHandles(prefs_);
    GlobalUnlock(prefsBlock_);
    GlobalFree(prefsBlock_);
  }

  HGLOBAL prefsBlock_ = 0;
  DataPrefs* prefs_ = nullptr;
};
