#include "platform/base/types.h"

VRN_API const char* TwinName() { return "b"; }
