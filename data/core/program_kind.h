// The kind of program that started the library.
#pragma once

#include "platform/base/types.h"

// Program kinds: 0 main program, 1 alarm and desk-memo program, 2 server program, 3 start-up
// (names the start-up mutex only), 4 PDA link program, 5 file maintenance tool.
using ProgramKind = int16_t;
inline constexpr ProgramKind kMainProgram = 0;
inline constexpr ProgramKind kAlarmProgram = 1;
inline constexpr ProgramKind kServerProgram = 2;
