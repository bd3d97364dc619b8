// The texts of the connection client's log: one per result code (of the transport, the client
// and the server's status replies), and one per event with its variants.
#pragma once

#include <string>

// The error text of a code, or null for a code without one.
const char* ErrorText(int code);

// Events of the log.
enum ClientEvent : int {
  kSetUpBegins = 3000,
  kSetUpDone = 3001,
  kSetUpFailed = 3002,
  kShutdownBegins = 3100,
  kShutdownDone = 3101,
  kShutdownFailed = 3102,
  kLogInBegins = 3200,
  kLogInDone = 3201,
  kLogInFailed = 3202,
  kLogOutBegins = 3300,
  kLogOutDone = 3301,
  kLogOutFailed = 3302,
  kSearchBegins = 3400,
  kSearchDone = 3401,
  kSearchFailed = 3402,
  kServersFound = 3403,
  kNoServerAnswer = 3405,
  kConnectBegins = 3500,
  kConnected = 3501,
  kConnectFailed = 3502,
  kSendBegins = 3600,
  kSendDone = 3601,
  kSendFailed = 3602,
  kReceiveBegins = 3700,
  kReceiveDone = 3701,
  kReceiveFailed = 3702,
  kCloseBegins = 3800,
  kCloseDone = 3801,
  kCloseFailed = 3802,
  kReceiverSearchBegins = 3900,
  kReceiverSearchDone = 3901,
  kReceiverSearchFailed = 3902,
  kForcedLogOutDone = 4001,
  kSyncBegins = 4100,
  kSyncDone = 4101,
  kSyncFailed = 4102,
  kAddressWriteBegins = 4200,
  kAddressWriteDone = 4201,
  kAddressWriteFailed = 4202,
  kAddressReadBegins = 4300,
  kAddressReadDone = 4301,
  kAddressReadFailed = 4302,
  kReplyBegins = 4500,
  kReplyDone = 4501,
  kReplyFailed = 4502,
};

// Reasons that pick a variant of a failure's text, passed in place of a code.
inline constexpr int kReasonLoadRecord = 3203;
inline constexpr int kReasonSaveRecord = 3204;
inline constexpr int kReasonLogOutRecord = 3303;
inline constexpr int kReasonClientKind = 3404;

// One line's event text after the date and time: the event's text with its arguments, and
// for a failure the code's text and the Winsock suffix. `first` is the display name (or the
// protocol name, the user name), `second` the address text or the display name, `number` the
// count of servers found; `command` picks the texts of the connect events. Ends with "\r\n".
std::string EventText(int event, const char* first, const char* second, int code, int winsockError,
                      int command = 0, int number = 0);
