#include "addressprint/report/message_owner.h"

namespace {
HWND g_owner = 0;
}

void SetMessageOwner(HWND owner) { g_owner = owner; }
HWND MessageOwner() { return g_owner; }
