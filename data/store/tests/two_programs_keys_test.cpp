// Two programs on one data file take new record keys in turn: neither is ever given a key the
// other has stored, and the saved file counts on past every key of both.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/server/server_lists.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/large_object_format.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/tests/data_file_test.h"
#include "platform/base/global_memory.h"
#include "testsupport/child_process.h"

namespace {

class TwoProgramsKeys : public DataFileTest {
 protected:
  // A saved data file without records.
  std::string NewFile(const std::string& name) {
    std::string path = scratch_.Path(name);
    EXPECT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    EXPECT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    EXPECT_TRUE(SaveDBFile(kAllTypes, path.c_str(), 0, 0, 100)) << GetFileError();
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
    return path;
  }
};

// "written <key words>" of a program's write, or the empty key when it failed.
RecKey Written(ChildProcess& program, const std::string& command) {
  program.WriteLine(command);
  std::string line = program.ReadLine();
  unsigned long one = 0, two = 0;
  EXPECT_EQ(std::sscanf(line.c_str(), "written %lu %lu", &one, &two), 2) << command << ": " << line;
  return RecKey{{static_cast<DWORD>(one), static_cast<DWORD>(two)}};
}

void Close(ChildProcess& program) {
  program.WriteLine("close");
  EXPECT_EQ(program.ReadLine(), "closed");
  EXPECT_EQ(program.Wait(), 0);
}

// The other program saves, then the main one, and both close.
void SaveBothAndClose(ChildProcess& main, ChildProcess& alarm) {
  for (ChildProcess* program : {&alarm, &main}) {
    program->WriteLine("save");
    EXPECT_EQ(program->ReadLine(), "saved 1");
  }
  Close(alarm);
  Close(main);
}

struct KeyCase {
  const char* name;
  int type;  // a picture's bytes after its fixed part are all 'a' in the main program, 'b' in the other
};

// The main program writes first and the alarm program, opened beside it, next; the alarm
// program saves, then the main program. A fresh program finds both records with their own
// bytes, and its own new record takes a key of neither.
TEST_F(TwoProgramsKeys, NewRecordsOfTwoProgramsNeverShareAKey) {
  const KeyCase cases[] = {{"picture", kPictureType}, {"to-do", kTodoType}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = NewFile(c.name);
    ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
    ASSERT_EQ(main.ReadLine(), "opened");
    ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
    ASSERT_EQ(alarm.ReadLine(), "opened");
    const bool picture = c.type == kPictureType;
    RecKey mainKey = Written(main, picture ? "write a" : "todo");
    RecKey alarmKey = Written(alarm, picture ? "write b" : "todo");
    EXPECT_NE(mainKey.word[1], alarmKey.word[1]);
    SaveBothAndClose(main, alarm);

    ASSERT_EQ(OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100), 1) << GetFileError();
    const std::pair<RecKey, char> stored[] = {{mainKey, 'a'}, {alarmKey, 'b'}};
    for (const auto& [key, fill] : stored) {
      HGLOBAL record = ReadDBRecord(static_cast<int16_t>(c.type), &key);
      if (record == 0) {
        ADD_FAILURE() << key.word[1] << " is not stored: " << GetFileError();
        continue;
      }
      std::string bytes(static_cast<const char*>(GlobalLock(record)), GlobalSize(record));
      GlobalUnlock(record);
      GlobalFree(record);
      EXPECT_EQ(bytes.size(), picture ? kPictureStoreThreshold + 4000 : FindRecordTypeAttr(c.type)->fixedSize);
      if (picture) {
        EXPECT_EQ(bytes.find_first_not_of(fill, kPictureStubOffset), std::string::npos)
            << key.word[1] << " holds " << bytes.substr(kPictureStubOffset, 16);
      }
    }
    std::vector<char> fresh(picture ? kPictureStoreThreshold + 4000 : FindRecordTypeAttr(c.type)->fixedSize, 0);
    if (picture) std::memset(fresh.data() + kPictureStubOffset, 'z', fresh.size() - kPictureStubOffset);
    EXPECT_EQ(WriteDBRecord(static_cast<int16_t>(c.type), fresh.data(), static_cast<DWORD>(fresh.size())), kRecordDone)
        << GetFileError();
    RecKey freshKey;
    std::memcpy(&freshKey, fresh.data(), sizeof freshKey);
    EXPECT_NE(freshKey.word[1], mainKey.word[1]);
    EXPECT_NE(freshKey.word[1], alarmKey.word[1]);
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  }
}

// Both programs write to-dos as fast as they can at the same time: every write is stored, each
// under a key of its own.
TEST_F(TwoProgramsKeys, KeysTakenAtTheSameMomentAreStillApart) {
  constexpr int kWrites = 60;
  std::string path = NewFile("together");
  ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
  ASSERT_EQ(main.ReadLine(), "opened");
  ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
  ASSERT_EQ(alarm.ReadLine(), "opened");
  for (int n = 0; n < kWrites; ++n) {
    main.WriteLine("todo");
    alarm.WriteLine("todo");
  }
  std::set<DWORD> serials;
  for (ChildProcess* program : {&main, &alarm}) {
    for (int n = 0; n < kWrites; ++n) {
      std::string line = program->ReadLine();
      unsigned long one = 0, two = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "written %lu %lu", &one, &two), 2) << line;
      EXPECT_TRUE(serials.insert(static_cast<DWORD>(two)).second) << two;
    }
  }
  Close(alarm);
  Close(main);
}

struct ServerEntry {
  int number = 0;
  RecKey key = {};
};

