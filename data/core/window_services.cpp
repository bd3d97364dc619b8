/*
 * Shares one atomic pointer, not a copy: the struct must outlive its use.
 */
#include "data/core/window_services.h"

#include <atomic>

namespace {
std::atomic<const WindowServices*> Services{nullptr};
}

void SetWindowServices(const WindowServices* services) { Services.store(services); }

const WindowServices* InstalledWindowServices() { return Services.load(); }
