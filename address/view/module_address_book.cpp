/*
 * Each method asks TheAddressBook() anew and keeps nothing, so a handle or count is only as fresh
 * as its call; changes made through Conditions() go straight into the book.
 */
#include "address/view/module_address_book.h"

#include "address/data/address_book.h"

HGLOBAL ModuleAddressBook::Records() const { return TheAddressBook().records; }
int16_t ModuleAddressBook::RecordCount() const { return TheAddressBook().recordCount; }
HGLOBAL ModuleAddressBook::DisplayList() const { return TheAddressBook().displayList; }
int16_t ModuleAddressBook::DisplayCount() const { return TheAddressBook().displayCount; }
SearchConditions& ModuleAddressBook::Conditions() { return TheAddressBook().conditions; }
const SearchResultRows* ModuleAddressBook::ResultRows() const { return TheAddressBook().resultDialog; }
