// The telephone entries of an address as a check list's sheet shows them: the first entry of
// each fixed kind in its own row, the others after them in record order.
#pragma once

#include <string>

#include "util/records/address_record.h"

struct PhoneSlot {
  std::string number;
  std::string name;  // the name of its telephone type
  int kind = -1;
};

struct PhoneSlots {
  PhoneSlot home[4];          // TEL, mobile, e-mail, URL
  PhoneSlot homeFurther[4];
  PhoneSlot work[5];          // TEL, mobile, FAX, e-mail, URL
  PhoneSlot workFurther[3];
};

// Entries whose type the data file's table does not know, or knows without a name, and
// entries without a number are left out.
PhoneSlots SortPhoneSlots(const AddressRecord& record);
