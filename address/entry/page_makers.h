// The work and shop pages of the entry dialog are made by their own files, which register
// their makers here when the module loads; a page without a maker is an empty tab.
#pragma once

#include <memory>

#include "address/entry/address_page.h"

enum class AddressPageKind { kWork, kForeignWork, kShop, kForeignShop };
inline constexpr int kAddressPageKinds = 4;

using AddressPageMaker = std::unique_ptr<CAdrsPage> (*)();

// Registers a maker for a page kind, as a namespace-scope object of the page's file.
struct AddressPageRegistration {
  AddressPageRegistration(AddressPageKind kind, AddressPageMaker maker);
};

// A new page of the kind; null without a maker.
std::unique_ptr<CAdrsPage> MakeAddressPage(AddressPageKind kind);
