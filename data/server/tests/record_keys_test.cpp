/*
 * Checks how records get their two-word keys, how divisions and servers are numbered, and how a
 * record's keys move from one server to another. A key word carries a server number above a
 * serial; new serials come from per-type counters in the data preferences, or are left at 0 when
 * the record belongs to a server. Calls ending in In take the preferences as an argument, while
 * the others use those set by SetDataPrefsPtr. When Library().extension1 names an open data file,
 * numbering is shared between the preferences used on it. Tests that change these process-wide
 * settings clear them again before their local preferences go away.
 */
#include "data/server/record_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/login_state.h"
#include "data/server/record_server_keys.h"
#include "data/server/server_lists.h"
#include "data/server/shared_key_counters.h"
#include "data/server/shared_server_list.h"
#include "data/settings/data_prefs.h"
#include "data/settings/debug_mode.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/tests/prefs_bytes.h"
#include "platform/base/global_memory.h"
#include "testsupport/scratch_folder.h"

namespace {

// The server number sits in the top byte and the serial in the 24 bits below: Word(5, 10) is
// 0x0500000A. The serial is not masked, so a value above 0xFFFFFF would spill into the server
// number.
constexpr DWORD Word(DWORD server, DWORD serial) { return (server << 24) | serial; }
constexpr size_t kAddressSize = 2468;

// A new data file's preferences, logged out, with the given divisions.
class RecordKeys : public ::testing::Test {
 protected:
  RecordKeys() : prefs(new DataPrefs) {
    FillDataPrefsDefaults(prefs.get(), nullptr);
    SetCurrentServerID(0);
  }
  ~RecordKeys() override {
    // The handles are stored inside the structure, so they are freed here, before the unique_ptr
    // member deletes the structure itself.
    FreeDataPrefsHandles(prefs.get());
    SetCurrentServerID(0);
  }

  void AddDivision(DWORD key, DWORD server, uint16_t state = 0) {
    std::vector<DivisionInf> entries;
    // A handle of 0 means an empty list. Otherwise the old entries are copied out and their block
    // is freed, since the list is rebuilt in a block one entry larger.
    if (prefs->divisions != 0) {
      auto* old = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
      entries.assign(old, old + prefs->divisionCount);
      GlobalUnlock(prefs->divisions);
      GlobalFree(prefs->divisions);
    }
    DivisionInf entry{};
    entry.key = key;
    entry.serverNumber = server;
    // A non-zero state marks an entry that is not in use; lookups pass over it.
    entry.state = state;
    entries.push_back(entry);
    HGLOBAL block = GlobalAlloc(GHND, entries.size() * sizeof(DivisionInf));
    memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(block);
    prefs->divisions = block;
    prefs->divisionCount = static_cast<uint16_t>(entries.size());
  }

  // Reads a counter by its byte offset, which checks the record layout along with the value. The
  // offset is 4 + 4 * index: keyCounters[0] is at 4 and keyCounters[13] at 56.
  int64_t CounterAt(int offset) { return ReadAt(prefs.get(), offset, 4); }

  std::unique_ptr<DataPrefs> prefs;
};

TEST_F(RecordKeys, LocalKeysCountUpFromOne) {
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 1, &key, 1, nullptr, nullptr));
  EXPECT_EQ(key.word[0], 0u);
  EXPECT_EQ(key.word[1], 1u);
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 1, &key, 1, nullptr, nullptr));
  EXPECT_EQ(key.word[1], 2u);
  // The counter holds the last serial issued, not the next one.
  EXPECT_EQ(CounterAt(4), 2);
}

