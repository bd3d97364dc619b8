#include "util/sync/server_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/base/cp932.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

constexpr uint16_t kLeftOutOfLists = 1;
constexpr int kSuffixCharacters = 8;

}  // namespace

void U_GetServerName(char* name) {
  if (name == nullptr) return;
  char* tilde = nullptr;
  for (char* at = name; *at != '\0'; at += Cp932CharLength(at))
    if (*at == '~') tilde = at;
  if (tilde == nullptr) return;
  int characters = 0;
  for (const char* at = tilde + 1; *at != '\0'; at += Cp932CharLength(at)) ++characters;
  if (characters == kSuffixCharacters) *tilde = '\0';
}

void U_SetServerNameList(CComboBox* combo, int onlyOne, int serverId) {
  if (combo == nullptr) return;
  combo->ResetContent();
  combo->SetItemData(combo->AddString("ﾛｰｶﾙ"), 0);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->servers == 0) return;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  if (entries == nullptr) return;
  size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
  for (size_t i = 0; i < count; ++i) {
    const ServerInf& server = entries[i];
    // The first entry holds the data file's own stamp and names no server.
    if (server.number == 0 || server.state == kLeftOutOfLists ||
        (onlyOne == 1 && server.number != static_cast<DWORD>(serverId)))
      continue;
    char name[sizeof server.name + 1] = {};
    std::memcpy(name, server.name, sizeof server.name);
    U_GetServerName(name);
    char line[sizeof name + 16];
    std::snprintf(line, sizeof line, "ｻｰﾊﾞ：%s", name);
    combo->SetItemData(combo->AddString(line), server.number);
  }
  GlobalUnlock(prefs->servers);
}
