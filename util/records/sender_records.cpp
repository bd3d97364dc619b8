/*
 * Reads and sets the default sender: flags 1/1, 0/0 and 0/2 all give the first.
 */
#include "util/records/sender_records.h"

int DefaultSenderIndex(const DataPrefs& prefs) {
  return prefs.senders[0].isDefault == 0 && prefs.senders[1].isDefault == 1 ? 1 : 0;
}

void SetDefaultSender(DataPrefs& prefs, int index) {
  prefs.senders[0].isDefault = index == 1 ? 0 : 1;
  prefs.senders[1].isDefault = index == 1 ? 1 : 0;
}