TEST_F(RecordKeys, EveryCountedTypeUsesItsOwnCounter) {
  // Offset 56 is absent because it belongs to type 51, which does not start at 1 and has its own
  // tests below.
  const struct {
    int type, offset;
  } counters[] = {{1, 4},   {2, 8},   {3, 12},  {4, 16},  {5, 20},  {6, 24},
                  {11, 28}, {12, 32}, {13, 36}, {14, 40}, {21, 44}, {31, 48},
                  {7, 52},  {61, 60}, {71, 64}, {72, 68}, {41, 72}};
  for (const auto& c : counters) {
    RecKey key{};
    ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), c.type, &key, 0, nullptr, nullptr)) << c.type;
    // All these counters live in the same preferences, so two types sharing one would make the
    // second read 2.
    EXPECT_EQ(CounterAt(c.offset), 1) << "type " << c.type;
  }
  RecKey key{};
  // Types 22 and 101 have no counter, so no key is made.
  EXPECT_FALSE(MakeNewRecKeyIn(prefs.get(), 22, &key, 0, nullptr, nullptr));
  EXPECT_FALSE(MakeNewRecKeyIn(prefs.get(), 101, &key, 0, nullptr, nullptr));
}

TEST_F(RecordKeys, AnExhaustedCounterRefusesAndLeavesTheKey) {
  // 0xFFFFFF is the largest 24-bit serial; one more would carry into the server number. The call
  // must fail without touching the caller's key or the counter.
  prefs->keyCounters[0] = 0xFFFFFF;
  RecKey key{{0xAAAAAAAA, 0xBBBBBBBB}};
  EXPECT_FALSE(MakeNewRecKeyIn(prefs.get(), 1, &key, 1, nullptr, nullptr));
  EXPECT_EQ(key.word[0], 0xAAAAAAAAu);
  EXPECT_EQ(key.word[1], 0xBBBBBBBBu);
  EXPECT_EQ(CounterAt(4), 0xFFFFFF);
}

TEST_F(RecordKeys, AGroupRecordSkipsTheBuiltInDivisions) {
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 51, &key, 0, nullptr, nullptr));
  EXPECT_EQ(key.word[0], 0u);
  EXPECT_EQ(key.word[1], 3u);
}

// A counter below 2 (a zeroed or old preferences record) never hands out the serials of the
// built-in divisions 1 and 2.
TEST_F(RecordKeys, AGroupCounterBelowTheBuiltInDivisionsSkipsThem) {
  const struct {
    DWORD counter, serial;
  } cases[] = {{0, 3}, {1, 3}, {2, 3}, {5, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    // Index 13 is the type 51 counter. 0, 1 and 2 all lead to serial 3, while 5 simply goes on to
    // 6, and the serial issued is also what is stored.
    prefs->keyCounters[13] = c.counter;
    RecKey key{};
    ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 51, &key, 0, nullptr, nullptr));
    EXPECT_EQ(key.word[1], c.serial);
    EXPECT_EQ(CounterAt(56), c.serial);
  }
}

// Two programs' preferences on one open data file (its temp prefix set): each new key counts on
// from the keys the other issued, per type; another data file starts from its own counters, and
// without an open file each counts alone.
TEST_F(RecordKeys, KeysOfAnOpenDataFileCountOnFromEveryProgramSharingIt) {
  DataPrefs other;
  FillDataPrefsDefaults(&other, nullptr);
  // MakeNewRecKey works on the preferences in force, so switching the pointer plays the part of
  // switching programs.
  auto issue = [](DataPrefs* in, int16_t type) {
    SetDataPrefsPtr(in);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(type, &key, 1, nullptr, nullptr)) << GetFileError();
    return key.word[1];
  };
  std::strcpy(Library().extension1, "d901");
  EXPECT_EQ(issue(prefs.get(), 1), 1u);
  EXPECT_EQ(issue(&other, 1), 2u);
  EXPECT_EQ(issue(&other, 3), 1u);
  // The first program's own counter stood at 1, but the other has issued 2 meanwhile, so the next
  // key is 3. Type 3 is counted separately and has reached 2 by the following line.
  EXPECT_EQ(issue(prefs.get(), 1), 3u);
  EXPECT_EQ(issue(prefs.get(), 3), 2u);
  ForgetSharedKeyCounters();
  std::strcpy(Library().extension1, "d902");
  DataPrefs fresh;
  FillDataPrefsDefaults(&fresh, nullptr);
  EXPECT_EQ(issue(&fresh, 1), 1u);
  ForgetSharedKeyCounters();
  // An empty prefix means no open data file. Each side then goes on from its own last serial: 1 to
  // 2 for fresh, 2 to 3 for other.
  Library().extension1[0] = '\0';
  EXPECT_EQ(issue(&fresh, 1), 2u);
  EXPECT_EQ(issue(&other, 1), 3u);
  // The pointer still refers to a local structure, so it is cleared before the handles are freed
  // and the structure leaves scope.
  SetDataPrefsPtr(nullptr);
  FreeDataPrefsHandles(&other);
  FreeDataPrefsHandles(&fresh);
}

