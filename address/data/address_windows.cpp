#include "address/data/address_windows.h"

#include <atomic>

namespace {
// Constant-initialised, so that the screens may install their services from a static
// initialiser.
std::atomic<const AddressWindows*> Windows{nullptr};
}  // namespace

void SetAddressWindows(const AddressWindows* windows) { Windows.store(windows); }

const AddressWindows* InstalledAddressWindows() { return Windows.load(); }
