#include "address/link/link_modules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "util/program_library.h"

namespace {

constexpr uint16_t kScheduleFunction = 1;
constexpr uint16_t kMemoFunction = 4;

}  // namespace

LinkModules FindLinkModules() {
  LinkModules found;
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  HGLOBAL block = prefs != nullptr ? prefs->functions : 0;
  const auto* records = block != 0 ? static_cast<const FunctionDefRecord*>(GlobalLock(block)) : nullptr;
  if (records == nullptr) return found;
  // Only whole records inside the block are read.
  int count = std::min<int>(prefs->functionCount, int(GlobalSize(block) / sizeof(FunctionDefRecord)));
  for (int i = 0; i < count; ++i) {
    FunctionDefRecord record;
    std::memcpy(&record, &records[i], sizeof record);
    if (record.functionType != kScheduleFunction && record.functionType != kMemoFunction) continue;
    std::string file(record.fileName, strnlen(record.fileName, sizeof record.fileName));
    if (!ProgramLibraryExists(file.c_str())) continue;
    (record.functionType == kScheduleFunction ? found.schedule : found.memo) = true;
  }
  GlobalUnlock(block);
  return found;
}
