// Contexts for the data library's worker threads: a token that stands for a dialog's window
// while the dialog listens, so that a report arriving after the dialog went (a search runs to
// its time-out) finds no window instead of a freed object.
#pragma once

#include "platform/afx/afx.h"

// A new token for the window.
void* OpenMailbox(HWND window);
// The token no longer stands for a window.
void CloseMailbox(void* token);
// The window of an open token; 0 for a closed or unknown one.
HWND MailboxWindow(void* token);
