// One connection per command: opening it, moving data blocks, replies and synchronisation
// blocks over it, and closing it.
#include <cstring>
#include <string>
#include <vector>

#include "data/core/net_errors.h"
#include "network/netsess/client_log.h"
#include "network/netsess/client_state.h"
#include "network/netsess/error_texts.h"
#include "network/netsess/netsess.h"
#include "network/netsess/server_lookup.h"
#include "network/sockclnt/sockclnt.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/tick_count.h"

namespace {

// Blocks up to this size are received into memory at once; longer ones pass a spool file.
constexpr int kPieceSize = 65536;
constexpr DWORD kGracefulWaitMs = 2000;

int* Out(int* error, int* ignored) {
  if (error == nullptr) error = ignored;
  *error = 0;
  return error;
}

// The scrambling of a send, piece by piece as the receiver unscrambles it.
void ScramblePieces(const char* key, char* data, int length) {
  for (int at = 0; at < length; at += kPieceSize)
    Vrmail_SecureMail(key, data + at, length - at < kPieceSize ? length - at : kPieceSize);
}

// A spool file that is closed and deleted however the receive ends.
class SpoolFile {
 public:
  explicit SpoolFile(std::string path) : path_(std::move(path)) {
    file_ = CreateFileA(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, 0);
  }
  ~SpoolFile() {
    if (file_ != INVALID_HANDLE_VALUE) {
      CloseHandle(file_);
      DeleteFileA(path_.c_str());
    }
  }
  bool open() const { return file_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return file_; }

 private:
  std::string path_;
  HANDLE file_;
};

// Receives `length` bytes through a spool file into a new block: 0, or the failure.
int ReceiveSpooled(HANDLE connection, int length, HGLOBAL* block, int* error) {
  int number;
  {
    ClientLock lock;
    number = Client().spoolCounter++;
  }
  if (Client().tempFolder.empty()) return net_error::kSpoolFile;
  SpoolFile spool(Client().tempFolder + SpoolPrefix() + std::to_string(number) + ".tmp");
  if (!spool.open()) return net_error::kSpoolFile;
  std::vector<char> piece(kPieceSize);
  for (int done = 0; done < length;) {
    int size = length - done < kPieceSize ? length - done : kPieceSize;
    int result = Vrnet_GetRecvDatafromServer(connection, piece.data(), size, error);
    if (result != 0) return result;
    DWORD written = 0;
    if (!WriteFile(spool.get(), piece.data(), static_cast<DWORD>(size), &written, nullptr) ||
        written != static_cast<DWORD>(size))
      return net_error::kSpoolWrite;
    done += size;
  }
  HGLOBAL data = GlobalAlloc(GHND, static_cast<SIZE_T>(length));
  if (data == 0) return net_error::kNoMemory;
  int result = 0;
  DWORD read = 0;
  if (SetFilePointer(spool.get(), 0, nullptr, FILE_BEGIN) != 0) result = net_error::kSpoolRewind;
  else if (!ReadFile(spool.get(), GlobalLock(data), static_cast<DWORD>(length), &read, nullptr) ||
           read != static_cast<DWORD>(length))
    result = net_error::kSpoolFile;
  GlobalUnlock(data);
  if (result != 0) {
    GlobalFree(data);
    return result;
  }
  *block = data;
  return 0;
}

}  // namespace

int Vrnetfile_ConnectServer(const char* user, const char* password, const char* commandString, const char* server,
                            int command, HANDLE* connection, int* error, int retry) {
  int ignored = 0;
  error = Out(error, &ignored);
  HANDLE unused = 0;
  if (connection == nullptr) connection = &unused;
  *connection = 0;
  int kind = wire::CommandKind(command);
  bool namesUser = kind == wire::kChangePassword || kind == wire::kRegisterUser;
  // The password and registration texts name the user first, the server second.
  ClientLog(kConnectBegins, namesUser ? user : server, namesUser ? server : nullptr, 0, 0, command);
  FoundServer found;
  int result = FindServer(server, true, &found);
  if (result != 0) {
    ClientLog(kConnectFailed, server, nullptr, result);
    return result;
  }
  result = Vrnet_ConnectServer(&found.record, command, user, password, commandString, error, connection, retry);
  if (result != 0) {
    ClientLog(kConnectFailed, server, nullptr, result, *error);
    return result;
  }
  if (!Client().dataClient && kind == wire::kChangePassword) {
    // The mail server answers a password change with one block; its first byte is the result.
    // An empty block says nothing, and a result the protocol does not define is no answer.
    HGLOBAL answer = 0;
    int size = 0;
    result = Vrnet_RecvfromServer(*connection, &answer, &size, error);
    if (result == 0) {
      result = size > 0 ? static_cast<signed char>(static_cast<const char*>(GlobalLock(answer))[0])
                        : net_error::kPacketReceive;
      if (result != 0 && !net_error::IsServerStatus(result)) result = net_error::kPacketReceive;
      GlobalUnlock(answer);
      GlobalFree(answer);
      Vrnet_CloseConnectServer(*connection, 1, error);
    } else {
      Vrnet_CloseConnectServer(*connection, 0, error);
    }
    *connection = 0;
    if (result != 0) {
      ClientLog(kConnectFailed, server, nullptr, result, *error);
      return result;
    }
  }
  NameConnection(*connection, server);
  ClientLog(kConnected, server, namesUser ? user : nullptr, 0, 0, command);
  return 0;
}

