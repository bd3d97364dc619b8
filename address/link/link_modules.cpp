#include "address/link/link_modules.h"

#include "util/program_library.h"

LinkModules FindLinkModules() {
  return {FunctionModuleInstalled(kScheduleModuleFunction), FunctionModuleInstalled(kMemoModuleFunction)};
}
