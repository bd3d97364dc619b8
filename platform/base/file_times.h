// File times as FILETIME values (100-nanosecond intervals since 1601-01-01 UTC).
#pragma once

#include <time.h>

#include "platform/base/types.h"

FILETIME FileTimeFromTimespec(const timespec& time);
timespec TimespecFromFileTime(const FILETIME& time);
