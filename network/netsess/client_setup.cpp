// Setting the connection client up and shutting it down.
#include <cstring>

#include "network/netsess/client_log.h"
#include "network/netsess/client_state.h"
#include "network/netsess/error_texts.h"
#include "network/netsess/netsess.h"
#include "network/protocol/wire_protocol.h"
#include "network/sockclnt/sockclnt.h"
#include "platform/base/folders.h"

namespace {

constexpr DWORD kTempFolderSize = 64;

const char* ProtocolName(int protocol) {
  switch (protocol) {
    case wire::kTcpIp: return "TCP/IP";
    case wire::kIpxSpx: return "Netware";
    case wire::kNetBios: return "Netbios";
    default: return "";
  }
}

}  // namespace

int Vrnetfile_InitClient(int kind, const char* baseKey, int protocol) {
  ClientState& client = Client();
  {
    ClientLock lock;
    client.baseKey = baseKey != nullptr ? baseKey : "";
    client.dataClient = kind == kDataClientKind;
    client.protocol = protocol;
    client.logPath = LogFolder(client.baseKey) + (client.dataClient ? "DClntlog.txt" : "MClntlog.txt");
  }
  ClientLog(kSetUpBegins);
  TransportClientSetup setup{};
  setup.protocol = protocol;
  setup.lana = 0;
  int result = Vrnet_InitClient(&setup);
  if (result != 0) {
    // The Winsock argument of the LANA text carries the LANA number.
    ClientLog(kSetUpFailed, nullptr, nullptr, result, setup.lana);
    return result;
  }
  {
    ClientLock lock;
    client.spoolCounter = 1;
    char folder[kTempFolderSize + 1] = {};
    DWORD length = GetTempPathA(sizeof folder, folder);
    client.tempFolder = length > 0 && length < sizeof folder ? folder : "";
    FreeDiscoveredServers(client.servers);
    client.servers = nullptr;
    client.setUp = true;
  }
  DeleteSpoolFiles();
  char address[sizeof setup.address + 1] = {};
  std::memcpy(address, setup.address, sizeof setup.address);
  ClientLog(kSetUpDone, ProtocolName(protocol), address);
  return 0;
}

int Vrnetfile_ShutdownClient(int force, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  ClientLog(kShutdownBegins);
  int result = Vrnet_ShutdownClient(force, error);
  ClientLog(result == 0 ? kShutdownDone : kShutdownFailed, nullptr, nullptr, result, *error);
  DeleteSpoolFiles();
  if (result == 0) {
    ClientLock lock;
    FreeDiscoveredServers(Client().servers);
    Client().servers = nullptr;
    Client().setUp = false;
  }
  return result;
}

int Vrnetfile_EnumProtocol(int* mask) { return Vrnet_EnumProtocol(mask); }
