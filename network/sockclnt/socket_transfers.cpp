/*
 * Moves a known number of bytes over a socket within two time limits. SendBytes and ReceiveBytes
 * differ in the step they hand to Transfer, which alternates a short wait with one piece until the
 * length is reached. The error argument is written only when a socket call fails, so after a
 * time-out or a close by the peer it still holds what the caller put there.
 */
#include "network/sockclnt/socket_transfers.h"

#include <algorithm>
#include <cstdlib>

#include "data/core/net_errors.h"
#include "platform/base/tick_count.h"

namespace ws = winsock;

namespace {

constexpr int kPassMs = 50;

// Moves the bytes in one direction; `step` sends or receives one piece.
template <class Step>
int Transfer(ws::SOCKET s, bool sending, int length, uint32_t timeoutMs, int chunk, int* error,
             int failure, int* moved, Step step) {
  // A time-out of 0 fails at the first check, before a byte is moved, unless the length is 0.
  uint32_t limit = std::min(timeoutMs, kMaxTransferTimeout);
  const uint32_t deadline = TransferDeadline();
  const DWORD started = GetTickCount();
  DWORD progress = started;
  int done = 0;
  if (moved != nullptr) *moved = 0;
  while (done < length) {
    const DWORD now = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. As the check comes before each wait, a time-out can be noticed about one pass late.
    if (now - progress >= limit || now - started >= deadline) return net_error::kTimeOut;
    int ready = WaitForSocket(s, sending, kPassMs);
    if (ready < 0) {
      *error = ws::WSAGetLastError();
      return failure;
    }
    if (ready == 0) continue;
    int piece = length - done;
    // With length 1000 and chunk 400 the pieces are 400, 400 and 200, if each is taken whole.
    if (chunk > 0) piece = std::min(piece, chunk);
    int n = step(done, piece);
    if (n == ws::SOCKET_ERROR) {
      int reason = ws::WSAGetLastError();
      // The socket can refuse the call although select reported it ready. `progress` stays as it
      // was, so repeated refusals still run into the time-out.
      if (reason == ws::WSAEWOULDBLOCK) {
        Sleep(1);
        continue;
      }
      *error = reason;
      return failure;
    }
    // A readable socket that gives no byte was closed by the peer: nothing more will come.
    if (n == 0 && !sending) return failure;
    done += n;
    // Updated after every piece, so that after a failure the caller knows where the rest begins.
    if (moved != nullptr) *moved = done;
    if (n > 0) progress = GetTickCount();
  }
  return 0;
}

}  // namespace

uint32_t TransferDeadline() {
  const char* chosen = std::getenv("VRN_NET_TRANSFER_DEADLINE_MS");
  if (chosen == nullptr) return kTransferDeadline;
  char* end = nullptr;
  unsigned long ms = std::strtoul(chosen, &end, 10);
  // Only a whole number from 1 to the default counts: "5000" gives 5000, while "5000ms", "0" and
  // "700000" give 600000.
  return end != chosen && *end == '\0' && ms > 0 && ms <= kTransferDeadline ? static_cast<uint32_t>(ms)
                                                                           : kTransferDeadline;
}

int WaitForSocket(ws::SOCKET s, bool write, int ms) {
  ws::fd_set set{};
  ws::FdSet(s, &set);
  ws::timeval limit{ms / 1000, (ms % 1000) * 1000};
  int ready = ws::select(0, write ? nullptr : &set, write ? &set : nullptr, nullptr, &limit);
  return ready == ws::SOCKET_ERROR ? -1 : (ready > 0 ? 1 : 0);
}

int SendBytes(ws::SOCKET s, const char* data, int length, uint32_t timeoutMs, int chunk, int* error,
              int* moved) {
  return Transfer(s, true, length, timeoutMs, chunk, error, net_error::kPacketSend, moved,
                  [&](int done, int piece) { return ws::send(s, data + done, piece, 0); });
}

int ReceiveBytes(ws::SOCKET s, char* buffer, int length, uint32_t timeoutMs, int chunk, int* error) {
  return Transfer(s, false, length, timeoutMs, chunk, error, net_error::kPacketReceive, nullptr,
                  [&](int done, int piece) { return ws::recv(s, buffer + done, piece, 0); });
}
