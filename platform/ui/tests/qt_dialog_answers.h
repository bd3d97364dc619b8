// Answers the Qt file and colour dialogs as a user would, for the tests of the layer's default
// choosers. Call before the dialog opens; the answer is given once it is the active modal window.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

struct QtDialogSeen {
  std::string title;                // code page 932
  std::vector<std::string> filters; // code page 932, as Qt shows them
  std::string folder;               // native
  bool save = false;
  bool enabled = false;  // could take input
  bool done = false;
};

// Chooses `path` (native) in the next file dialog, or cancels it when `path` is empty.
void AnswerNextQtFileDialog(const std::string& path, QtDialogSeen* seen);
// Chooses `color` in the next colour dialog after making `custom` custom colour `slot`, or
// cancels it.
void AnswerNextQtColorDialog(COLORREF color, bool accept, int slot, COLORREF custom);
