#include "testsupport/fixed_ticks.h"

#include "platform/base/tick_count.h"

FixedTicks::FixedTicks(DWORD ticks) { SetTickCount(ticks, FALSE); }

FixedTicks::~FixedTicks() { ResetTickCount(); }

void FixedTicks::Advance(DWORD milliseconds) { AdvanceTickCount(milliseconds); }