TEST_F(RecordKeys, TheServerLoggedInToNumbersItsDivisionsRecords) {
  AddDivision(3, 5);
  SetCurrentServerID(5);
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 1, &key, 3, nullptr, nullptr));
  EXPECT_EQ(key.word[0], 0u);
  // The server number is filled in and the serial stays 0, and the local counter is not used up.
  EXPECT_EQ(key.word[1], Word(5, 0));
  EXPECT_EQ(CounterAt(4), 0);
}

TEST_F(RecordKeys, ADivisionOfAnotherServerGetsItsNumberAndNoSerial) {
  AddDivision(3, 6);
  SetCurrentServerID(5);
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 1, &key, 3, nullptr, nullptr));
  EXPECT_EQ(key.word[1], Word(6, 0));
  EXPECT_EQ(CounterAt(4), 0);
}

TEST_F(RecordKeys, ADivisionNotInTheListIsLocalWithFileError) {
  // The file error outlives the call that set it, so an old value is cleared first.
  ClearFileError();
  RecKey key{};
  // An unknown division is not a failure: the key is made as a local one, and -47 is the one sign
  // that the division was missing.
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 1, &key, 9, nullptr, nullptr));
  EXPECT_EQ(key.word[1], 1u);
  EXPECT_EQ(GetFileError(), -47);
}

TEST_F(RecordKeys, ARecordMadeFromAnOwnerFollowsItsServer) {
  // Word 0 is non-zero and takes precedence, so the owner belongs to server 7 even though word 1
  // carries server 0.
  RecKey address{{Word(7, 12), Word(0, 4)}};
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 12, &key, 0, &address, nullptr));
  EXPECT_EQ(key.word[0], 0u);
  EXPECT_EQ(key.word[1], Word(7, 0));
  EXPECT_EQ(CounterAt(32), 0);
}

TEST_F(RecordKeys, ALinkBetweenOwnersOfDifferentServersIsLocal) {
  RecKey first{{Word(7, 12), 0}};
  RecKey second{{Word(8, 3), 0}};
  RecKey key{};
  // The owners are on servers 7 and 8, so neither number fits the link and it gets a local serial
  // instead.
  ASSERT_TRUE(MakeNewRecKeyIn(prefs.get(), 31, &key, 0, &first, &second));
  EXPECT_EQ(key.word[0], 0u);
  EXPECT_EQ(key.word[1], 1u);
}

TEST_F(RecordKeys, DivisionServerLookupSkipsEntriesNotInUse) {
  // The unused entry comes first and has the same key, so a lookup that ignored the state would
  // answer 9 instead of 5.
  AddDivision(4, 9, 1);
  AddDivision(4, 5);
  EXPECT_EQ(GetServerkeyFromDivisionIn(prefs.get(), 4), 5);
  EXPECT_EQ(GetServerkeyFromDivisionIn(prefs.get(), 8), 0);
}

