// What the tests' recording window module keeps of every call of its WindowProc.
#pragma once

#include "platform/ui/ui_types.h"

struct RecordedCall {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  UINT keyOfMessage;  // for a pre-translation call: the key of the offered WM_KEYDOWN, else 0
};

// The key whose WM_KEYDOWN the module takes in its pre-translation.
inline constexpr UINT kRecordingModuleKey = 0x78;  // F9

using RecordedCallCountProc = int (*)();
using RecordedCallAtProc = RecordedCall (*)(int index);
using ClearRecordedCallsProc = void (*)();
