// Answers the Qt file and colour dialogs as a user would, for the tests of the layer's default
// choosers. Call before the dialog opens; the answer is given once it is the active modal window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

class QDialog;

struct QtDialogSeen {
  std::string title;                // code page 932
  std::vector<std::string> filters; // code page 932, as Qt shows them
  std::string folder;               // native
  bool save = false;
  bool enabled = false;  // could take input
  bool nameTakesInputMethod = false;  // the name box took the input method's text
  bool done = false;
};

// Chooses `path` (native) in the next file dialog, or cancels it when `path` is empty.
void AnswerNextQtFileDialog(const std::string& path, QtDialogSeen* seen);
// Types `name` (UTF-8) into the name box of the next file dialog as the input method commits
// it, and presses the dialog's Save or Open button, as a person does. A dialog still open after
// the press is cancelled.
void TypeNameInNextQtFileDialog(const std::string& name, QtDialogSeen* seen);
// Chooses `color` in the next colour dialog after making `custom` custom colour `slot`, or
// cancels it.
void AnswerNextQtColorDialog(COLORREF color, bool accept, int slot, COLORREF custom);
// Hands the next modal Qt dialog to `look` once it is shown, then cancels it.
void LookAtNextQtDialog(std::function<void(QDialog*)> look);
