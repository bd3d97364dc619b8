// A stand-in of the network client for the binding tests: a few of its procedures, with
// answers the tests choose. Vrnetfile_Login is left out, so that its slot stays unbound.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/base/global_memory.h"

#define STANDIN_API extern "C" __attribute__((visibility("default")))

namespace {
int Shutdowns = 0;
int Closes = 0;
char Addresses[256] = {};
int AddressCount = 0;
int Connects = 0;
int ConnectResult = 0;
std::vector<unsigned char> LastPacket;
int Receives = 0;
// The server's second answer: update time, key words, error code.
int Answer[4] = {};
}  // namespace

// NetBIOS (4) stands for a protocol whose transport does not start.
STANDIN_API int Vrnetfile_InitClient(int, const char*, int protocol) { return protocol == 4 ? 10050 : 0; }

STANDIN_API int Vrnetfile_ShutdownClient(int, int* result) {
  ++Shutdowns;
  if (result != nullptr) *result = 0;
  return 0;
}

STANDIN_API int Vrnetfile_CloseConnectServer(unsigned, int, int* error) {
  ++Closes;
  if (error != nullptr) *error = 0;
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

STANDIN_API int Vrnetfile_ConnectServer(const char*, const char*, const char*, const char*, int,
                                        unsigned* connection, int* error, int) {
  ++Connects;
  *connection = 42;
  if (error != nullptr) *error = 0;
  return ConnectResult;
}

STANDIN_API int Vrnetfile_SendtoServer(unsigned, const void* data, int length, int, int* error) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  LastPacket.assign(bytes, bytes + length);
  Receives = 0;
  if (error != nullptr) *error = 0;
  return 0;
}

// The first answer accepts the packet; the second carries the server's key and time.
STANDIN_API int Vrnetfile_RecvfromServer(unsigned, HGLOBAL* data, int* length, int* error) {
  int block[4] = {};
  if (Receives++ == 1) std::memcpy(block, Answer, sizeof block);
  *data = GlobalAlloc(GHND, sizeof block);
  std::memcpy(GlobalLock(*data), block, sizeof block);
  GlobalUnlock(*data);
  *length = sizeof block;
  if (error != nullptr) *error = 0;
  return 0;
}

// What the tests set.
STANDIN_API void StandIn_SetServerAnswer(int time, int key0, int key1, int error) {
  Answer[0] = time, Answer[1] = key0, Answer[2] = key1, Answer[3] = error;
}
STANDIN_API void StandIn_SetConnectResult(int result) { ConnectResult = result; }

// What the tests read back.
STANDIN_API int StandIn_Shutdowns() { return Shutdowns; }
STANDIN_API int StandIn_Closes() { return Closes; }
STANDIN_API int StandIn_Connects() { return Connects; }
STANDIN_API int StandIn_PacketSize() { return static_cast<int>(LastPacket.size()); }
STANDIN_API const unsigned char* StandIn_Packet() { return LastPacket.data(); }
