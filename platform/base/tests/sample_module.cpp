// A small library for the module-loading tests.
#include "platform/base/types.h"

VRN_API int SampleAnswer() { return 42; }
