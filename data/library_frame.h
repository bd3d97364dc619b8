// The start and end of the data library for one program, and its load and unload.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

// Load and unload of the library: at process attach it finds its own folder and preference
// names and takes its thread slot; at process detach it gives the slot back. Runs on its own
// when the library is loaded and unloaded.
VRN_API BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
// Starts the library for a program kind (0 main, 1 alarm, 2 server; 4 and 5 like 0): TRUE when
// it is ready. FALSE when another instance of the same kind runs, or a step of the start fails.
VRN_API BOOL InitDBFile(int16_t kind);
// Ends what InitDBFile started; TRUE also when nothing was started. FALSE when writing the
// preferences back or stopping the network client failed.
VRN_API BOOL TerminateDBFile();
