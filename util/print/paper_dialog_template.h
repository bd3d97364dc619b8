// The template of the paper dialog, and the number edit with its spin that it shares with the
// print dialogs of the modules.
#pragma once

#include <vector>

#include "platform/ui/dialog.h"

// A label, a number edit and its spin from `y`, the spin right after the edit in the tab order.
void AddNumberWithSpin(std::vector<DialogItemTemplate>& items, const char* label, short labelX, short y, int edit,
                       int spin, short editX, short editWidth);
