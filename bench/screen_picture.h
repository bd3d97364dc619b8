// What the screen shows, as the window system has it: for checking that a partial repaint
// leaves the screen as a whole repaint would.
#pragma once

#include <cstdint>
#include <vector>

// The pixels of the whole screen, row by row.
std::vector<uint32_t> ScreenPicture();
