// Opening a connection for one command, and the calls about the server logged in to.
#include <cstring>
#include <memory>

#include "data/core/net_errors.h"
#include "network/sockclnt/sockclnt.h"
#include "network/sockclnt/socket_addresses.h"
#include "network/sockclnt/socket_transfers.h"
#include "network/sockclnt/transport_state.h"
#include "platform/base/tick_count.h"

namespace ws = winsock;

namespace {

constexpr int kPassMs = 50;

// The table change a connect made before talking to the server, kept so that a failure can
// put the table back.
struct TableChange {
  ServerLoginEntry* added = nullptr;            // a log-in's new entry
  std::unique_ptr<ServerLoginEntry> removed;    // a log-out's entry, freed once accepted
  char userName[64] = {};
  char password[64] = {};
};

void SetUser(const char* user, const char* password) {
  TransportState& state = Transport();
  wire::PutText(state.userName, sizeof state.userName, user);
  wire::PutText(state.password, sizeof state.password, password);
}

// Under the lock: what the command changes in the table before anything is sent.
int PrepareTable(const DiscoveredServer& server, int kind, const char* user, const char* password,
                 int retry, uint32_t timeout, TableChange* change) {
  TransportState& state = Transport();
  state.retry = retry;
  std::memcpy(change->userName, state.userName, sizeof change->userName);
  std::memcpy(change->password, state.password, sizeof change->password);
  switch (kind) {
    case wire::kLogIn:
    case wire::kLogInAgain: {
      if (!state.logins.empty()) return net_error::kServerConnectionLimit;
      std::unique_ptr<ServerLoginEntry> entry = MakeEntry(server, timeout);
      if (!entry) return net_error::kServerMemory;
      change->added = entry.get();
      state.logins.push_back(std::move(entry));
      SetUser(user, password);
      return 0;
    }
    case wire::kLogOut: {
      for (auto it = state.logins.begin(); it != state.logins.end(); ++it) {
        if (std::strncmp((*it)->serverName, server.reply.serverName, sizeof (*it)->serverName) != 0) continue;
        for (const auto& node : (*it)->nodes)
          if (node->inUse) return net_error::kConnected;
        change->removed = std::move(*it);
        state.logins.erase(it);
        if (state.logins.empty()) SetUser("", "");
        return 0;
      }
      return net_error::kNotLoggedIn;
    }
    case wire::kDataTransfer:
    case wire::kSendMail:
    case wire::kReceiveMail:
    case wire::kMailSpoolInfo:
    case wire::kChangePassword:
    case wire::kRegisterUser:
      return 0;
    default:
      return net_error::kInvalidArgument;
  }
}

// Under the lock: puts the table back as it was before the connect.
void UndoTable(TableChange* change) {
  TransportState& state = Transport();
  if (change->added != nullptr) {
    for (auto it = state.logins.begin(); it != state.logins.end(); ++it)
      if (it->get() == change->added) {
        DropEntry(std::move(*it));
        state.logins.erase(it);
        break;
      }
    change->added = nullptr;
  }
  if (change->removed) state.logins.push_back(std::move(change->removed));
  std::memcpy(state.userName, change->userName, sizeof state.userName);
  std::memcpy(state.password, change->password, sizeof state.password);
}

SocketAddress ServerAddress(const DiscoveredServer& server, int32_t protocol) {
  uint16_t port = server.reply.connectionPort;
  switch (protocol) {
    case wire::kIpxSpx: return IpxAddress(server.reply.ipxNetwork, server.reply.ipxNode, port);
    case wire::kNetBios: {
      char name[sizeof server.reply.serverName + 1] = {};
      std::memcpy(name, server.reply.serverName, wire::TextLength(server.reply.serverName, sizeof server.reply.serverName));
      return NetBiosAddress(name, port, ws::NETBIOS_UNIQUE_NAME);
    }
    default: {
      uint32_t ip;
      std::memcpy(&ip, server.reply.ipAddress, sizeof ip);
      return InternetAddress(ip, port);
    }
  }
}

// A non-blocking stream socket bound to any local address.
int OpenStream(const TransportState& state, ws::SOCKET* out, int* error) {
  ProtocolSockets sockets = SocketsOf(state.protocol, state.lana);
  ws::SOCKET s = ws::socket(sockets.family, sockets.streamType, sockets.streamProtocol);
  if (s == ws::INVALID_SOCKET) {
    *error = ws::WSAGetLastError();
    return net_error::kSocketCreate;
  }
  int bound = ws::SOCKET_ERROR;
  if (state.protocol == wire::kNetBios) {
    char computer[sizeof state.computerName + 1] = {};
    std::memcpy(computer, state.computerName, sizeof state.computerName);
    for (int suffix = wire::kFirstClientSuffix; suffix <= wire::kLastClientSuffix && bound != 0; ++suffix) {
      SocketAddress local = NetBiosAddress(computer, static_cast<uint16_t>(suffix), ws::NETBIOS_UNIQUE_NAME);
      bound = ws::bind(s, local.get(), local.length);
    }
  } else if (state.protocol == wire::kIpxSpx) {
    SocketAddress local = IpxAddress(nullptr, nullptr, 0);
    bound = ws::bind(s, local.get(), local.length);
  } else {
    SocketAddress local = InternetAddress(ws::INADDR_ANY, 0);
    bound = ws::bind(s, local.get(), local.length);
  }
  int result = 0;
  ws::u_long on = 1;
  if (bound != 0) result = net_error::kSocketBind;
  else if (ws::ioctlsocket(s, ws::FIONBIO, &on) != 0) result = net_error::kNonBlocking;
  if (result != 0) {
    *error = ws::WSAGetLastError();
    ws::closesocket(s);
    return result;
  }
  *out = s;
  return 0;
}

// Connects within `timeout` ms. A connection counts as made only when the socket
// reports it; an attempt that failed is a failure, whatever the error number.
int ConnectWithin(ws::SOCKET s, const SocketAddress& to, uint32_t timeout, int retry, int* error) {
  DWORD start = GetTickCount();
  for (;;) {
    if (ws::connect(s, to.get(), to.length) == 0) return 0;
    int reason = ws::WSAGetLastError();
    switch (reason) {
      case ws::WSAEISCONN:
        return 0;
      case ws::WSAEINVAL:
        // Without the retry flag an invalid attempt is a refusal; with it (a dial-up line that
        // is still coming up) the attempt is waited for like any other under way.
        if (retry == 0) {
          *error = reason;
          return net_error::kRefused;
        }
        [[fallthrough]];
      case ws::WSAEWOULDBLOCK:
      case ws::WSAEALREADY: {
        ws::fd_set writable{}, failed{};
        ws::FdSet(s, &writable);
        ws::FdSet(s, &failed);
        ws::timeval pass{0, kPassMs * 1000};
        int ready = ws::select(0, nullptr, &writable, &failed, &pass);
        if (ready > 0 && ws::FdIsSet(s, &writable)) return 0;
        // A failed attempt: the next connect names the reason.
        break;
      }
      case ws::WSAECONNREFUSED:
        *error = reason;
        return net_error::kRefused;
      default:
        *error = reason;
        return net_error::kConnect;
    }
    if (GetTickCount() - start >= timeout) return net_error::kTimeOut;
  }
}

wire::ConnectRequestHeader MakeHeader(const TransportState& state, int command, const char* user,
                                      const char* password, const char* commandString, uint32_t timeout) {
  wire::ConnectRequestHeader header;
  std::memset(&header, 0, sizeof header);
  wire::PutText(header.userName, sizeof header.userName, user);
  wire::PutText(header.password, sizeof header.password, password);
  wire::PutText(header.commandString, sizeof header.commandString, commandString);
  header.command = command;
  std::memcpy(header.computerName, state.computerName, sizeof header.computerName);
  header.timeout = static_cast<int32_t>(timeout);
  header.protocol = state.protocol;
  std::memcpy(header.ipAddress, state.ipAddress, sizeof header.ipAddress);
  std::memcpy(header.ipxNetwork, state.ipxNetwork, sizeof header.ipxNetwork);
  std::memcpy(header.ipxNode, state.ipxNode, sizeof header.ipxNode);
  return header;
}

bool KeepsConnection(int command) {
  int kind = wire::CommandKind(command);
  if (kind == wire::kLogIn || kind == wire::kLogInAgain) return (command & 0xF) == wire::kKeepConnection;
  return kind == wire::kDataTransfer || kind == wire::kReceiveMail || kind == wire::kMailSpoolInfo;
}

}  // namespace

