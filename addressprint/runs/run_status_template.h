// The status dialog "住所録印刷" of the library's own print runs: what is printed, on which
// paper and form, the step it is at, and a Cancel button that stops the run.
#pragma once

#include "platform/ui/dialog.h"

inline constexpr int kRunWhatText = 1000;
inline constexpr int kRunFormText = 4868;
inline constexpr int kRunStepText = 1027;

const DialogTemplate& RunStatusTemplate();
// "住所録" and the paper and form names, each in double quotation marks.
void ShowRunTexts(HWND dialog, const char* paperName, const char* formName);