TEST(RecordKeyWords, EffectiveWordAndServerParts) {
  // Word 0 counts when it is non-zero, otherwise word 1. The first key is therefore server 0,
  // serial 9, and the second server 3, serial 77.
  RecKey local{{0, Word(0, 9)}};
  RecKey numbered{{Word(3, 77), Word(0, 9)}};
  EXPECT_EQ(GetRecKeyServer(1, &local), 0u);
  EXPECT_EQ(GetRecordKeySerial(1, &local), 9u);
  EXPECT_EQ(GetRecKeyServer(1, &numbered), 3u);
  EXPECT_EQ(GetRecordKeySerial(1, &numbered), 77u);
  // Table types keep one key word at 0.
  RecKey table{{Word(2, 5), 0}};
  EXPECT_EQ(GetRecKeyServer(101, &table), 2u);
  // Both parts are cut to size: 0x105 keeps its low byte, 5, and 0x1234567 its low 24 bits,
  // 0x234567, giving 0x05234567.
  EXPECT_EQ(MakeRecKeyWord(0x1234567, 0x105), Word(5, 0x234567));

  // Word 1 of types other than 4 and 7 takes a server whatever its serial.
  RecKey unnumbered{{0, 0}};
  SetRecordKeyServer(1, &unnumbered, 4);
  EXPECT_EQ(unnumbered.word[1], Word(4, 0));
  RecKey repeat{{0, 0}};
  // For type 4 an empty word 1 is left at 0 by SetRecordKeyServer. PutRecordKeyServer writes the
  // server regardless, and setting the serial afterwards keeps that server number.
  SetRecordKeyServer(4, &repeat, 4);
  EXPECT_EQ(repeat.word[1], 0u);
  PutRecordKeyServer(4, &repeat, 4);
  EXPECT_EQ(repeat.word[1], Word(4, 0));
  SetRecordKeySerial(4, &repeat, 42);
  EXPECT_EQ(repeat.word[1], Word(4, 42));
}

TEST(RecordServerKeys, RefusedWithoutForceWhenAHeldKeyIsOfAnotherServer) {
  std::vector<uint8_t> schedule(91, 0);
  const DWORD own[2] = {Word(3, 10), Word(0, 1)};
  const DWORD soundKey[2] = {Word(4, 2), 0};  // sound file at 52, another server
  memcpy(schedule.data(), own, 8);
  memcpy(schedule.data() + 52, soundKey, 8);
  std::vector<uint8_t> before = schedule;
  // The record is moving from server 3 to 5 but also holds a key of server 4. Without force the
  // call must refuse before it writes anything, hence the comparison of the whole record.
  EXPECT_FALSE(ChangeRecordServerKeys(1, schedule.data(), 3, 5, FALSE));
  EXPECT_EQ(schedule, before);
  EXPECT_TRUE(ChangeRecordServerKeys(1, schedule.data(), 3, 5, TRUE));
  // A forced move replaces the server number in both keys and keeps their serials, 10 and 2.
  EXPECT_EQ(ReadAt(schedule.data(), 0, 4), Word(5, 10));
  EXPECT_EQ(ReadAt(schedule.data(), 52, 4), Word(5, 2));
}

TEST(RecordServerKeys, AnEmptyKeyWordLeavesTheFieldAfterItAlone) {
  std::vector<uint8_t> address(kAddressSize, 0);
  auto put = [&](int offset, DWORD value) { memcpy(address.data() + offset, &value, 4); };
  put(0, Word(3, 10));
  put(16, Word(3, 4));        // classification 1
  // Looks like a key of server 3, but it is not a key field. It must keep its value when the empty
  // word in front of it, at 24, is passed over.
  put(28, Word(3, 99));       // the value after the empty classification 3
  put(856, Word(3, 2));       // home telephone type of slot 1
  put(2272 + 4, Word(3, 6));  // work telephone type of slot 2
  ASSERT_TRUE(ChangeRecordServerKeys(11, address.data(), 3, 5, FALSE));
  EXPECT_EQ(ReadAt(address.data(), 0, 4), Word(5, 10));
  EXPECT_EQ(ReadAt(address.data(), 16, 4), Word(5, 4));
  // An empty word stays 0; giving it a server number would turn it into Word(5, 0).
  EXPECT_EQ(ReadAt(address.data(), 24, 4), 0);
  EXPECT_EQ(ReadAt(address.data(), 28, 4), Word(3, 99));
  EXPECT_EQ(ReadAt(address.data(), 856, 4), Word(5, 2));
  EXPECT_EQ(ReadAt(address.data(), 2276, 4), Word(5, 6));
  EXPECT_EQ(ReadAt(address.data(), 2272, 4), 0);
}

