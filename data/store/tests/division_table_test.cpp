/*
 * Checks the lookups on the division list in the preferences: names by key, keys by name, the
 * server test and the making of new names. Each test builds its list with AddEntry, in the order
 * in which the searches go through it. Check mode, passed in or set for the library, decides
 * whether names held by server divisions are kept apart from local ones.
 */
#include "data/store/division_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/tests/default_prefs.h"
#include "platform/base/global_memory.h"

namespace {

class DivisionTable : public DefaultPrefsTest {
 protected:
  // Builds a new block one entry longer; the old entries are copied out before their block is
  // freed. A state other than 0 marks an entry that is not in use. No division record is written
  // and the key counter stays as it is.
  void AddEntry(DWORD key, const char* name, DWORD server, uint16_t state = 0) {
    std::vector<DivisionInf> entries(prefs->divisionCount);
    if (prefs->divisions != 0) {
      memcpy(entries.data(), GlobalLock(prefs->divisions), entries.size() * sizeof(DivisionInf));
      GlobalUnlock(prefs->divisions);
      GlobalFree(prefs->divisions);
    }
    DivisionInf entry{};
    entry.key = key;
    strcpy(entry.name, name);
    entry.serverNumber = server;
    entry.state = state;
    entries.push_back(entry);
    prefs->divisions = GlobalAlloc(GHND, entries.size() * sizeof(DivisionInf));
    memcpy(GlobalLock(prefs->divisions), entries.data(), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(prefs->divisions);
    prefs->divisionCount = static_cast<uint16_t>(entries.size());
  }
};

struct NameCase {
  int division;
  int result;
  const char* name;
};

// An entry not in use still has its name, as division 5 shows. For the unknown keys 6 and -1 the
// result is 0 and the "x" in the buffer must be cleared.
TEST_F(DivisionTable, NamesOfTheBuiltInAndListedDivisions) {
  AddEntry(3, "営業部", 0);
  AddEntry(4, "開発部", 2);
  AddEntry(5, "旧総務", 0, 1);
  const NameCase cases[] = {
      {0, 1, ""},       {1, 1, "個人"},   {2, 1, "会社"}, {3, 1, "営業部"},
      {4, 1, "開発部"}, {5, 1, "旧総務"}, {6, 0, ""},     {-1, 0, ""},
  };
  for (const NameCase& c : cases) {
    char name[32] = "x";
    EXPECT_EQ(GetDivisionName(c.division, name), c.result) << c.division;
    EXPECT_STREQ(name, c.name) << c.division;
  }
}

TEST_F(DivisionTable, WithoutAListOnlyTheBuiltInDivisionsHaveNames) {
  char name[32] = "x";
  EXPECT_EQ(GetDivisionName(2, name), 1);
  EXPECT_STREQ(name, "会社");
  EXPECT_EQ(GetDivisionName(3, name), 0);
  EXPECT_STREQ(name, "");
}

TEST_F(DivisionTable, AnUnterminatedNameIsCutToTheField) {
  AddEntry(3, "", 0);
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  // No terminator is left in the field. The result must still end after 31 characters, and the 'z'
  // fill makes a missing terminator show as a longer name.
  memset(entries[0].name, 'A', sizeof entries[0].name);
  GlobalUnlock(prefs->divisions);
  char name[40];
  memset(name, 'z', sizeof name);
  ASSERT_EQ(GetDivisionName(3, name), 1);
  EXPECT_EQ(strlen(name), 31u);
}

TEST_F(DivisionTable, ServerDivisionsByTheirServerNumber) {
  AddEntry(3, "営業部", 0);
  AddEntry(4, "開発部", 2);
  AddEntry(5, "旧部", 3, 1);
  EXPECT_EQ(IsServerDivision(3), 0);
  EXPECT_EQ(IsServerDivision(4), 1);
  EXPECT_EQ(IsServerDivision(5), 0);  // not in use
  EXPECT_EQ(IsServerDivision(1), 0);
  EXPECT_EQ(IsServerDivision(9), 0);
}

struct SearchCase {
  const char* name;
  bool checkMode;
  int key;
  bool onlyServer;
};

// For 開発 the plain search stops at server entry 5, while check mode passes over it to the local 6.
// For 営業 check mode finds the server's 3 and the unused 4, so the key is 0 and onlyServer reports
// why.
TEST_F(DivisionTable, NameSearchKeepsServerNamesApartInCheckMode) {
  AddEntry(3, "営業", 2);
  AddEntry(4, "営業", 0, 1);  // not in use
  AddEntry(5, "開発", 2);
  AddEntry(6, "開発", 0);
  AddEntry(7, "総務", 0);
  const SearchCase cases[] = {
      {"営業", false, 3, false}, {"営業", true, 0, true},     {"開発", false, 5, false},
      {"開発", true, 6, false},  {"総務", true, 7, false},    {"経理", true, 0, false},
      {"営", false, 0, false},   {"営業部", false, 0, false},
  };
  for (const SearchCase& c : cases) {
    // Starts as the opposite of the expected value, so the call has to set it in both directions.
    bool onlyServer = !c.onlyServer;
    EXPECT_EQ(FindDivisionByNameIn(prefs.get(), c.name, c.checkMode, &onlyServer), c.key)
        << c.name << " " << c.checkMode;
    EXPECT_EQ(onlyServer, c.onlyServer) << c.name << " " << c.checkMode;
  }
}

struct NewNameCase {
  const char* name;
  bool checkMode;
  std::string expected;
};

// 企画 and 企画1 are both taken on servers, which leads to 企画2. A local name (総務) or an unused entry
// (経理) forces no number. Forty letters are cut to 31, and if those are taken, to 30 and the digit.
TEST_F(DivisionTable, NewNamesAreNumberedAgainstServerDivisionsInCheckMode) {
  AddEntry(3, "営業", 2);
  AddEntry(4, "企画", 2);
  AddEntry(5, "企画1", 3);
  AddEntry(6, "総務", 0);
  AddEntry(7, "経理", 2, 1);  // not in use
  const std::string longName(40, 'A');
  AddEntry(8, std::string(31, 'A').c_str(), 2);
  const NewNameCase cases[] = {
      {"営業", true, "営業1"},
      {"営業", false, "営業"},
      {"企画", true, "企画2"},
      {"総務", true, "総務"},
      {"経理", true, "経理"},
      {longName.c_str(), false, std::string(31, 'A')},
      {longName.c_str(), true, std::string(30, 'A') + "1"},
  };
  for (const NewNameCase& c : cases) {
    EXPECT_EQ(NewDivisionNameIn(prefs.get(), c.name, c.checkMode), c.expected)
        << c.name << " " << c.checkMode;
  }
}

TEST_F(DivisionTable, TheNumberTakesItsRoomFromTheEndOfTheName) {
  // 30 bytes of double-byte text: one digit still fits, two cost the last whole character.
  std::string name;
  for (int i = 0; i < 15; ++i) name += "営";
  AddEntry(3, name.c_str(), 2);
  std::string numbered = NewDivisionNameIn(prefs.get(), name.c_str(), true);
  EXPECT_EQ(numbered, name + "1");
  AddEntry(4, numbered.c_str(), 2);
  std::string next = NewDivisionNameIn(prefs.get(), name.c_str(), true);
  EXPECT_EQ(next, name + "2");
  // Takes the numbers 2 to 9 under the keys 5 to 12, so that the next free number has two digits.
  for (int n = 2; n <= 9; ++n) AddEntry(3 + n, (name + std::to_string(n)).c_str(), 2);
  // A name has room for 31 bytes. "10" leaves 29, which would split the fifteenth character, so 14
  // characters (28 bytes) remain.
  EXPECT_EQ(NewDivisionNameIn(prefs.get(), name.c_str(), true), name.substr(0, 28) + "10");
}

TEST_F(DivisionTable, TheAtSignNameIsCutAtACharacterBoundary) {
  EXPECT_EQ(AtSignDivisionName("営業"), "@営業");
  EXPECT_EQ(AtSignDivisionName("@営業"), "@@営業");
  std::string name;
  for (int i = 0; i < 15; ++i) name += "営";
  EXPECT_EQ(AtSignDivisionName(name), "@" + name);
  // The mark and 30 bytes fill the 31 bytes, so the A falls away.
  EXPECT_EQ(AtSignDivisionName(name + "A"), "@" + name);
  EXPECT_EQ(AtSignDivisionName(std::string(31, 'B')), "@" + std::string(30, 'B'));
}

TEST_F(DivisionTable, CheckModeSetReturnsThePreviousMode) {
  EXPECT_EQ(GetDivisionCheckMode(), 0);
  EXPECT_EQ(SetDivisionCheckMode(1), 0);
  EXPECT_EQ(GetDivisionCheckMode(), 1);
  EXPECT_EQ(SetDivisionCheckMode(0), 1);
}

}  // namespace
