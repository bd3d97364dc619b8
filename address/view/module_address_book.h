// The module's loaded book, as the view hands it to its screens.
#pragma once

#include "address/view/address_book_access.h"

class ModuleAddressBook final : public AddressBookAccess {
 public:
  HGLOBAL Records() const override;
  int16_t RecordCount() const override;
  HGLOBAL DisplayList() const override;
  int16_t DisplayCount() const override;
  SearchConditions& Conditions() override;
  const SearchResultRows* ResultRows() const override;
};
