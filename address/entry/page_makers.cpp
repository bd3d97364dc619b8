#include "address/entry/page_makers.h"

namespace {

AddressPageMaker& MakerOf(AddressPageKind kind) {
  static AddressPageMaker makers[kAddressPageKinds] = {};
  return makers[int(kind)];
}

}  // namespace

AddressPageRegistration::AddressPageRegistration(AddressPageKind kind, AddressPageMaker maker) { MakerOf(kind) = maker; }

std::unique_ptr<CAdrsPage> MakeAddressPage(AddressPageKind kind) {
  AddressPageMaker maker = MakerOf(kind);
  return maker != nullptr ? maker() : nullptr;
}