TEST(RecordServerKeys, MovingServerDataToLocalNeedsForce) {
  std::vector<uint8_t> memo(100, 0);
  const DWORD own[2] = {Word(3, 10), 0};
  memcpy(memo.data(), own, 8);
  // Server 0 means local. Even with no foreign key in the record, leaving a server is refused
  // unless forced.
  EXPECT_FALSE(ChangeRecordServerKeys(21, memo.data(), 3, 0, FALSE));
  EXPECT_TRUE(ChangeRecordServerKeys(21, memo.data(), 3, 0, TRUE));
  EXPECT_EQ(ReadAt(memo.data(), 0, 4), Word(0, 10));
}

TEST(RecordUpdateUser, LandsAtTheOffsetOfEachType) {
  const struct { int type, offset; } places[] = {{1, 78}, {3, 132}, {11, 56}, {21, 66}, {104, 44}};
  SetCurrentUserID(1234);
  for (const auto& place : places) {
    // Zeroed and longer than the furthest offset tested, 132 plus 4 bytes, so one buffer size
    // serves every type.
    std::vector<uint8_t> record(400, 0);
    SetRecordUpdateUser(place.type, record.data());
    EXPECT_EQ(ReadAt(record.data(), place.offset, 4), 1234) << "type " << place.type;
  }
  // -1 marks a type that has no such field.
  EXPECT_EQ(RecordUpdateUserOffset(22), -1);
  SetCurrentUserID(0);
}

TEST(CurrentUser, KeptPerThreadInTheServerProgram) {
  SetUserIdPerThread(TRUE);
  SetCurrentUserID(11);
  int other = -1;
  std::thread worker([&] {
    // A new thread starts at 0 instead of seeing 11, and the 22 it sets does not reach this
    // thread.
    other = GetCurrentUserID();
    SetCurrentUserID(22);
  });
  worker.join();
  EXPECT_EQ(other, 0);
  EXPECT_EQ(GetCurrentUserID(), 11);
  // Cleared while the per-thread setting is still on, so that this thread's own value is the one
  // reset.
  SetCurrentUserID(0);
  SetUserIdPerThread(FALSE);
}

// Name and number of each server entry of a list, the empty first entry included.
std::vector<std::pair<std::string, DWORD>> ServerList(const DataPrefs& prefs) {
  std::vector<std::pair<std::string, DWORD>> list;
  if (prefs.servers == 0) return list;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs.servers));
  // The name may fill its array without a terminator, so its length is bounded by the array size.
  // The strings are copies and stay valid after the unlock.
  for (int i = 0; i < prefs.serverCount; ++i)
    list.emplace_back(std::string(entries[i].name, strnlen(entries[i].name, sizeof entries[i].name)), DWORD{entries[i].number});
  GlobalUnlock(prefs.servers);
  return list;
}