// "server <number> <key words>" of a program's server entry.
ServerEntry ReadServerEntry(ChildProcess& program) {
  std::string line = program.ReadLine();
  unsigned long number = 0, one = 0, two = 0;
  EXPECT_EQ(std::sscanf(line.c_str(), "server %lu %lu %lu", &number, &one, &two), 3) << line;
  return {static_cast<int>(number), RecKey{{static_cast<DWORD>(one), static_cast<DWORD>(two)}}};
}

// The main program and the alarm program add the servers they log in to, in turn and then at
// the same moment: each new entry's server record gets a key that neither program has given
// another, and each program finds every entry it added under its number and key.
TEST_F(TwoProgramsKeys, NewServerEntriesOfTwoProgramsNeverShareAKey) {
  constexpr int kEntries = 20;
  std::string path = NewFile("servers");
  ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
  ASSERT_EQ(main.ReadLine(), "opened");
  ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
  ASSERT_EQ(alarm.ReadLine(), "opened");
  std::map<std::string, ServerEntry> added[2];
  ChildProcess* programs[2] = {&main, &alarm};
  auto name = [](int program, int n) { return std::string(program == 0 ? "main-" : "alarm-") + std::to_string(n); };
  for (int n = 0; n < kEntries; ++n) {
    for (int p = 0; p < 2; ++p) {
      if (n < kEntries / 2) {
        programs[p]->WriteLine("server " + name(p, n));
        added[p][name(p, n)] = ReadServerEntry(*programs[p]);
      } else {
        programs[p]->WriteLine("server " + name(p, n));  // both at once: answers read below
      }
    }
  }
  for (int p = 0; p < 2; ++p)
    for (int n = kEntries / 2; n < kEntries; ++n) added[p][name(p, n)] = ReadServerEntry(*programs[p]);
  std::set<DWORD> serials;
  for (int p = 0; p < 2; ++p) {
    for (const auto& [entryName, entry] : added[p]) {
      EXPECT_EQ(entry.key.word[0], 0u) << entryName;
      EXPECT_NE(entry.key.word[1], 0u) << entryName;
      EXPECT_TRUE(serials.insert(entry.key.word[1]).second) << entryName << " has key " << entry.key.word[1];
      programs[p]->WriteLine("server " + entryName);
      ServerEntry found = ReadServerEntry(*programs[p]);
      EXPECT_EQ(found.number, entry.number) << entryName;
      EXPECT_EQ(found.key.word[1], entry.key.word[1]) << entryName;
    }
  }
  Close(alarm);
  Close(main);
}

// The main program and the alarm program log in to servers, one after the other and then to
// the same servers at the same moment: a server has one number in both, two servers never
// share one, and the file saved by both holds every server under its number, a new one
// numbered past them all.
TEST_F(TwoProgramsKeys, ServersOfTwoProgramsNeverShareANumber) {
  constexpr int kTogether = 10;
  std::string path = NewFile("numbers");
  ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
  ASSERT_EQ(main.ReadLine(), "opened");
  ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
  ASSERT_EQ(alarm.ReadLine(), "opened");
  std::map<std::string, int> numbers;
  auto expectNumber = [&](ChildProcess& program, const std::string& name) {
    program.WriteLine("server " + name);
    int number = ReadServerEntry(program).number;
    EXPECT_GT(number, 0) << name;
    auto [at, added] = numbers.emplace(name, number);
    EXPECT_EQ(at->second, number) << name << " has two numbers";
  };
  expectNumber(main, "east");
  expectNumber(alarm, "west");
  expectNumber(alarm, "east");
  expectNumber(main, "west");
  for (int n = 0; n < kTogether; ++n) {
    main.WriteLine("server shared-" + std::to_string(n));
    alarm.WriteLine("server shared-" + std::to_string(n));
  }
  for (ChildProcess* program : {&main, &alarm}) {
    for (int n = 0; n < kTogether; ++n) {
      std::string name = "shared-" + std::to_string(n);
      int number = ReadServerEntry(*program).number;
      auto [at, added] = numbers.emplace(name, number);
      EXPECT_EQ(at->second, number) << name << " has two numbers";
    }
  }
  std::set<int> distinct;
  for (const auto& [name, number] : numbers) EXPECT_TRUE(distinct.insert(number).second) << name << " shares " << number;
  SaveBothAndClose(main, alarm);

  ASSERT_EQ(OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  std::map<std::string, int> stored;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  ASSERT_NE(entries, nullptr);
  for (int i = 0; i < prefs->serverCount; ++i) {
    if (entries[i].number == 0) continue;
    std::string name(entries[i].name, strnlen(entries[i].name, sizeof entries[i].name));
    EXPECT_TRUE(stored.emplace(name, static_cast<int>(entries[i].number)).second) << name << " is stored twice";
  }
  GlobalUnlock(prefs->servers);
  EXPECT_EQ(stored, numbers);
  int fresh = AddServerEntry("north");
  EXPECT_GT(fresh, *distinct.rbegin());
  EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
}

// A program that closes the file first takes nothing with it: the one still on it numbers past
// the servers and keys the other gave, though it had given none itself.
TEST_F(TwoProgramsKeys, WhatAProgramThatClosedGaveStaysTaken) {
  std::string path = NewFile("closed first");
  ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
  ASSERT_EQ(main.ReadLine(), "opened");
  ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
  ASSERT_EQ(alarm.ReadLine(), "opened");
  main.WriteLine("server east");
  int east = ReadServerEntry(main).number;
  RecKey mainKey = Written(main, "todo");
  Close(main);
  alarm.WriteLine("server west");
  EXPECT_NE(ReadServerEntry(alarm).number, east);
  alarm.WriteLine("server east");
  EXPECT_EQ(ReadServerEntry(alarm).number, east);
  EXPECT_NE(Written(alarm, "todo").word[1], mainKey.word[1]);
  Close(alarm);
}

}  // namespace
