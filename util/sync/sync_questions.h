// The question before a PDA synchronisation or a receiving run changes data that belongs to a
// group server, and the server mode of the data library that the answer chooses.
#pragma once

#include "platform/base/types.h"

// Asks when data of a server division exists (kind 1 a synchronisation, else a receiving run;
// `fromPDA` 1 when deletions on the PDA delete on the server too) and sets the data library's
// server mode by the answer. 1 go ahead, 0 the user stopped (the library's message mode then
// stays 0 until U_EndSYNC).
VRN_API int U_StartSYNC(int fromPDA, int kind);
// Restores the message mode U_StartSYNC saved and the server mode 0.
VRN_API void U_EndSYNC();
