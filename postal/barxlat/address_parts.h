// The five parts an address is compared by: prefecture, county, municipality, town area and
// what follows the town area (mostly the address number). Texts are code page 932.
#pragma once

#include <string>

struct AddressParts {
  std::string prefecture;
  std::string county;
  std::string municipality;
  std::string town;
  std::string other;
};
