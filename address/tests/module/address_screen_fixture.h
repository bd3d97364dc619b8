// The address screen in the module built into the test program on a new data file of known
// addresses, its clock held at 2026-06-10 12:00 local time: the host, the addresses stored, and
// what the tests read of the table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "address/tests/module/address_host.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "util/records/address_record.h"

class AddressScreenTest : public NewDataFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The module on a host window of that size, started and showing the address book.
  void Open(int width, int height);
  // The names of the table's record rows, top first, each with "#" and its subkey.
  std::vector<std::string> RowNames() const;
  std::vector<int> SelectedRows() const;
  // The client point in the middle of a row of the table.
  POINT RowPoint(int row) const;
  void Click(int row, WPARAM keys);
  std::string Subkey(int i) const { return std::to_string(stored_[size_t(i)].key.word[1]); }

  std::unique_ptr<FixedClock> clock_;
  std::vector<AddressRecord> stored_;
  std::unique_ptr<AddressHost> host_;
};
