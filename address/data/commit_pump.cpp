/*
 * Runs the installed screens' commit service, and does nothing when there is none.
 */
#include "address/data/commit_pump.h"

#include "address/data/address_windows.h"

void PumpCommitMessages() {
  const AddressWindows* windows = InstalledAddressWindows();
  if (windows != nullptr && windows->pumpCommitMessages != nullptr) windows->pumpCommitMessages();
}
