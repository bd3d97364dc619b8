// The negative result codes of the transport, the connection client and the group server's
// status replies: one table for all three (their texts are the connection client's, in
// netsess/error_texts). 0 is success. They sit here, below the data library, because its
// server calls pass them on from the connection client it loads.
#pragma once

namespace net_error {

inline constexpr int kWinsockStart = -1;
inline constexpr int kWinsockVersion = -2;
inline constexpr int kBroadcastPortInUse = -3;
inline constexpr int kPortInUse = -4;
inline constexpr int kBroadcastFailed = -5;
inline constexpr int kNoServerAnswered = -6;
inline constexpr int kThreadCreate = -7;
inline constexpr int kThreadRestart = -8;
inline constexpr int kThreadEnd = -9;
inline constexpr int kSocketCreate = -10;
inline constexpr int kSocketBind = -11;
inline constexpr int kListen = -12;
inline constexpr int kAccept = -13;
inline constexpr int kBroadcastNotAllowed = -14;
inline constexpr int kNonBlocking15 = -15;
inline constexpr int kNonBlocking16 = -16;
inline constexpr int kNonBlocking = -17;
inline constexpr int kPacketReceive = -22;
inline constexpr int kServerStateReceive = -23;
inline constexpr int kInvalidArgument = -25;
inline constexpr int kServerHostName = -26;
inline constexpr int kClientHostName = -27;
inline constexpr int kServerAddress = -28;
inline constexpr int kClientAddress = -29;
inline constexpr int kConnect = -30;
inline constexpr int kConnected = -31;
inline constexpr int kServerBusyWithClient = -32;
inline constexpr int kLoggedOut = -33;
inline constexpr int kServerConnectionLimit = -35;
inline constexpr int kConnectionLimit = -36;
inline constexpr int kThreadMemory = -41;
inline constexpr int kServerMemory = -42;
inline constexpr int kClientMemory = -44;
inline constexpr int kNoMemory = -45;
inline constexpr int kAlreadyLoggedIn = -46;
inline constexpr int kNotLoggedIn = -47;
inline constexpr int kPacketSend = -53;
inline constexpr int kTimeOut = -55;
inline constexpr int kClose = -56;
inline constexpr int kCannotEnd = -57;
inline constexpr int kResultSend = -58;
inline constexpr int kResultReceive = -59;
inline constexpr int kNoWorkerThread = -60;
inline constexpr int kRegistryWrite = -61;
inline constexpr int kRegistryCreateKey = -62;
inline constexpr int kRegistryOpenKey = -63;
inline constexpr int kRegistryDeleteKey = -64;
inline constexpr int kRegistryCloseKey = -65;
inline constexpr int kRegistryRead = -66;
inline constexpr int kWrongPassword = -67;
inline constexpr int kClientInfoReceive = -68;
inline constexpr int kClientInfoSend = -69;
inline constexpr int kUserNotRegistered = -70;
inline constexpr int kRegistrySpace = -71;
inline constexpr int kUserRegistered = -72;
inline constexpr int kSpoolFolder = -80;
inline constexpr int kSpoolKey = -81;
inline constexpr int kSpoolRegistry = -82;
inline constexpr int kRegistrationResult = -83;
inline constexpr int kIpxAddress = -84;
inline constexpr int kBroadcastAddress = -85;
inline constexpr int kCloseOption = -86;
inline constexpr int kSocketOption = -87;
inline constexpr int kProtocolList = -88;
inline constexpr int kNoProtocol = -89;
inline constexpr int kSocketRead = -90;
inline constexpr int kSocketWrite = -91;
inline constexpr int kLanaInvalid = -92;
inline constexpr int kLanaUnknown = -93;
// The connection client's own codes, which have no text.
inline constexpr int kSpoolFile = -95;
inline constexpr int kSpoolWrite = -97;
inline constexpr int kSpoolRewind = -98;
inline constexpr int kRefused = -99;
inline constexpr int kNoServerRecord = -201;
inline constexpr int kTooManyServers = -203;

// The codes of the table above that a group server may send as its status reply or in a
// data stream: those of the transport, the client and the server, not the connection
// client's own.
inline constexpr int kServerStatuses[] = {
    kWinsockStart, kWinsockVersion, kBroadcastPortInUse, kPortInUse, kBroadcastFailed, kNoServerAnswered,
    kThreadCreate, kThreadRestart, kThreadEnd, kSocketCreate, kSocketBind, kListen, kAccept, kBroadcastNotAllowed,
    kNonBlocking15, kNonBlocking16, kNonBlocking, kPacketReceive, kServerStateReceive, kInvalidArgument,
    kServerHostName, kClientHostName, kServerAddress, kClientAddress, kConnect, kConnected, kServerBusyWithClient,
    kLoggedOut, kServerConnectionLimit, kConnectionLimit, kThreadMemory, kServerMemory, kClientMemory, kNoMemory,
    kAlreadyLoggedIn, kNotLoggedIn, kPacketSend, kTimeOut, kClose, kCannotEnd, kResultSend, kResultReceive,
    kNoWorkerThread, kRegistryWrite, kRegistryCreateKey, kRegistryOpenKey, kRegistryDeleteKey, kRegistryCloseKey,
    kRegistryRead, kWrongPassword, kClientInfoReceive, kClientInfoSend, kUserNotRegistered, kRegistrySpace,
    kUserRegistered, kSpoolFolder, kSpoolKey, kSpoolRegistry, kRegistrationResult, kIpxAddress, kBroadcastAddress,
    kCloseOption, kSocketOption, kProtocolList, kNoProtocol, kSocketRead, kSocketWrite, kLanaInvalid, kLanaUnknown,
};

// Whether a status a peer sent is one the protocol defines; anything else (a progress code
// such as "log-in done", an unknown number) must not reach a caller as if it were one.
constexpr bool IsServerStatus(int status) {
  for (int code : kServerStatuses)
    if (code == status) return true;
  return false;
}

}  // namespace net_error