int Vrnetfile_SendtoServer(HANDLE connection, const void* data, int length, int scramble, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  std::string server = ConnectionName(connection);
  ClientLog(kSendBegins, server.c_str());
  if (data == nullptr) {
    ClientLog(kSendDone, server.c_str());
    return 0;
  }
  if (length < 0) {
    ClientLog(kSendFailed, server.c_str(), nullptr, net_error::kInvalidArgument);
    return net_error::kInvalidArgument;
  }
  const void* bytes = data;
  std::vector<char> scrambled;
  if (scramble != 0) {
    // The caller's buffer stays as it is: a copy travels scrambled.
    char key[64] = {};
    Vrnet_CreateSecureKeyClient(key);
    scrambled.assign(static_cast<const char*>(data), static_cast<const char*>(data) + length);
    ScramblePieces(key, scrambled.data(), length);
    bytes = scrambled.data();
  }
  int result = Vrnet_SendtoServer(connection, bytes, length, error, kSendLength | kSendData);
  ClientLog(result == 0 ? kSendDone : kSendFailed, server.c_str(), nullptr, result, *error);
  return result;
}

int Vrnetfile_RecvfromServer(HANDLE connection, HGLOBAL* block, int* size, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  if (block != nullptr) *block = 0;
  if (size != nullptr) *size = 0;
  std::string server = ConnectionName(connection);
  ClientLog(kReceiveBegins, server.c_str());
  if (block == nullptr || size == nullptr) {
    ClientLog(kReceiveFailed, server.c_str(), nullptr, net_error::kInvalidArgument);
    return net_error::kInvalidArgument;
  }
  int length = 0;
  int result = Vrnet_GetRecvSizefromServer(connection, &length, error);
  if (result == 0 && (length < 0 || length > kMaxBlockLength)) {
    // A length no block has: the peer has lost the framing, and nothing it sends after can be
    // read. The connection is dropped before anything is allocated.
    Vrnet_CloseConnectServer(connection, 0, error);
    result = net_error::kPacketReceive;
  }
  HGLOBAL data = 0;
  if (result == 0 && length <= kPieceSize) {
    data = GlobalAlloc(GHND, static_cast<SIZE_T>(length));
    if (data == 0) {
      result = net_error::kNoMemory;
    } else {
      result = Vrnet_GetRecvDatafromServer(connection, GlobalLock(data), length, error);
      GlobalUnlock(data);
      if (result != 0) {
        GlobalFree(data);
        data = 0;
      }
    }
  } else if (result == 0) {
    result = ReceiveSpooled(connection, length, &data, error);
  }
  if (result != 0) {
    ClientLog(kReceiveFailed, server.c_str(), nullptr, result, *error);
    return result;
  }
  *block = data;
  *size = length;
  ClientLog(kReceiveDone, server.c_str());
  return 0;
}

int Vrnetfile_RecvReplyfromServer(HANDLE connection, int* reply, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  std::string server = ConnectionName(connection);
  ClientLog(kReplyBegins, server.c_str());
  int value = 0;
  int result = Vrnet_GetRecvSizefromServer(connection, &value, error);
  if (reply != nullptr) *reply = value;
  ClientLog(result == 0 ? kReplyDone : kReplyFailed, server.c_str(), nullptr, result, *error);
  return result;
}

int Vrnetfile_SyncServer(HANDLE connection, const void* data, int length, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  std::string server = ConnectionName(connection);
  ClientLog(kSyncBegins, server.c_str());
  int result = Vrnet_SyncServer(connection, data, length, error);
  ClientLog(result == 0 ? kSyncDone : kSyncFailed, server.c_str(), nullptr, result, *error);
  return result;
}

int Vrnetfile_CloseConnectServer(HANDLE connection, int graceful, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  std::string server = ConnectionName(connection);
  ClientLog(kCloseBegins, server.c_str());
  // The server is given time to read what was sent last before the connection goes.
  if (graceful != 0) Sleep(kGracefulWaitMs);
  int result = Vrnet_CloseConnectServer(connection, graceful, error);
  ClientLog(result == 0 ? kCloseDone : kCloseFailed, server.c_str(), nullptr, result, *error);
  ForgetConnection(connection);
  return result;
}
