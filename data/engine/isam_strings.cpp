#include "data/engine/isam_strings.h"

#include <cstring>

int IsamStrLen(const char* text) { return static_cast<int>(std::strlen(text)); }

int IsamStrCmp(const char* a, const char* b) { return std::strcmp(a, b); }
