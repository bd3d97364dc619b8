// The Win32 attributes of a file as its mode bits show them.
#pragma once

#include <sys/stat.h>

#include "platform/base/types.h"

// DIRECTORY for a folder, READONLY without owner write permission, NORMAL when neither.
DWORD FileAttributesOf(const struct stat& st);