// Two programs' preferences on one open data file: the servers the connection dialog lists and
// those logged in to are numbered on from every number either gave, a server keeps the number
// the other gave it, and a merge takes the other's entries in. Another data file counts alone.
TEST_F(RecordKeys, ServersOfAnOpenDataFileAreNumberedAcrossEveryProgramOnIt) {
  DataPrefs other;
  FillDataPrefsDefaults(&other, nullptr);
  std::strcpy(Library().extension1, "d903");
  SetDataPrefsPtr(prefs.get());
  EXPECT_EQ(AddServerEntry("east"), 1);
  SetDataPrefsPtr(&other);
  EXPECT_EQ(AddListedServer("west"), 2);
  // This program has no "east" yet, but the first one numbered it 1, so it is entered under that
  // number instead of 3.
  EXPECT_EQ(AddListedServer("east"), 1);
  EXPECT_EQ(AddServerEntry("west"), 2);
  EXPECT_EQ(int32_t{other.serverCounter}, 2);
  using List = std::vector<std::pair<std::string, DWORD>>;
  EXPECT_EQ(ServerList(other), (List{{"", 0}, {"west", 2}, {"east", 1}}));
  SetDataPrefsPtr(prefs.get());
  EXPECT_EQ(AddListedServer("south"), 3);
  EXPECT_TRUE(MergeSharedServers(&other));
  EXPECT_EQ(int32_t{other.serverCounter}, 3);
  EXPECT_EQ(ServerList(other), (List{{"", 0}, {"west", 2}, {"east", 1}, {"south", 3}}));
  EXPECT_TRUE(MergeSharedServers(prefs.get()));
  // The order follows each program's own additions and differs from the other list, but every name
  // has the same number in both.
  EXPECT_EQ(ServerList(*prefs), (List{{"", 0}, {"east", 1}, {"south", 3}, {"west", 2}}));
  ForgetSharedServerList();

  std::strcpy(Library().extension1, "d904");
  DataPrefs fresh;
  FillDataPrefsDefaults(&fresh, nullptr);
  SetDataPrefsPtr(&fresh);
  EXPECT_EQ(AddServerEntry("east"), 1);
  ForgetSharedServerList();
  Library().extension1[0] = '\0';
  SetDataPrefsPtr(nullptr);
  FreeDataPrefsHandles(&other);
  FreeDataPrefsHandles(&fresh);
}

TEST_F(RecordKeys, GroupsAndServersAreFoundOrAddedByName) {
  std::vector<uint8_t> group(92, 0);
  strcpy(reinterpret_cast<char*>(group.data()) + 10, "営業部");
  EXPECT_EQ(MakeDivisionKeyIn(prefs.get(), group.data()), 3);
  EXPECT_EQ(ReadAt(group.data(), 84, 4), 3);
  // The same name is found again: the key is still 3 and the division count at offset 3812 stays
  // at 1.
  EXPECT_EQ(MakeDivisionKeyIn(prefs.get(), group.data()), 3);
  EXPECT_EQ(ReadAt(prefs.get(), 3812, 2), 1);
  strcpy(reinterpret_cast<char*>(group.data()) + 10, "総務部");
  // The record still carries key 3 at offset 84 from the call before. The search goes by name, so
  // a new name gets a new key.
  EXPECT_EQ(MakeDivisionKeyIn(prefs.get(), group.data()), 4);

  EXPECT_EQ(AddServerEntryIn(prefs.get(), "server-a"), 1);
  EXPECT_EQ(AddServerEntryIn(prefs.get(), "server-b"), 2);
  EXPECT_EQ(AddServerEntryIn(prefs.get(), "server-a"), 1);
  EXPECT_EQ(ReadAt(prefs.get(), 3822, 2), 3);  // the empty first entry and the two servers
  auto* servers = static_cast<const uint8_t*>(GlobalLock(prefs->servers));
  // Entries are 98 bytes long, so the third one, server-b, begins at 196.
  EXPECT_EQ(ReadAt(servers + 2 * 98, 14, 4), 2);
  EXPECT_EQ(TextAt(servers + 2 * 98, 18, 64), "server-b");
  EXPECT_EQ(ReadAt(servers + 2 * 98, 8, 4), 2);  // its type-61 key {0, 2}
  GlobalUnlock(prefs->servers);
}

