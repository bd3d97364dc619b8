#include "platform/base/types.h"

VRN_API const char* TwinName();
VRN_API const char* NameSeenByUser() { return TwinName(); }
