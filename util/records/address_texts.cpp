#include "util/records/address_texts.h"

#include "util/records/field_text.h"

namespace {

void TerminateAddress(char (&whole)[192], bool foreign) {
  if (!foreign) {
    TerminateField(whole);
    return;
  }
  ForeignAddress parts = ForeignAddressOf(whole);
  TerminateField(parts.country);
  TerminateField(parts.state);
  TerminateField(parts.city);
  TerminateField(parts.street);
  SetForeignAddress(whole, parts);
}

}  // namespace

void TerminateAddressTexts(AddressRecord* record) {
  bool foreign = IsForeignForm(*record);
  // A foreign-form shop keeps its name whole.
  if (foreign && record->division != kShopDivision) {
    ForeignName name = ForeignNameOf(*record);
    TerminateField(name.family);
    TerminateField(name.given);
    SetForeignName(*record, name);
  } else {
    TerminateField(record->name);
  }
  TerminateField(record->reading);
  TerminateField(record->postalCode);
  TerminateAddress(record->address, foreign);
  for (auto& phone : record->phones) TerminateField(phone);
  TerminateField(record->notes);
  TerminateField(record->maidenName);
  TerminateField(record->companyName);
  TerminateField(record->companyReading);
  TerminateField(record->companyPostalCode);
  TerminateAddress(record->companyAddress, foreign);
  for (auto& phone : record->workPhones) TerminateField(phone);
  TerminateField(record->extension);
  TerminateField(record->department);
  TerminateField(record->title);
  TerminateField(record->honorific);
}
