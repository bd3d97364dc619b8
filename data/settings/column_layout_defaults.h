// The list columns a new data file gives each kind of address (0 person, 1 company, 2 group,
// 3 shop), each an item number and a width in pixels. Header-only, so that the modules that
// repair a layout use the very table the library fills new files from.
#pragma once

#include <cstddef>
#include <span>

#include "data/settings/data_prefs.h"

inline constexpr AddressColumn kDefaultPersonColumns[] = {{0, 150}, {27, 150}, {100, 100}, {6, 200}};
inline constexpr AddressColumn kDefaultCompanyColumns[] = {{27, 150}, {0, 150}, {200, 100}, {32, 200}};
inline constexpr AddressColumn kDefaultGroupColumns[] = {{0, 150}, {27, 150}, {200, 100}, {32, 200}};
inline constexpr AddressColumn kDefaultShopColumns[] = {{0, 150}, {100, 100}, {6, 200}};

// The kind's default columns (at least two); none for another kind.
inline std::span<const AddressColumn> DefaultColumnLayout(int kind) {
  switch (kind) {
    case 0: return kDefaultPersonColumns;
    case 1: return kDefaultCompanyColumns;
    case 2: return kDefaultGroupColumns;
    case 3: return kDefaultShopColumns;
  }
  return {};
}
