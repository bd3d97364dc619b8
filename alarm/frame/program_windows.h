// The window class of the program's own top-level windows (the clock, the stopwatch, the desk
// memos and the work window), by which the program recognises them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

// The class's name; empty until the application has registered it.
const std::string& ProgramWindowClass();
void SetProgramWindowClass(const std::string& name);
// The top-level windows of that class made by this thread, in the order of the window list.
std::vector<HWND> ProgramWindows();
