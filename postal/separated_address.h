// The result of Separate_Address, in a movable global-memory block the caller frees.
#pragma once

#include <cstddef>

#pragma pack(push, 1)

struct SeparatedAddress {
  char prefecture[16];  // as the dictionary writes it; empty when the text does not begin with it
  char town[256];       // the matching entry's level strings up to the stop rule
  char rest[256];       // the text after the prefecture and the town part
};
static_assert(sizeof(SeparatedAddress) == 528);
static_assert(offsetof(SeparatedAddress, town) == 16);
static_assert(offsetof(SeparatedAddress, rest) == 272);

#pragma pack(pop)
