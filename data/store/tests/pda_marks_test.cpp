/*
 * Tests the table that gives PDA link types a slot, and the sync states, times and mark characters
 * kept by slot. InstallLinks puts link definitions into the application preferences, SetPDAType
 * then claims slots for types defined there, and the other calls find their data through the slot.
 * The order of the SetPDAType calls therefore decides the slot numbers the tests expect. TearDown
 * releases the preferences before the record fixture closes its data file.
 */
#include "data/store/pda_marks.h"

#include <algorithm>
#include <cstdio>

#include "data/settings/app_prefs.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/tests/record_api_fixture.h"

namespace {

// Application preferences whose function definitions hold PDA link entries of the given
// types (enabled unless listed in `disabled`), each with the mark character 'a' + type.
class PdaMarksTest : public RecordApiTest {
 protected:
  void InstallLinks(std::initializer_list<int> types, std::initializer_list<int> disabled = {}) {
    // GHND memory is zero-filled, so fields not set below, such as functionType and the rest of
    // shortText, are zero.
    HGLOBAL block = GlobalAlloc(GHND, sizeof(AppPrefs));
    auto* prefs = static_cast<AppPrefs*>(GlobalLock(block));
    HGLOBAL entries = GlobalAlloc(GHND, sizeof(FunctionDefRecord) * (types.size() + 1));
    auto* links = static_cast<FunctionDefRecord*>(GlobalLock(entries));
    int n = 0;
    // The leading module entry shifts the links by one and checks that entries of another kind are
    // passed over when a type is looked up.
    links[n++].kind = 1;  // a module entry, not a link
    for (int type : types) {
      FunctionDefRecord& link = links[n++];
      link.kind = 2;
      link.id = static_cast<uint16_t>(type);
      link.flags = std::find(disabled.begin(), disabled.end(), type) == disabled.end() ? 1 : 0;
      link.shortText[0] = static_cast<char>('a' + type);
      std::snprintf(link.caption, sizeof link.caption, "PDA%d", type);
      std::snprintf(link.fileName, sizeof link.fileName, "pda%d.exe", type);
    }
    GlobalUnlock(entries);
    prefs->functionCount = static_cast<uint16_t>(n);
    // The entries are a separate block that the preferences refer to by handle, so TearDown has to
    // free it as well.
    prefs->functions = entries;
    GlobalUnlock(block);
    AdoptPrefs(kAppPrefs, block);
    ASSERT_EQ(LockPrefs(kAppPrefs), 1);
  }
  void TearDown() override {
    // The entries must go before FreePrefs, since their handle is stored inside the preferences
    // block. Clearing the field keeps a freed handle from being used again.
    if (auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr())) {
      GlobalFree(prefs->functions);
      prefs->functions = 0;
    }
    FreePrefs(kAppPrefs);
    RecordApiTest::TearDown();
  }
};

TEST_F(PdaMarksTest, OnlyEnabledLinksGetSlotsAndEachKeepsItsOwn) {
  InstallLinks({3, 4, 9}, {9});
  EXPECT_EQ(GetPDAIdx(3), -1);
  // Slots are given in the order of asking: type 3 gets 0, type 4 gets 1, and asking again for 3
  // answers its existing slot. Type 9 is disabled and type 12 has no entry, so both get -1.
  EXPECT_EQ(SetPDAType(3), 0);
  EXPECT_EQ(SetPDAType(4), 1);
  EXPECT_EQ(SetPDAType(3), 0);
  EXPECT_EQ(SetPDAType(9), -1);
  EXPECT_EQ(SetPDAType(12), -1);
  EXPECT_EQ(GetPDAIdx(4), 1);
  // This is the reverse lookup, from slot to type. Slots run from 0 to 7, so -1 and 8 are out of
  // range and answer 0, as no type.
  EXPECT_EQ(CheckPDAInstall(1), 4);
  EXPECT_EQ(CheckPDAInstall(-1), 0);
  EXPECT_EQ(CheckPDAInstall(8), 0);
  EXPECT_EQ(DeletePDAType(3), 1);
  EXPECT_EQ(DeletePDAType(3), -1);
  EXPECT_EQ(GetPDAIdx(3), -1);
  EXPECT_EQ(SetPDAType(3), 0);  // the freed slot is taken again
}

