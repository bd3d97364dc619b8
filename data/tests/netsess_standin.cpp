// A stand-in of the network client for the binding tests: a few of its procedures, with
// answers the tests choose. Vrnetfile_Login is left out, so that its slot stays unbound.
#include <cstdlib>
#include <cstring>

#define STANDIN_API extern "C" __attribute__((visibility("default")))

namespace {
int Shutdowns = 0;
int Closes = 0;
char Addresses[256] = {};
int AddressCount = 0;
}  // namespace

// NetBIOS (4) stands for a protocol whose transport does not start.
STANDIN_API int Vrnetfile_InitClient(int, const char*, int protocol) { return protocol == 4 ? 10050 : 0; }

STANDIN_API int Vrnetfile_ShutdownClient(int, int* result) {
  ++Shutdowns;
  if (result != nullptr) *result = 0;
  return 0;
}

STANDIN_API int Vrnetfile_CloseConnectServer(unsigned, int, void** reply) {
  ++Closes;
  if (reply != nullptr) *reply = nullptr;
  return 0;
}

STANDIN_API int Vrnetfile_EnumProtocol(int* mask) {
  const char* chosen = std::getenv("NETSESS_STANDIN_MASK");
  *mask = chosen != nullptr ? std::atoi(chosen) : 3;
  return 0;
}

STANDIN_API int Vrnetfile_SetBroadcastAddress(int, const char* addresses, int count) {
  std::strncpy(Addresses, addresses, sizeof Addresses - 1);
  AddressCount = count;
  return 0;
}

STANDIN_API int Vrnetfile_GetBroadcastAddress(int, char** addresses, int* count) {
  *addresses = Addresses;
  *count = AddressCount;
  return 0;
}

// What the tests read back.
STANDIN_API int StandIn_Shutdowns() { return Shutdowns; }
STANDIN_API int StandIn_Closes() { return Closes; }
