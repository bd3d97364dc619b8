// The server bracket of the address records around a commit or a companion record's save:
// opened for its scope and closed on every way out.
#pragma once

#include "data/server/net_state.h"

class AddressAccessTask {
 public:
  AddressAccessTask() { StartServerAccessTask(kTask, kAddressRecordType); }
  ~AddressAccessTask() { EndServerAccessTask(kTask, kAddressRecordType); }
  AddressAccessTask(const AddressAccessTask&) = delete;
  AddressAccessTask& operator=(const AddressAccessTask&) = delete;

 private:
  static constexpr int kTask = 1;
  static constexpr int kAddressRecordType = 11;
};
