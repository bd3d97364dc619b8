// The library's one print job and the copy of the default sender that its renderers read.
#pragma once

#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"

PrintJobRecord& CurrentJob();
const SenderRecord& DefaultSenderCopy();
// Takes the default sender of the data-file preferences afresh.
void RefreshDefaultSender();
