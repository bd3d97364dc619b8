#include "network/sockclnt/discovery_replies.h"

#include <cstring>

#include "platform/base/cp932.h"

namespace {

// A name the client files a server under: not empty, no "\" (it is a registry key's name)
// and no control character.
bool IsUsableName(const char* name) {
  if (name[0] == '\0') return false;
  for (const char* at = name; *at != '\0'; ++at) {
    auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x20 || byte == 0x7F) return false;
    // The second byte of a double-byte character may be 0x5C: step over whole characters.
    if (IsCp932LeadByte(byte)) {
      if (at[1] == '\0') return false;
      ++at;
    } else if (byte == '\\') {
      return false;
    }
  }
  return true;
}

void Terminate(char* field, size_t size) { field[wire::TextLength(field, size)] = '\0'; }

}  // namespace

bool AcceptDiscoveryReply(const char* datagram, int length, int requestKind, wire::DiscoveryReply* reply) {
  if (length != static_cast<int>(sizeof *reply)) return false;
  std::memcpy(reply, datagram, sizeof *reply);
  if (reply->serverName[0] == '\0') return false;
  Terminate(reply->serverName, sizeof reply->serverName);
  Terminate(reply->displayName, sizeof reply->displayName);
  if (!IsUsableName(reply->displayName) || reply->connectionPort == 0) return false;
  std::memset(&reply->followUp, 0, sizeof reply->followUp);
  if (requestKind == wire::kFindMailServers) {
    if (reply->mailTableCount < 0 || reply->mailTableCount > kMaxMailTableEntries) return false;
  } else {
    reply->mailTableCount = 0;
  }
  if (requestKind == wire::kFindReceivers) {
    if (reply->firstReceiverCount < 0 || reply->firstReceiverCount > kMaxReceiverNames ||
        reply->secondReceiverCount < 0 || reply->secondReceiverCount > kMaxReceiverNames)
      return false;
  } else {
    reply->firstReceiverCount = 0;
    reply->secondReceiverCount = 0;
  }
  return true;
}
