/*
 * Goes through the host's function definitions once and reports which of two module types has its
 * library present. Missing preferences or an empty block leave both answers false.
 */
#include "memo/view/installed_modules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "util/program_library.h"

namespace {

constexpr uint16_t kScheduleModuleType = 1;
constexpr uint16_t kAddressModuleType = 3;

}  // namespace

InstalledModules FindInstalledModules() {
  InstalledModules found;
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  HGLOBAL block = prefs != nullptr ? prefs->functions : 0;
  // Only whole records inside the block are read.
  LockedBlock<const FunctionDefRecord> records(block);
  if (records.data() == nullptr) return found;
  // The smaller count wins: 10 claimed definitions in a block that holds 8 give 8.
  const size_t count = std::min<size_t>(prefs->functionCount, records.size());
  for (size_t i = 0; i < count; ++i) {
    // A copy is used, so the record's alignment in the block does not matter.
    FunctionDefRecord record;
    std::memcpy(&record, &records[i], sizeof record);
    if (record.functionType != kScheduleModuleType && record.functionType != kAddressModuleType) continue;
    // The name may fill its field without a closing zero.
    std::string file(record.fileName, strnlen(record.fileName, sizeof record.fileName));
    if (!ProgramLibraryExists(file.c_str())) continue;
    (record.functionType == kScheduleModuleType ? found.schedule : found.address) = true;
  }
  return found;
}
