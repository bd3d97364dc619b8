/*
 * Checks the division lookups against a division list that each test builds in the preferences.
 * Tests append entries through one fixture helper, then compare what the lookups return for
 * built-in, listed and unknown numbers. The check-mode test needs no list.
 */
#include "data/settings/division_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/tests/default_prefs.h"
#include "platform/base/global_memory.h"

namespace {

class DivisionTable : public DefaultPrefsTest {
 protected:
  // Grows the list by one: the old entries are copied out before their block is freed, and block
  // and count are replaced together, since the next call sizes its copy by the count. The name
  // must fit its field with its NUL.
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

TEST_F(DivisionTable, NamesOfTheBuiltInAndListedDivisions) {
  AddEntry(3, "営業部", 0);
  AddEntry(4, "開発部", 2);
  AddEntry(5, "旧総務", 0, 1);
  // Divisions 0 and 6 both give an empty name, so only the result tells them apart. Division 5
  // keeps its name despite state 1.
  const NameCase cases[] = {
      {0, 1, ""},       {1, 1, "個人"},   {2, 1, "会社"}, {3, 1, "営業部"},
      {4, 1, "開発部"}, {5, 1, "旧総務"}, {6, 0, ""},     {-1, 0, ""},
  };
  for (const NameCase& c : cases) {
    // Starts non-empty so that a failed lookup must clear it.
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
  // Leaves no NUL in the field.
  memset(entries[0].name, 'A', sizeof entries[0].name);
  GlobalUnlock(prefs->divisions);
  char name[40];
  // The filler would lengthen the string if the lookup wrote no NUL of its own.
  memset(name, 'z', sizeof name);
  ASSERT_EQ(GetDivisionName(3, name), 1);
  EXPECT_EQ(strlen(name), 31u);
}

TEST_F(DivisionTable, ServerDivisionsByTheirServerNumber) {
  AddEntry(3, "営業部", 0);
  AddEntry(4, "開発部", 2);
  // Has a server number, so only its state can make the answer 0.
  AddEntry(5, "旧部", 3, 1);
  EXPECT_EQ(IsServerDivision(3), 0);
  EXPECT_EQ(IsServerDivision(4), 1);
  EXPECT_EQ(IsServerDivision(5), 0);  // not in use
  EXPECT_EQ(IsServerDivision(1), 0);
  EXPECT_EQ(IsServerDivision(9), 0);
}

TEST_F(DivisionTable, CheckModeSetReturnsThePreviousMode) {
  EXPECT_EQ(GetDivisionCheckMode(), 0);
  EXPECT_EQ(SetDivisionCheckMode(1), 0);
  EXPECT_EQ(GetDivisionCheckMode(), 1);
  EXPECT_EQ(SetDivisionCheckMode(0), 1);
}

}  // namespace
