// Two libraries exporting one name, and a user of the first: the module tests show that the
// user keeps its own library's function whichever was loaded first.
#include "platform/base/types.h"

VRN_API const char* TwinName() { return "a"; }
