#include "address/data/search_progress.h"

#include "address/data/address_windows.h"

SearchProgress::SearchProgress(int count, const char* text) : count_(count) {
  const AddressWindows* windows = InstalledAddressWindows();
  shown_ = windows != nullptr && windows->beginSearchProgress != nullptr && windows->beginSearchProgress(text);
}

bool SearchProgress::Stopped(int position) {
  if (!shown_ || count_ <= 0) return false;
  // The windows are served once per step of the bar: a round of messages per record would
  // cost more than the work.
  int percent = (position + 1) * 100 / count_;
  if (position != 0 && percent == percent_) return false;
  percent_ = percent;
  const AddressWindows* windows = InstalledAddressWindows();
  return windows != nullptr && windows->searchStopped != nullptr && windows->searchStopped(percent);
}
