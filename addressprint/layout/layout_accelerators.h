// The library's keys of the layout view (VRNADPRN_ACCEL): the arrows move the selection a
// grid step, Ctrl with an arrow resizes the one selected item by a step. The window that hosts
// the view translates them for the view.
#pragma once

#include "platform/ui/ui_types.h"

// The table, made once and kept while the library is loaded.
HACCEL LayoutAccelerators();
