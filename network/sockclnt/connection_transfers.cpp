// Moving data blocks, replies and synchronisation blocks over an open connection, and closing it.
#include <cstring>

#include "data/core/net_errors.h"
#include "network/sockclnt/sockclnt.h"
#include "network/sockclnt/socket_transfers.h"
#include "network/sockclnt/transport_state.h"
#include "platform/base/global_memory.h"
#include "platform/base/tick_count.h"

namespace ws = winsock;

namespace {

// What a transfer needs of its connection, read under the lock.
struct Open {
  std::shared_ptr<ServerConnection> node;
  ws::SOCKET socket = ws::INVALID_SOCKET;
  uint32_t timeout = 0;
  int chunk = 0;
};

// The open connection of a handle: 0, or -25 for a handle that is not an open connection.
int Find(HANDLE connection, Open* open) {
  TransportLock lock;
  open->node = FindConnection(connection);
  if (!open->node || !open->node->inUse || open->node->owner == nullptr) return net_error::kInvalidArgument;
  open->socket = open->node->socket;
  open->timeout = open->node->owner->timeout;
  open->chunk = Transport().chunk;
  return 0;
}

// Records the outcome of a transfer in its node.
int Note(const Open& open, int32_t operation, int result, int error) {
  if (result != 0) {
    TransportLock lock;
    RecordFailure(*open.node, operation, result, error);
  }
  return result;
}

// Under the lock: closes the node's socket and takes it out of use.
void TakeOutOfUse(ServerConnection& node) {
  node.inUse = false;
  node.socket = ws::INVALID_SOCKET;
  if (node.owner != nullptr && node.owner->activeConnections > 0) --node.owner->activeConnections;
}

// A peer that announced an impossible length has lost the framing: nothing it sends after
// can be read as blocks, so the connection is reset at once; the caller's close finds it
// closed.
void DropLyingPeer(const Open& open) {
  TransportLock lock;
  if (!open.node->inUse) return;
  ws::linger reset{1, 0};
  ws::setsockopt(open.socket, ws::SOL_SOCKET, ws::SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
  ws::closesocket(open.socket);
  TakeOutOfUse(*open.node);
}

int ReceiveLength(const Open& open, int* size, int* error) {
  int32_t word = 0;
  int result = ReceiveBytes(open.socket, reinterpret_cast<char*>(&word), sizeof word, open.timeout, open.chunk, error);
  *size = result == 0 ? word : 0;
  return Note(open, kOperationReceive, result, *error);
}

}  // namespace

int Vrnet_SendtoServer(HANDLE connection, const void* data, int length, int* error, int flags) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  Open open;
  if (Find(connection, &open) != 0 || length < 0 || (data == nullptr && (flags & kSendData) != 0 && length > 0))
    return net_error::kInvalidArgument;
  int result = 0;
  if ((flags & kSendLength) != 0) {
    int32_t word = length;
    result = SendBytes(open.socket, reinterpret_cast<const char*>(&word), sizeof word, open.timeout, open.chunk, error);
  }
  if (result == 0 && (flags & kSendData) != 0)
    result = SendBytes(open.socket, static_cast<const char*>(data), length, open.timeout, open.chunk, error);
  return Note(open, kOperationSend, result, *error);
}

int Vrnet_GetRecvSizefromServer(HANDLE connection, int* size, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  if (size != nullptr) *size = 0;
  Open open;
  if (size == nullptr || Find(connection, &open) != 0) return net_error::kInvalidArgument;
  return ReceiveLength(open, size, error);
}

int Vrnet_GetRecvDatafromServer(HANDLE connection, void* block, int length, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  Open open;
  if (Find(connection, &open) != 0 || length < 0 || (block == nullptr && length > 0))
    return net_error::kInvalidArgument;
  int result = ReceiveBytes(open.socket, static_cast<char*>(block), length, open.timeout, open.chunk, error);
  return Note(open, kOperationReceive, result, *error);
}

