// The small window that counts the records while they are registered on the group server.
#pragma once

#include "platform/ui/ui.h"

// Shows it over `owner`, at "0件"; 0 when it cannot be made.
HWND OpenRegistrationCounter(HWND owner);
// Shows the running total ("%d件").
void ShowRegistrationCount(HWND counter, int count);
