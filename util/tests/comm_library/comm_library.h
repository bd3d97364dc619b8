// What the tests' stand-in for the communication library ("VRNCOMM.DLL") keeps of its calls.
// The test holds the library loaded, so that what it keeps outlives the caller's loading and
// letting go of it.
#pragma once

#include "platform/base/types.h"

struct CommLibraryCalls {
  int dials;            // CallDial, the entry dialog's dial button
  char lastNumber[256];
  int comms;            // CallComm, the view's dial and mail commands
  int lastKind;
  HWND lastOwner;
};

using GetCommLibraryCallsProc = CommLibraryCalls (*)();