int Vrnet_ConnectServer(DiscoveredServer* server, int command, const char* user, const char* password,
                        const char* commandString, int* error, HANDLE* connection, int retry) {
  if (error != nullptr) *error = 0;
  if (connection != nullptr) *connection = 0;
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  if (server == nullptr || connection == nullptr) return net_error::kInvalidArgument;
  int kind = wire::CommandKind(command);
  TransportState& state = Transport();
  uint32_t timeout;
  wire::ConnectRequestHeader header;
  {
    TransportLock lock;
    if (!state.setUp) return net_error::kInvalidArgument;
    timeout = ConnectionTimeout(*server);
    header = MakeHeader(state, command, user, password, commandString, timeout);
  }

  ws::SOCKET s = ws::INVALID_SOCKET;
  int result = OpenStream(state, &s, error);
  if (result != 0) return result;

  TableChange change;
  {
    TransportLock lock;
    result = PrepareTable(*server, kind, user, password, retry, timeout, &change);
  }
  if (result != 0) {
    ws::closesocket(s);
    return result;
  }

  // Everything after the table change: on any failure the table is put back.
  int32_t status = 0;
  result = ConnectWithin(s, ServerAddress(*server, state.protocol), timeout, retry, error);
  if (result == 0 &&
      SendBytes(s, reinterpret_cast<const char*>(&header), sizeof header, timeout, state.chunk, error) != 0)
    result = net_error::kClientInfoSend;
  if (result == 0 &&
      ReceiveBytes(s, reinterpret_cast<char*>(&status), sizeof status, timeout, state.chunk, error) != 0)
    result = net_error::kResultReceive;
  if (result == 0 && status != wire::kAccepted)
    result = net_error::IsServerStatus(status) ? status : net_error::kResultReceive;

  int32_t registration[2] = {};
  if (result == 0 && kind == wire::kRegisterUser &&
      ReceiveBytes(s, reinterpret_cast<char*>(registration), sizeof registration, timeout, state.chunk, error) != 0)
    result = net_error::kRegistrationResult;

  TransportLock lock;
  if (result == 0) {
    if (KeepsConnection(command)) {
      ServerLoginEntry* entry = FindLogin(server->reply.serverName);
      result = entry == nullptr ? net_error::kNotLoggedIn : AttachNode(*entry, s, connection);
      if (result == 0) return 0;
    } else if (kind == wire::kSendMail || kind == wire::kChangePassword) {
      std::unique_ptr<ServerLoginEntry> entry = MakeEntry(*server, timeout);
      result = entry ? AttachNode(*entry, s, connection) : net_error::kThreadMemory;
      if (result == 0) {
        entry->temporary = true;
        state.temporaries.push_back(std::move(entry));
        return 0;
      }
    } else {
      // Log-ins that keep no connection, log-outs and registrations end here.
      ws::closesocket(s);
      DropEntry(std::move(change.removed));
      if (kind != wire::kRegisterUser || registration[1] == 0) return 0;
      return net_error::IsServerStatus(registration[1]) ? registration[1] : net_error::kRegistrationResult;
    }
  }
  UndoTable(&change);
  ws::closesocket(s);
  return result;
}

