/*
 * Sends and fetches mail on worker threads that report their progress through the stored login's
 * callback. A send connects, writes the head, the group text, the user text and the body in that
 * order, then waits for the server's status. A fetch opens the received-mail log, reads an index
 * block and the data blocks it announces, and checks, unscrambles and logs one mail after another.
 * The starting function allocates a job that the running worker deletes. A send borrows the
 * caller's body and text blocks, so they must stay valid until code 500 arrives.
 */
#include "data/server/desk_mail.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/server/login_state.h"
#include "data/server/mail_log.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/system_time.h"
#include "platform/base/threads.h"

namespace {

constexpr int kSendMail = 0x500;
constexpr int kSendSecureMail = 0x501;
constexpr int kReceiveMail = 0x600;
constexpr int kTimeOut = -55;
constexpr int kPacketReceive = -22;
// A server that keeps answering nothing is not waited for without end.
constexpr int kMaxAnswerWaits = 10;
constexpr int kPieceSize = 65536;
constexpr size_t kLogHead = 32;
// The most mails and data blocks one fetch takes from the server's index.
constexpr int32_t kMaxFetchBlocks = 1024;
constexpr int32_t kMaxMailsPerBlock = 4096;

// Progress codes for the callback. A failed job reports its error first and its closing code after
// it, so the closing code is the last one a caller gets.
constexpr int kSendStarted = 501;
constexpr int kSendDone = 500;
constexpr int kSendText = 1001;
constexpr int kFetchStarted = 401;
constexpr int kFetchDone = 400;
constexpr int kFetchFailed = 402;
constexpr int kMailLogOpen = -1550;
constexpr int kMailLogClose = -1551;
constexpr int kMailLogWrite = -1553;
constexpr int kAnswerNotZero = -313;

// Runs the callback on the worker's thread. The login is read anew for each report, so a callback
// stored while a job runs gets the remaining codes, with the job's own context and not the
// login's.
void Report(int code, void* context) {
  LoginState login = CurrentLogin();
  if (login.callback != nullptr) login.callback(code, context);
}

// Copies the bytes because a value may stand at an odd address: mails follow each other in a block
// without padding. The caller has already checked that four bytes are there.
int32_t IntAt(const void* bytes, size_t at) {
  int32_t value;
  std::memcpy(&value, static_cast<const char*>(bytes) + at, sizeof value);
  return value;
}

// A block received from the server, freed with the object.
struct Received {
  HGLOBAL block = 0;
  int size = 0;
  ~Received() {
    if (block != 0) GlobalFree(block);
  }
  const char* bytes() const { return block != 0 ? static_cast<const char*>(GlobalLock(block)) : nullptr; }
};

// The bytes of a text block of the caller (`length` with its NUL), or null when the block is
// shorter than the header says.
const char* TextOf(HGLOBAL block, int32_t length) {
  // Null also stands for an empty text, so the caller needs the length to tell it from a bad
  // block. A non-null result leaves the block locked, and the caller must unlock it.
  if (length <= 0) return nullptr;
  if (block == 0 || GlobalSize(block) < static_cast<SIZE_T>(length)) return nullptr;
  return static_cast<const char*>(GlobalLock(block));
}

// The strings and the head are copies, so the caller's own may go once SendMail returns. `body`
// and the two handles in the head still belong to the caller.
struct SendJob {
  std::string user;
  std::string password;
  DeskMailHeader mail;
  const void* body;
  void* context;
};

void SendWorker(void* argument) {
  SendJob* job = static_cast<SendJob*>(argument);
  DeskMailHeader& mail = job->mail;
  // A name that fills all 64 bytes has no NUL, so the length is bounded by the field.
  std::string server(mail.server, strnlen(mail.server, sizeof mail.server));
  const char* groups = TextOf(mail.toGroup, mail.groupLength);
  const char* users = TextOf(mail.toUser, mail.userLength);
  // The password is never logged.
  DebugPrintf("[SendMail]: Start Thread User=%s Server=%s Title=%.*s\n                         ToGroup=%s\n"
              "                         ToUser =%s\n",
              job->user.c_str(), server.c_str(), static_cast<int>(strnlen(mail.title, sizeof mail.title)), mail.title,
              groups != nullptr ? groups : "", users != nullptr ? users : "");
  Report(kSendStarted, job->context);
  HANDLE connection = 0;
  int error = 0;
  int result = 0;
  bool secure = mail.secure != 0;
  // Tested before connecting, so that a mail whose lengths don't fit its texts never reaches the
  // server in part. `body` must point to at least bodyLength bytes.
  if ((mail.groupLength > 0 && groups == nullptr) || (mail.userLength > 0 && users == nullptr) ||
      mail.bodyLength < 0 || (mail.bodyLength > 0 && job->body == nullptr)) {
    result = kPacketReceive;
  } else {
    result = Net().ConnectServer(job->user.c_str(), job->password.c_str(), job->password.c_str(), server.c_str(),
                                 secure ? kSendSecureMail : kSendMail, &connection, &error, GetDialUpMode());
  }
  if (result == 0) {
    // The head goes as it is, but without the handles of this process.
    DeskMailHeader head = mail;
    head.toGroup = head.toUser = 0;
    // Each part goes out only when the one before it did, as the server finds the parts by their
    // order and the lengths in the head. The head passes 0 where the texts pass mail.secure.
    result = Net().SendtoServer(connection, &head, sizeof head, 0, &error);
    if (result == 0) result = Net().SendtoServer(connection, groups, mail.groupLength, mail.secure, &error);
    if (result == 0) result = Net().SendtoServer(connection, users, mail.userLength, mail.secure, &error);
    if (result == 0) result = Net().SendtoServer(connection, job->body, mail.bodyLength, mail.secure, &error);
    Received answer;
    if (result == 0) {
      // A slow server is waited for a few times over, not without end.
      for (int wait = 0; wait < kMaxAnswerWaits; ++wait) {
        result = Net().RecvfromServer(connection, &answer.block, &answer.size, &error);
        // Any result but a time-out ends the wait. After ten time-outs the result is still -55 and
        // is handled as an error below.
        if (result != kTimeOut) break;
      }
    }
    // The answer is a four-byte status with an optional text after it, so anything shorter cannot
    // be read.
    if (result == 0 && answer.size < 4) result = kPacketReceive;
    if (result == 0) {
      int32_t status = IntAt(answer.bytes(), 0);
      // A status other than 0 is the server's word on the mail, not a failed exchange: it is
      // reported, but `result` stays 0 and the connection is closed as after a success.
      if (status != 0) Report(status, job->context);
      if (answer.size > 4) {
        std::string text(answer.bytes() + 4, static_cast<size_t>(answer.size - 4));
        text.push_back('\0');
        // The text takes the place of the context and lives only during this call, so the callback
        // must copy what it wants to keep.
        Report(kSendText, text.data());
      }
      Net().CloseConnectServer(connection, 1, &error);
    } else {
      Net().CloseConnectServer(connection, 0, &error);
    }
  }
  // Undoes the locks of TextOf before code 500 tells the caller that the blocks are free again.
  if (groups != nullptr) GlobalUnlock(mail.toGroup);
  if (users != nullptr) GlobalUnlock(mail.toUser);
  if (result != 0) Report(result, job->context);
  Report(kSendDone, job->context);
  DebugPrintf("[SendMail]: Exit Thread sts=%d", result);
  delete job;
  EndNetWorker(2);
}

// The log record of a received mail: a 32-byte head with the local time, then the mail.
std::vector<char> LogRecord(const char* mail, size_t length) {
  std::vector<char> record(kLogHead + length, '\0');
  SYSTEMTIME now;
  GetLocalTime(&now);
  char stamp[64];
  int written = std::snprintf(stamp, sizeof stamp, "%04u/%02u/%02u %02u:%02u", now.wYear, now.wMonth, now.wDay,
                              now.wHour, now.wMinute);
  // The stamp's 16 characters fill bytes 4 to 19. The limit of 27 ends at byte 30 at the latest,
  // so a NUL always stands before the mail at 32.
  std::memcpy(record.data() + 4, stamp, std::min<size_t>(static_cast<size_t>(written), kLogHead - 5));
  std::memcpy(record.data() + kLogHead, mail, length);
  return record;
}

struct FetchJob {
  void* context;
};

// The mails of the fetch: the index block and the data blocks it announces, every length
// checked against the block it arrives in. 0, a client error, or -1553 when a mail cannot be
// logged.
int FetchInto(HANDLE connection, int log, int* error) {
  Received index;
  int result = Net().RecvfromServer(connection, &index.block, &index.size, error);
  if (result != 0) return result;
  if (index.size < 12) return kPacketReceive;
  const char* indexBytes = index.bytes();
  int32_t blocks = IntAt(indexBytes, 8);
  if (blocks < 0 || blocks > kMaxFetchBlocks) return kPacketReceive;
  // From byte 12 the index holds, for each data block, a mail count and then that many mail
  // lengths. Two blocks with 2 and 1 mails need 12 + (4 + 8) + (4 + 4) = 32 bytes.
  size_t at = 12;
  for (int32_t b = 0; b < blocks; ++b) {
    if (at + 4 > static_cast<size_t>(index.size)) return kPacketReceive;
    int32_t mails = IntAt(indexBytes, at);
    at += 4;
    // The range is tested first, so a negative count never reaches the conversion to size_t.
    if (mails < 0 || mails > kMaxMailsPerBlock || at + 4 * static_cast<size_t>(mails) > static_cast<size_t>(index.size))
      return kPacketReceive;
    // Lives for one pass, so a data block is freed before the next is received, also on an early
    // return.
    Received data;
    result = Net().RecvfromServer(connection, &data.block, &data.size, error);
    if (result != 0) return result;
    char* bytes = data.block != 0 ? static_cast<char*>(GlobalLock(data.block)) : nullptr;
    size_t offset = 0;
    // `at` moves on with the mails, so after the last one it stands on the next block's count.
    for (int32_t m = 0; m < mails; ++m, at += 4) {
      int32_t length = IntAt(indexBytes, at);
      // A length of at least 572 makes the head fields read below lie inside the mail.
      if (length < static_cast<int32_t>(kReceivedMailHead) || offset + static_cast<size_t>(length) > static_cast<size_t>(data.size))
        return kPacketReceive;
      char* mail = bytes + offset;
      offset += static_cast<size_t>(length);
      // Added in 64 bits, since three large 32-bit lengths could wrap round and pass the test. A
      // mail of 600 bytes leaves 28 for its two texts and body together.
      int64_t texts = static_cast<int64_t>(IntAt(mail, 548)) + IntAt(mail, 552) + IntAt(mail, 8);
      if (IntAt(mail, 548) < 0 || IntAt(mail, 552) < 0 || IntAt(mail, 8) < 0 ||
          static_cast<int64_t>(kReceivedMailHead) + texts > length)
        return kPacketReceive;
      // Must follow the checks above, because UnscrambleMail relies on the lengths in the head.
      UnscrambleMail(mail, static_cast<size_t>(length));
      std::vector<char> record = LogRecord(mail, static_cast<size_t>(length));
      if (WriteMailLog(log, record.data(), static_cast<DWORD>(record.size())) == 0) return kMailLogWrite;
    }
  }
  return 0;
}

void FetchWorker(void* argument) {
  FetchJob* job = static_cast<FetchJob*>(argument);
  DebugPrintf("[GetMail]: Start Thread");
  Report(kFetchStarted, job->context);
  LoginState login = CurrentLogin();
  const auto* alarm = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
  std::string path = alarm != nullptr ? std::string(alarm->receivedLog, strnlen(alarm->receivedLog, sizeof alarm->receivedLog)) : "";
  int result = 0;
  // An empty path counts as a log that cannot be opened. The log is opened before connecting, so
  // no mail is fetched without a place to put it.
  int log = path.empty() ? 0 : OpenMailLog(path.c_str());
  if (log == 0) {
    result = kMailLogOpen;
    Report(result, job->context);
    Report(kFetchFailed, job->context);
  } else {
    HANDLE connection = 0;
    int error = 0;
    result = Net().ConnectServer(login.loginName.c_str(), login.password.c_str(), "", login.server.c_str(),
                                 kReceiveMail, &connection, &error, GetDialUpMode());
    int answer = 0;
    if (result == 0) {
      result = Net().RecvReplyfromServer(connection, &answer, &error);
      if (result == 0 && answer != 0) result = kAnswerNotZero;
      if (result == 0) result = FetchInto(connection, log, &error);
    }
    // Closed before the connection, because the value handed to CloseConnectServer is 1 only when
    // the fetch and the closing of the log both succeeded.
    bool closed = CloseMailLog(log) != 0;
    if (connection != 0) Net().CloseConnectServer(connection, result == 0 && closed ? 1 : 0, &error);
    // An earlier error is kept, as it tells more than the failed close.
    if (result == 0 && !closed) result = kMailLogClose;
    if (result != 0) Report(result, job->context);
    // A mail that could not be logged ends the fetch as finished: what came before is logged.
    Report(result == 0 || result == kMailLogWrite ? kFetchDone : kFetchFailed, job->context);
  }
  DebugPrintf("[GetMail]: Exit Thread sts=%d", result);
  delete job;
}

// A text went out scrambled over its whole length with its NUL (the last byte, which the
// scrambling never changes): it is unscrambled over the same length, so that every byte the
// sender changed is changed back.
void ScrambleText(const char* key, char* text, int32_t length) {
  // A length of 1 is the NUL alone, and 0 is no text at all.
  if (length >= 2) Net().SecureMail(key, text, length);
}

}  // namespace

