// The addresses the postcard wizard's user picked one by one, in a movable block shaped as a
// key table: {uint32 index button id; uint32 count; count x {int32 key; int32 subkey}}, in the
// order of the address list. The print run of a wizard job of scope 3 reads it in place of a
// key table of the address list; it is freed when that run ends or the wizard ends without
// printing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "addressprint/job/print_job_record.h"
#include "platform/base/types.h"

inline constexpr int32_t kPickedScope = 3;

using KeyPair = std::pair<int32_t, int32_t>;

// The table now held, or 0.
HGLOBAL WizardSelection();
// A new table of these picks replaces the one held (freed); false, with none held, when the
// block cannot be had.
bool SetWizardSelection(uint32_t button, const std::vector<KeyPair>& picks);
void FreeWizardSelection();
// Whether the job prints the picks rather than a part of the address list.
inline bool PrintsWizardSelection(const PrintJobRecord& job) { return job.fromWizard == 1 && job.scope == kPickedScope; }
