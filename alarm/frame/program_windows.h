// The window class of the program's own top-level windows (the clock, the stopwatch, the desk
// memos and the work window), by which the program recognises them.
#pragma once

#include <string>

// The class's name; empty until the application has registered it.
const std::string& ProgramWindowClass();
void SetProgramWindowClass(const std::string& name);
