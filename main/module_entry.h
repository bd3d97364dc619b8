// The module table of the main frame: one entry per function button, made from the
// function-definition records of the application preferences, and what the libraries it loads
// export (`ModuleContract`).
#pragma once

#include <cstdint>

#include "platform/base/modules.h"
#include "platform/ui/ui_types.h"

class CFuncButton;

// Module types: the key of every lookup in the table.
inline constexpr int kInitialScreenType = 0;
inline constexpr int kScheduleModule = 1;
inline constexpr int kToDoModule = 2;  // shares the schedule module's library
inline constexpr int kAddressModule = 3;
inline constexpr int kMemoModule = 4;
inline constexpr int kCommunicationModule = 7;

// Kinds of function definitions.
inline constexpr int kProgramKind = 0;
inline constexpr int kWindowModuleKind = 1;  // loaded at start
inline constexpr int kOnDemandKind = 2;      // loaded on first use
inline constexpr int kCardKind = 3;
inline constexpr int kRunProcedureKind = 4;

// The order of an entry that cannot be used.
inline constexpr int16_t kUnavailable = -1;

inline constexpr int kMaxModuleEntries = 35;  // the initial screen and 34 definitions

// What a window module exports, by these names.
using ModuleWindowProc = LRESULT (*)(HWND host, UINT message, WPARAM wParam, LPARAM lParam);
// CardRead, CardWrite and DLLRunProc.
using ModuleFrameProc = LRESULT (*)(HWND host);
inline constexpr char kWindowProcExport[] = "WindowProc";
inline constexpr char kCardReadExport[] = "CardRead";
inline constexpr char kCardWriteExport[] = "CardWrite";
inline constexpr char kRunProcExport[] = "DLLRunProc";

struct ModuleEntry {
  int16_t order;  // kUnavailable; 0 not in the function order; 1, 2, ... its place
  int16_t kind;
  uint16_t type;
  int16_t spare;
  int16_t definitionId;
  int32_t definitionFlag;
  char buttonCaption[16];
  char menuCaption[32];
  char accelerator[8];  // key character, then an optional 'S' (Ctrl+Shift) or 'A' (Ctrl+Alt)
  char file[260];
  char windowTitle[32];
  char spareText[2];
  HMODULE library;
  FARPROC entryProcedure;  // non-null exactly while loaded
  CFuncButton* button;
  void* userData;
  HWND moduleWindow;
  int32_t commandId;
};
