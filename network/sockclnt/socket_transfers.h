// The send and receive loops of a connection: each pass waits up to 50 ms for the socket,
// then moves the rest of the bytes (or one chunk of the protocol); every byte moved restarts
// the time-out, and a time-out without progress fails the transfer. A transfer that goes on
// past its whole deadline fails too, however its bytes trickle in.
#pragma once

#include <cstdint>

#include "platform/base/winsock.h"

// The longest time-out a transfer waits without progress.
inline constexpr uint32_t kMaxTransferTimeout = 3600000;
// The longest one transfer may take in all: ten minutes, or the milliseconds that
// VRN_NET_TRANSFER_DEADLINE_MS names (tests give shorter ones).
inline constexpr uint32_t kTransferDeadline = 600000;
uint32_t TransferDeadline();

// Sends `length` bytes: 0, -53 on a socket error, -55 when `timeoutMs` pass without progress
// or the deadline passes.
// `*moved` (optional) gets the bytes sent. `chunk` 0 moves the rest at once.
int SendBytes(winsock::SOCKET s, const char* data, int length, uint32_t timeoutMs, int chunk,
              int* error, int* moved = nullptr);
// Receives exactly `length` bytes: 0, -22 on a socket error or when the peer closed the
// connection, -55 when `timeoutMs` pass without progress or the deadline passes.
int ReceiveBytes(winsock::SOCKET s, char* buffer, int length, uint32_t timeoutMs, int chunk, int* error);
// Waits up to `ms` for the socket to be writable (`write`) or readable: 1 ready, 0 not yet,
// -1 when select failed (the Winsock error is set).
int WaitForSocket(winsock::SOCKET s, bool write, int ms);