int Vrnet_LogoutForce(DiscoveredServer* server) {
  if (server == nullptr) return net_error::kInvalidArgument;
  TransportLock lock;
  TransportState& state = Transport();
  for (auto it = state.logins.begin(); it != state.logins.end(); ++it) {
    if (std::strncmp((*it)->serverName, server->reply.serverName, sizeof (*it)->serverName) != 0) continue;
    DropEntry(std::move(*it));
    state.logins.erase(it);
    if (state.logins.empty()) SetUser("", "");
    return 0;
  }
  return net_error::kNotLoggedIn;
}

int Vrnet_CreateSecureKeyClient(char* out) {
  if (out == nullptr) return net_error::kInvalidArgument;
  TransportLock lock;
  std::memcpy(out, Transport().userName, sizeof Transport().userName);
  return 0;
}

int Vrnet_GetClientState(DiscoveredServer* server, uint32_t socket, ServerConnectionState* out) {
  if (server == nullptr || out == nullptr) return net_error::kInvalidArgument;
  TransportLock lock;
  ServerLoginEntry* entry = FindLogin(server->reply.serverName);
  if (entry == nullptr) return net_error::kNotLoggedIn;
  for (const auto& node : entry->nodes) {
    if (node->lastSocket != socket) continue;
    *out = ServerConnectionState{node->lastSocket, node->lastOperation, node->result, node->winsockError,
                                 node->inUse ? 1 : 0};
    return 0;
  }
  return net_error::kConnect;
}