TEST_F(PdaMarksTest, AllSlotsTakenByOtherTypesRefuseANewOne) {
  InstallLinks({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Types 1 to 7 take slots 0 to 6, which leaves one of the eight free, so type 9 could still be
  // used.
  for (int type = 1; type <= 7; ++type) ASSERT_EQ(SetPDAType(static_cast<int16_t>(type)), type - 1);
  EXPECT_EQ(CheckUsePDA(9), 1);
  ASSERT_EQ(SetPDAType(8), 7);
  EXPECT_EQ(CheckUsePDA(9), 0);
  // A full table still accepts a type that already holds a slot; it turns away newcomers alone.
  EXPECT_EQ(CheckUsePDA(8), 1);
  EXPECT_EQ(SetPDAType(9), -1);
}

TEST_F(PdaMarksTest, ALinkStampsItsOwnSlotWithItsId) {
  InstallLinks({3, 4});
  // Type 4 is asked for first, so that slot order differs from the order of the link entries and a
  // mix-up of the two would show.
  ASSERT_EQ(SetPDAType(4), 0);
  ASSERT_EQ(SetPDAType(3), 1);
  Bytes record = NewRecord(1, 0);
  // The write puts the assigned key into the record buffer, and the sync calls below find the
  // stored record by that key.
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  int16_t state = -1;
  int32_t value = -1;
  ASSERT_EQ(GetSynchroInf(record.data(), 1, 3, &state, &value), 1);
  EXPECT_EQ(state, kSynchroNew);
  SetSynchroInf(record.data(), 1, 3, kSynchroInStep, 4711);
  ASSERT_EQ(GetSynchroInf(record.data(), 1, 3, &state, &value), 1);
  EXPECT_EQ(state, kSynchroInStep);
  EXPECT_EQ(value, 4711);
  // Stamping type 3 must not touch the neighbouring slot of type 4, which still reads as new with
  // value 0.
  ASSERT_EQ(GetSynchroInf(record.data(), 1, 4, &state, &value), 1);
  EXPECT_EQ(state, kSynchroNew);
  EXPECT_EQ(value, 0);
  // The two failures differ: a type without a slot sets the state to 0, while a record that is not
  // in the file leaves the caller's variable as it was.
  EXPECT_EQ(GetSynchroInf(record.data(), 1, 6, &state, &value), 0);
  EXPECT_EQ(state, 0);
  Bytes other = NewRecord(1, 999);
  state = 9;
  EXPECT_EQ(GetSynchroInf(other.data(), 1, 3, &state, &value), 0);
  EXPECT_EQ(state, 9);
}

TEST_F(PdaMarksTest, TimesAndMarksOfTheSlots) {
  InstallLinks({3, 4});
  EXPECT_EQ(SetSynchroTime(3, 100), -1);
  ASSERT_EQ(SetPDAType(3), 0);
  ASSERT_EQ(SetPDAType(4), 1);
  int32_t time = -1, latest = -1;
  // The return value is the type with the latest time, and `latest` receives that time. While all
  // times are 0 there is no winner, so the type asked for comes back.
  EXPECT_EQ(GetSynchroTime(4, &time, &latest), 4);  // all times 0: the given type
  EXPECT_EQ(latest, 0);
  EXPECT_EQ(SetSynchroTime(3, 500), 1);
  EXPECT_EQ(SetSynchroTime(4, 200), 1);
  // Without a place for the latest time, the call answers for the given type alone and returns
  // that type.
  EXPECT_EQ(GetSynchroTime(4, &time, nullptr), 4);
  EXPECT_EQ(time, 200);
  // Type 3 has 500 against 200 for type 4, so a question about type 4 answers 3.
  EXPECT_EQ(GetSynchroTime(4, &time, &latest), 3);
  EXPECT_EQ(latest, 500);

  // Types 2, 16 and 112 have built-in marks, although no link entry or slot exists for them here.
  EXPECT_EQ(GetPDAMark(2), 'M');
  EXPECT_EQ(GetPDAMark(16), '*');
  EXPECT_EQ(GetPDAMark(112), 'L');
  EXPECT_EQ(GetPDAMark(3), 0);  // a slot without its mark yet
  EXPECT_EQ(SetPDAMark(3, 'W'), 1);
  EXPECT_EQ(GetPDAMark(3), 'W');
  EXPECT_EQ(DeletePDAType(4), 1);
  // Once the slot is gone, the mark comes from the first character of the entry's short text, here
  // 'e'. Type 50 has neither slot nor entry and gives 0.
  EXPECT_EQ(GetPDAMark(4), 'a' + 4);  // from the link entry
  EXPECT_EQ(GetPDAMark(50), 0);

  char file[MAX_PATH], text[64];
  ASSERT_EQ(GetPDAFileName(3, file, text), 1);
  EXPECT_STREQ(file, "pda3.exe");
  EXPECT_STREQ(text, "PDA3接続");
  EXPECT_EQ(GetPDAFileName(8, file, text), 0);
}

TEST_F(PdaMarksTest, ALinkProgramLearnsTheMarksOfTheInstalledOutsideLinks) {
  InstallLinks({3, 4, 5});
  auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
  auto* links = static_cast<FunctionDefRecord*>(GlobalLock(prefs->functions));
  // Index 0 is the module entry, so type 4 sits at index 2.
  links[2].functionType = 2;  // type 4: a module of the system, not an outside program
  GlobalUnlock(prefs->functions);
  setenv("VRN_PROGRAM_DIR", scratch_.path().c_str(), 1);
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("pda3.exe"), "x"));
  // The program of type 4 exists too, so its function type, not a missing file, is what keeps it
  // out.
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("pda4.exe"), "x"));
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("pda5.exe"), "x"));
  ASSERT_EQ(SetPDAType(5), 0);
  // The fill value shows which bytes SetPDAInf writes: the byte at 4072 must still hold 0xEE
  // afterwards.
  std::vector<BYTE> block(4078, 0xEE);
  SetPDAInf(block.data());
  unsetenv("VRN_PROGRAM_DIR");
  EXPECT_EQ(block[4068], 0);
  EXPECT_EQ(block[4069], 0);
  // Type 5 claimed slot 0 beforehand, so its mark comes ahead of type 3's although type 3 is
  // listed first.
  EXPECT_EQ(block[4070], 'a' + 5);
  EXPECT_EQ(block[4071], 'a' + 3);
  EXPECT_EQ(block[4072], 0xEE);
  EXPECT_EQ(GetPDAIdx(4), -1);
}

}  // namespace
