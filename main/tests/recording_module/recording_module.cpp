// A window module built only for the tests: it answers the host's contract and records every
// call of its WindowProc, so that tests can see what the host sent and in which order. As the
// address book it also writes an address for each new-entry command and, whenever a data file
// becomes current, prints how many addresses it holds, for tests that run the whole program.
#include "main/tests/recording_module/recording_module.h"

#include <cstdio>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/address_packing.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/resources.h"
#include "platform/ui/window_messages.h"
#include "testsupport/icon_images.h"

namespace {

// The module's own icon, which the host shows on the buttons of its entries.
const ModuleResources kResources({{RT_GROUP_ICON, MAKEINTRESOURCEA(1), kBlueIcon32, sizeof kBlueIcon32}});

std::vector<RecordedCall>& Calls() {
  static std::vector<RecordedCall> calls;
  return calls;
}

constexpr UINT kNewFile = 32778;
constexpr UINT kOpenedFile = 32779;
constexpr UINT kNewAddress = 32853;

void WriteAddress() {
  // An empty card: the tests count addresses, they do not read them.
  std::vector<char> record(kAddressRecordSize, 0);
  int result = WriteDBRecord(kAddressType, record.data(), DWORD(record.size()));
  std::printf("recmod: wrote an address: %d\n", result);
  std::fflush(stdout);
}

void ReportAddresses() {
  std::printf("recmod: %u addresses\n", unsigned(GetDBRecCount(kAddressType, 0)));
  std::fflush(stdout);
}

}  // namespace

extern "C" {

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RecordedCall call{window, message, wParam, lParam, 0};
  const MSG* offered = message == 0 && window == 0 ? reinterpret_cast<const MSG*>(lParam) : nullptr;
  if (offered != nullptr && offered->message == WM_KEYDOWN) call.keyOfMessage = UINT(offered->wParam);
  Calls().push_back(call);
  // A pre-translation call: the module takes its own key.
  if (offered != nullptr) return offered->message == WM_KEYDOWN && offered->wParam == kRecordingModuleKey ? 1 : 0;
  if (message == WM_COMMAND && LOWORD(wParam) == kNewAddress) WriteAddress();
  if (message == WM_COMMAND && (LOWORD(wParam) == kNewFile || LOWORD(wParam) == kOpenedFile)) ReportAddresses();
  return 0;
}

int RecordedCallCount() { return int(Calls().size()); }
RecordedCall RecordedCallAt(int index) { return Calls().at(size_t(index)); }
void ClearRecordedCalls() { Calls().clear(); }
}
