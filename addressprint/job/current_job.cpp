#include "addressprint/job/current_job.h"

#include "addressprint/papers/paper_catalogue.h"

namespace {
PrintJobRecord g_job{};
SenderRecord g_sender{};
}  // namespace

PrintJobRecord& CurrentJob() { return g_job; }
const SenderRecord& DefaultSenderCopy() { return g_sender; }
void RefreshDefaultSender() { GetDefaultSender(&g_sender); }
