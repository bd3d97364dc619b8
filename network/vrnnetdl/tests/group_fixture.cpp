#include "network/vrnnetdl/tests/group_fixture.h"

#include <cstring>

#include "data/settings/data_file_password.h"
#include "data/settings/prefs_handles.h"
#include "network/vrnnetdl/group_commit.h"
#include "platform/base/global_memory.h"

namespace {

template <typename T>
HGLOBAL BlockOf(const std::vector<T>& items) {
  if (items.empty()) return 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, items.size() * sizeof(T));
  std::memcpy(GlobalLock(block), items.data(), items.size() * sizeof(T));
  GlobalUnlock(block);
  return block;
}

}  // namespace

DivisionInf Entry(const Group& g) {
  DivisionInf e{};
  e.key = g.key;
  e.state = g.mark;
  std::strncpy(e.name, g.name, sizeof e.name - 1);
  if (g.connection != nullptr) {
    e.value46 = 1;
    DeriveDataFilePassword(g.connection, reinterpret_cast<uint8_t*>(e.text48));
  }
  if (g.update != nullptr) {
    e.value58 = 1;
    DeriveDataFilePassword(g.update, reinterpret_cast<uint8_t*>(e.text60));
  }
  e.reserved77 = g.released ? 1 : 0;
  e.onServer = g.shown ? 1 : 0;
  e.serverNumber = g.server;
  return e;
}

DataPrefs* GroupFileTest::Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

void GroupFileTest::SetGroups(const std::vector<DivisionInf>& entries, int32_t lastKey) {
  DataPrefs* prefs = Prefs();
  ASSERT_NE(prefs, nullptr);
  if (prefs->divisions != 0) GlobalFree(prefs->divisions);
  prefs->divisions = BlockOf(entries);
  prefs->divisionCount = uint16_t(entries.size());
  prefs->divisionKeyCounter = lastKey;
}

void GroupFileTest::SetServers(const std::vector<std::pair<DWORD, std::string>>& servers) {
  std::vector<ServerInf> entries;
  for (const auto& [id, name] : servers) {
    ServerInf s{};
    s.number = id;
    std::strncpy(s.name, name.c_str(), sizeof s.name - 1);
    entries.push_back(s);
  }
  DataPrefs* prefs = Prefs();
  if (prefs->servers != 0) GlobalFree(prefs->servers);
  prefs->servers = BlockOf(entries);
  prefs->serverCount = uint16_t(entries.size());
}

std::vector<DivisionInf> GroupFileTest::StoredGroups() {
  const DataPrefs* prefs = Prefs();
  std::vector<DivisionInf> entries(prefs->divisionCount);
  if (!entries.empty()) {
    std::memcpy(entries.data(), GlobalLock(prefs->divisions), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(prefs->divisions);
  }
  return entries;
}

void GroupFileTest::RegisterGroups(const std::vector<DivisionInf>& groups) {
  GroupRegistration r;
  r.lastKey = DWORD(Prefs()->divisionKeyCounter);
  r.entries = StoredGroups();
  r.openingCount = r.entries.size();
  r.states.assign(r.entries.size(), kEntryUnchanged);
  for (size_t i = 0; i < r.entries.size(); ++i) r.order.push_back(int(i));
  for (DivisionInf entry : groups) {
    entry.key = ++r.lastKey;
    r.order.push_back(int(r.entries.size()));
    r.entries.push_back(entry);
    r.states.push_back(kEntryAdded);
  }
  r.modified = true;
  ASSERT_TRUE(CommitGroupRegistration(nullptr, r));
}
