// Desk mail through the group's mail server: sending a mail, fetching the mails that wait into
// the received-mail log, and the peers' scrambling of secure mails. The scrambling is an
// exclusive or with the sender's name; it keeps a text from being read at a glance and is no
// encryption.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

#pragma pack(push, 1)
// A mail as the caller hands it to SendMail; its 580 bytes are sent as the mail's head, and a
// received mail starts with the first 572 of them.
struct DeskMailHeader {
  int32_t secure;      // not 0: the texts after the head travel scrambled
  int32_t reserved4;
  int32_t bodyLength;
  char server[64];     // the mail server's display name
  char title[344];
  char key[128];       // the sender's key text, which unscrambles a secure mail
  int32_t groupLength;  // of the group text, with its NUL
  int32_t userLength;   // of the user text, with its NUL
  uint8_t reserved556[16];
  // The texts: global-memory blocks of this process, whose handles mean nothing to the server.
  HGLOBAL toGroup;
  HGLOBAL toUser;
};
#pragma pack(pop)
static_assert(sizeof(DeskMailHeader) == 580);
static_assert(offsetof(DeskMailHeader, bodyLength) == 8 && offsetof(DeskMailHeader, server) == 12 &&
              offsetof(DeskMailHeader, title) == 76 && offsetof(DeskMailHeader, key) == 420 &&
              offsetof(DeskMailHeader, groupLength) == 548 && offsetof(DeskMailHeader, userLength) == 552 &&
              offsetof(DeskMailHeader, toGroup) == 572 && offsetof(DeskMailHeader, toUser) == 576);

// The part of the head a received mail carries.
inline constexpr size_t kReceivedMailHead = 572;

// Sends a mail (command 0x501 when secure, else 0x500) and reports 501, the server's status or
// its text (1001), and 500 through the login's status callback. -1 when it cannot start.
VRN_API int SendMail(const char* user, const char* password, DeskMailHeader* mail, const void* body, void* context);
// Fetches the waiting mails into the received-mail log on a thread of its own: 401, then 400
// or the error and 402. -1 when the thread cannot start.
VRN_API int GetMail(void* context);
// The client's scrambling of a buffer in place: its result.
VRN_API int SecureMail(const char* key, void* buffer, int length);

// Unscrambles a received mail in place when it is secure: the texts and the body with the key
// at 420. The mail must hold its head and the lengths it gives.
void UnscrambleMail(void* mail, size_t length);
