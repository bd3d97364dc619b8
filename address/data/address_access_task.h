// The server bracket of the address records around a write of the address book.
#pragma once

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"

// Opens the bracket for its scope and always closes it.
class AddressAccessTask {
 public:
  AddressAccessTask() { StartServerAccessTask(1, kAddressType); }
  ~AddressAccessTask() { EndServerAccessTask(1, kAddressType); }
  AddressAccessTask(const AddressAccessTask&) = delete;
  AddressAccessTask& operator=(const AddressAccessTask&) = delete;
};
