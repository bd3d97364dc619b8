/*
 * Turns a server number into the name shown to the user, by searching the preferences' server list
 * and cutting the login suffix from a copy of the entry's name. The list itself is only read, and
 * stays locked until the text is in the thread's buffer.
 */
#include "data/server/server_display_name.h"

#include <algorithm>
#include <cstring>

#include "data/core/sjis_bytes.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {
constexpr int kSuffixCharacters = 8;
constexpr size_t kNameLimit = 64;
}  // namespace

void StripUserSuffix(char* name) {
  char* tilde = nullptr;
  // Steps by whole characters, because 0x7E can also be the second byte of a Shift-JIS character.
  for (char* at = name; *at != '\0'; at += CharLengthAt(at))
    if (*at == '~') tilde = at;
  if (tilde == nullptr) return;
  int characters = 0;
  for (const char* at = tilde + 1; *at != '\0'; at += CharLengthAt(at)) ++characters;
  // "Sales~ab12cd34" becomes "Sales"; "Sales~ab" has only 2 characters after the tilde and stays
  // whole.
  if (characters != kSuffixCharacters) return;
  *tilde = '\0';
  if (std::strlen(name) >= kNameLimit) name[CharBoundaryWithin(name, kNameLimit - 1)] = '\0';
}

const char* GetServerDisplayName(int server) {
  thread_local char shown[kNameLimit];
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->serverCount == 0 || prefs->servers == 0) return nullptr;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  if (entries == nullptr) return nullptr;
  // The count comes from the data file: never beyond the block.
  size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
  shown[0] = '\0';
  for (size_t i = 0; i < count; ++i) {
    if (entries[i].number != static_cast<DWORD>(server)) continue;
    // One byte longer than the field, so a name that fills it still ends in a NUL.
    char name[sizeof entries[i].name + 1] = {};
    std::memcpy(name, entries[i].name, sizeof entries[i].name);
    StripUserSuffix(name);
    CopyTextCut(shown, name, sizeof shown);
    break;
  }
  GlobalUnlock(prefs->servers);
  return shown;
}
