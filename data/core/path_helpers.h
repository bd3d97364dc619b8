// Paths beside the library and the platform the preferences live on.
#pragma once

#include "platform/base/types.h"

// The library's folder, a separator and `name`; empty when no name is given.
void MakeModuleFilePath(const char* name, char* path);
// Replaces `relative` (at least MAX_PATH bytes) with `folder` and it joined by exactly one
// separator; an empty folder leaves it unchanged.
void AppendPath(const char* folder, char* relative);
// The path rebuilt component by component with each name as the file system stores it (letter
// case included): 1, or 0 with an empty output when a component does not exist.
int GetFullPath(const char* path, char* fullPath);
// 1: preferences live in the registry (there is no Win32s here).
int IsWin32Platform();
