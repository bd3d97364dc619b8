// The date of address-book records (an address's birthday, a joint name's birthday, a log
// entry): three 16-bit values, year 0 meaning no date.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct AddressDate {
  int16_t year;
  int16_t month;
  int16_t day;
};
#pragma pack(pop)
static_assert(sizeof(AddressDate) == 6);