int Vrnet_RecvfromServer(HANDLE connection, HGLOBAL* block, int* size, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  if (block != nullptr) *block = 0;
  if (size != nullptr) *size = 0;
  Open open;
  if (block == nullptr || size == nullptr || Find(connection, &open) != 0) return net_error::kInvalidArgument;
  int length = 0;
  int result = ReceiveLength(open, &length, error);
  if (result != 0) return result;
  if (length < 0 || length > kMaxBlockLength) {
    DropLyingPeer(open);
    return Note(open, kOperationReceive, net_error::kPacketReceive, 0);
  }
  HGLOBAL data = GlobalAlloc(GHND, static_cast<SIZE_T>(length));
  if (data == 0) return Note(open, kOperationReceive, net_error::kNoMemory, 0);
  result = ReceiveBytes(open.socket, static_cast<char*>(GlobalLock(data)), length, open.timeout, open.chunk, error);
  GlobalUnlock(data);
  if (result != 0) {
    GlobalFree(data);
    return Note(open, kOperationReceive, result, *error);
  }
  *block = data;
  *size = length;
  return 0;
}

int Vrnet_SyncServer(HANDLE connection, const void* data, int length, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  Open open;
  if (Find(connection, &open) != 0 || length < 0 || (data == nullptr && length > 0))
    return net_error::kInvalidArgument;
  const char* bytes = static_cast<const char*>(data);
  int sent = 0;
  int result = SendBytes(open.socket, bytes, length, open.timeout, open.chunk, error, &sent);
  // One more attempt after a time-out, for the bytes still missing: sending the whole block
  // again would put its first bytes twice into the stream.
  if (result == net_error::kTimeOut)
    result = SendBytes(open.socket, bytes + sent, length - sent, open.timeout, open.chunk, error);
  return Note(open, kOperationSend, result, *error);
}

int Vrnet_CloseConnectServer(HANDLE connection, int graceful, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  std::shared_ptr<ServerConnection> node;
  ws::SOCKET s = ws::INVALID_SOCKET;
  uint32_t timeout = 0;
  {
    TransportLock lock;
    node = FindConnection(connection);
    if (!node) return net_error::kInvalidArgument;
    if (node->inUse) {
      s = node->socket;
      timeout = node->owner != nullptr ? node->owner->timeout : 0;
    }
  }
  int result = 0;
  // A node that is not in use (closed before, or dropped after a lying length) has no socket
  // left to close: its number may belong to another socket by now.
  if (s != ws::INVALID_SOCKET) {
    bool closed = false;
    if (graceful != 0) {
      ws::linger off{0, static_cast<ws::u_short>(timeout / 1000)};
      ws::setsockopt(s, ws::SOL_SOCKET, ws::SO_LINGER, reinterpret_cast<const char*>(&off), sizeof off);
      DWORD start = GetTickCount();
      for (;;) {
        if (ws::closesocket(s) == 0) {
          closed = true;
          break;
        }
        *error = ws::WSAGetLastError();
        if (*error != ws::WSAEWOULDBLOCK || GetTickCount() - start >= timeout) break;
        Sleep(1);
      }
    }
    if (!closed) {
      ws::linger reset{1, 0};
      ws::setsockopt(s, ws::SOL_SOCKET, ws::SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
      if (ws::closesocket(s) != 0) {
        *error = ws::WSAGetLastError();
        result = net_error::kClose;
      }
    }
  }
  TransportLock lock;
  if (node->inUse) {
    node->result = result;
    TakeOutOfUse(*node);
  }
  // The entry of a mail or password connection goes with its connection.
  TransportState& state = Transport();
  for (auto it = state.temporaries.begin(); it != state.temporaries.end(); ++it)
    if (it->get() == node->owner) {
      DropEntry(std::move(*it));
      state.temporaries.erase(it);
      break;
    }
  return result;
}