int SendMail(const char* user, const char* password, DeskMailHeader* mail, const void* body, void* context) {
  if (mail == nullptr) return -1;
  SendJob* job = new (std::nothrow) SendJob{user != nullptr ? user : "", Encoded(password), *mail, body, context};
  if (job == nullptr) return -1;
  return static_cast<int>(StartNetThread(SendWorker, 0, job));
}

int GetMail(void* context) {
  FetchJob* job = new (std::nothrow) FetchJob{context};
  if (job == nullptr) return -1;
  uintptr_t thread = _beginthread(FetchWorker, 0, job);
  // _beginthread gives -1 on failure, and then no worker will delete the job. After a good start
  // the job belongs to the worker, which may already have deleted it.
  if (thread == 0 || thread == static_cast<uintptr_t>(-1)) {
    delete job;
    return -1;
  }
  return static_cast<int>(thread);
}

int SecureMail(const char* key, void* buffer, int length) { return Net().SecureMail(key, buffer, length); }

// Leaves the secure flag set, so a second call on the same mail would scramble it again.
void UnscrambleMail(void* mail, size_t length) {
  char* bytes = static_cast<char*>(mail);
  if (length < kReceivedMailHead || IntAt(bytes, 0) == 0) return;
  // One byte more than the field, so that a key of the full 128 bytes still ends in a NUL.
  char key[129] = {};
  std::memcpy(key, bytes + 420, 128);
  int32_t groups = IntAt(bytes, 548), users = IntAt(bytes, 552), body = IntAt(bytes, 8);
  char* at = bytes + kReceivedMailHead;
  ScrambleText(key, at, groups);
  at += groups;
  ScrambleText(key, at, users);
  at += users;
  // The body goes through in separate calls of at most 65536 bytes: 150000 bytes are done as
  // 65536, 65536 and 18928.
  for (int32_t done = 0; done < body; done += kPieceSize)
    Net().SecureMail(key, at + done, body - done < kPieceSize ? body - done : kPieceSize);
}
