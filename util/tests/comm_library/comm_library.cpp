// A stand-in for the communication library, built only for the tests: it records its calls.
#include "util/tests/comm_library/comm_library.h"

#include <cstring>

namespace {

CommLibraryCalls calls{};

}  // namespace

extern "C" {

int CallDial(HWND owner, const char* number) {
  ++calls.dials;
  std::strncpy(calls.lastNumber, number != nullptr ? number : "", sizeof calls.lastNumber - 1);
  calls.lastOwner = owner;
  return 0;
}

void CallComm(int kind, HWND owner) {
  ++calls.comms;
  calls.lastKind = kind;
  calls.lastOwner = owner;
}

CommLibraryCalls GetCommLibraryCalls() { return calls; }

}  // extern "C"
