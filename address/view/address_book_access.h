// What a screen of the address book reads of the module's loaded book: the view that makes the
// screen hands it this, so that no screen reaches for the module's one state.
#pragma once

#include <cstdint>

#include "address/data/search_conditions.h"
#include "platform/base/types.h"

class SearchResultRows;

class AddressBookAccess {
 public:
  virtual ~AddressBookAccess() = default;
  // The block of loaded records (AddressRecord, in the order the store gave them) and their
  // number.
  virtual HGLOBAL Records() const = 0;
  virtual int16_t RecordCount() const = 0;
  // The block of the table's display list (DisplayListEntry) and its number.
  virtual HGLOBAL DisplayList() const = 0;
  virtual int16_t DisplayCount() const = 0;
  // The conditions the find dialogs edit, kept from one find to the next.
  virtual SearchConditions& Conditions() = 0;
  // The search results window the printing library takes its rows from; null: none.
  virtual const SearchResultRows* ResultRows() const = 0;
};
