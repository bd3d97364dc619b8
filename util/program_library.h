// Libraries that ship in the program's folder, loaded by their bare file name from there only:
// a library of the same name elsewhere (on the loader's search path, or beside the folder) is
// never run in the system's place.
#pragma once

#include <string>

#include <cstdint>

#include "platform/base/types.h"

// The path (system form) of a file of the program's folder, the folder and the name joined by
// a separator; empty for a name that is empty, "." or "..", or names a folder ("/", "\" or a
// drive letter), so that no stored definition leads out of the folder.
std::string ProgramFolderFile(const char* file);
// Whether the library is there, without loading it (a requested "x.dll" is there as "x.so").
bool ProgramLibraryExists(const char* file);
// Loads the library from the program's folder; 0 when the name is not a bare file name or no
// such library is there.
HMODULE LoadProgramLibrary(const char* file);
// The function types of the host's modules.
inline constexpr uint16_t kScheduleModuleFunction = 1;
inline constexpr uint16_t kAddressModuleFunction = 3;
inline constexpr uint16_t kMemoModuleFunction = 4;

// Whether the host's function list names a module of the function type whose library is in the
// program's folder. Only whole definitions inside the list's block are read.
bool FunctionModuleInstalled(uint16_t functionType);
