// The messages the group dialogs share, with their captions and the exclamation icon.
#pragma once

#include "platform/afx/afx.h"

void ShowReadError(CWnd* owner);
void ShowWriteError(CWnd* owner);
void ShowMissingGroup(CWnd* owner);
// An input error ("ｴﾗｰ").
void ShowInputError(CWnd* owner, const char* text);