// The first entry of the server list is no server's: number 0, no name, and the data file's
// client stamp. Whichever way the first server comes into an empty list, it goes after that
// entry, and stamping the file leaves the server's last synchronisation alone.
TEST_F(RecordKeys, TheFirstServerOfAnEmptyListComesAfterTheEmptyFirstEntry) {
  // The last two ways ignore their argument and act on the preferences in force, which is why the
  // loop sets the pointer before it calls them.
  const struct {
    const char* how;
    int (*add)(DataPrefs*);
  } ways[] = {
      {"AddServerEntryIn", [](DataPrefs* p) { return AddServerEntryIn(p, "east"); }},
      {"AddServerEntry", [](DataPrefs*) { return AddServerEntry("east"); }},
      {"AddListedServer", [](DataPrefs*) { return AddListedServer("east"); }},
  };
  using List = std::vector<std::pair<std::string, DWORD>>;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    DataPrefs fresh;
    FillDataPrefsDefaults(&fresh, nullptr);
    SetDataPrefsPtr(&fresh);
    EXPECT_EQ(way.add(&fresh), 1);
    EXPECT_EQ(ServerList(fresh), (List{{"", 0}, {"east", 1}}));
    EXPECT_EQ(way.add(&fresh), 1);  // found again, not added
    // Asking for the stamp creates it in the first entry. If the server stood there, it would look
    // as if it had been synchronised.
    EXPECT_NE(GetClientStamp(), 0);
    // Stops the test before entries[1] is read from a list that is too short.
    ASSERT_EQ(int{fresh.serverCount}, 2);
    auto* entries = static_cast<const ServerInf*>(GlobalLock(fresh.servers));
    EXPECT_NE(int32_t{entries[0].lastSync}, 0);
    EXPECT_EQ(int32_t{entries[1].lastSync}, 0);  // never synchronised
    GlobalUnlock(fresh.servers);
    EXPECT_EQ(ServerList(fresh), (List{{"", 0}, {"east", 1}}));
    ForgetSharedServerList();
    SetDataPrefsPtr(nullptr);
    FreeDataPrefsHandles(&fresh);
  }
}

}  // namespace

namespace {

TEST(RecordKeyExports, WorkOnTheDataFilePreferencesInForce) {
  HGLOBAL block = AllocDefaultDataPrefs();
  ASSERT_NE(block, 0u);
  auto* prefs = static_cast<DataPrefs*>(GlobalLock(block));
  RecKey key{};
  SetDataPrefsPtr(nullptr);
  // With no preferences in force there is no counter to use, so the call fails.
  EXPECT_FALSE(MakeNewRecKey(1, &key, 1, nullptr, nullptr));
  SetDataPrefsPtr(prefs);
  ASSERT_TRUE(MakeNewRecKey(1, &key, 1, nullptr, nullptr));
  EXPECT_EQ(key.word[1], 1u);
  EXPECT_EQ(GetServerkeyFromDivision(1), 0);
  std::vector<uint8_t> group(92, 0);
  strcpy(reinterpret_cast<char*>(group.data()) + 10, "開発");
  EXPECT_EQ(MakeDivisionKey(group.data()), 3);
  EXPECT_EQ(AddServerEntry("main-server"), 1);
  // Teardown runs from the outside in: the pointer is dropped, then the handles stored in the
  // block are freed while it is still locked, and the block itself goes last.
  SetDataPrefsPtr(nullptr);
  FreeDataPrefsHandles(prefs);
  GlobalUnlock(block);
  GlobalFree(block);
}

}  // namespace

namespace {

TEST(DivisionKeys, ANewDivisionIsTracedInDebugMode) {
  ScratchFolder scratch;
  std::unique_ptr<DataPrefs> prefs(new DataPrefs);
  FillDataPrefsDefaults(prefs.get(), nullptr);
  WriteDebugMode(kDebugOverwrite);
  // Writing the mode stores it and reading puts it into force, so the two calls go together here
  // and again when the mode is switched off.
  ReadDebugMode();
  std::string log = scratch.Path("trace.txt");
  ASSERT_EQ(OpenDebugLog(log.c_str()), 1);
  std::vector<uint8_t> group(92, 0);
  // Word 0 is empty, so the trace shows word 1 as the record key, 00000005.
  const DWORD key[2] = {0, 0x00000005};
  memcpy(group.data(), key, sizeof key);
  strcpy(reinterpret_cast<char*>(group.data()) + 10, "営業部");
  EXPECT_EQ(MakeDivisionKeyIn(prefs.get(), group.data()), 3);
  // Closed before the file is read back, so that the whole trace is on disk.
  CloseDebugLog();
  WriteDebugMode(kDebugOff);
  ReadDebugMode();
  EXPECT_NE(ReadWholeFile(log).find(
                " <MakeDivisionKey> DivisionKey=00000003 Name=営業部 RecKey=00000005"),
            std::string::npos);
  FreeDataPrefsHandles(prefs.get());
}

}  // namespace
