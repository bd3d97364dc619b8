/*
 * Checks the Reg calls as a Win32 program sees them: paths, dispositions, value types and bytes,
 * buffer sizes, access rights, deletion and enumeration, mostly by their exact error codes. Each
 * test begins with a ScratchFolder, and the small helpers at the top create keys, set values and
 * read them back. Two tests also look at the store files in config/registry, to see that roots are
 * kept apart and that a failed write changes nothing. The Japanese literals are double-byte text
 * whose second byte can equal an ASCII letter or a backslash, and names must be compared with that
 * in mind.
 */
#include "platform/base/registry.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "testsupport/scratch_folder.h"

namespace {

// Opens the key with full access and creates it if needed; pass a disposition to learn which of
// the two happened. A failure is recorded without stopping the test. The const_cast is there
// because the class parameter is not const.
HKEY CreateKey(HKEY parent, const char* path, DWORD* disposition = nullptr) {
  HKEY key = 0;
  EXPECT_EQ(RegCreateKeyExA(parent, path, 0, const_cast<char*>("REG_SZ"), REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key, disposition),
            ERROR_SUCCESS)
      << path;
  return key;
}

// Passes exactly the bytes given: NULs inside the string are kept, and none is added at the end.
LONG SetBytes(HKEY key, const char* name, DWORD type, const std::string& bytes) {
  return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                        static_cast<DWORD>(bytes.size()));
}

// The four bytes go in as they lie in memory, lowest first on a little-endian machine: 7 becomes
// 07 00 00 00, which is how the tests compare it.
LONG SetDword(HKEY key, const char* name, DWORD value) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
}

// The value's type and bytes, or the error of the query.
LONG Query(HKEY key, const char* name, DWORD* type, std::string* bytes) {
  DWORD size = 0;
  // Without a buffer the call only reports type and size, and the second call then fetches the
  // bytes.
  LONG status = RegQueryValueExA(key, name, nullptr, type, nullptr, &size);
  if (status != ERROR_SUCCESS) return status;
  // Filled with 0x7F so that a byte the second call fails to write shows up as a difference in the
  // caller's comparison.
  bytes->assign(size, '\x7F');
  return RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(bytes->data()), &size);
}

TEST(Registry, CreateReportsNewAndExistingKeysAlongANestedPath) {
  ScratchFolder scratch;
  DWORD disposition = 0;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "SOFTWARE\\Quenmar Tolvane\\VRN2000", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  // The same path in other letter cases must find the existing key and not make a second one.
  key = CreateKey(HKEY_CURRENT_USER, "software\\QUENMAR TOLVANE\\vrn2000", &disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);
  // Every key of the path was made, and opens by itself.
  HKEY middle = 0;
  // KEY_CREATE_SUB_KEY is needed for the creation below through this handle; KEY_READ alone would
  // have it refused.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quenmar Tolvane", 0, KEY_READ | KEY_CREATE_SUB_KEY, &middle),
            ERROR_SUCCESS);
  // The disposition speaks for the last key of the path: VRN2000 already existed, yet the result
  // is "created" because UserColor is new. The dot in alarm.ini is an ordinary character.
  HKEY deeper = CreateKey(middle, "VRN2000\\alarm.ini\\UserColor", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(deeper);
  RegCloseKey(middle);
  // A key keeps the spelling of its creation.
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "SOFTWARE", &key), ERROR_SUCCESS);
  char name[64];
  DWORD nameSize = sizeof name;
  // The size goes in as the room in the buffer, 64, and comes back as the length without the NUL,
  // 15 here.
  ASSERT_EQ(RegEnumKeyExA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Quenmar Tolvane");
  EXPECT_EQ(nameSize, std::strlen("Quenmar Tolvane"));
  RegCloseKey(key);
}

TEST(Registry, ValuesKeepTheirTypeAndBytes) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Test");
  // A REG_SZ value stored without a NUL is read with one added: the 8 bytes of the first text come
  // back as 9, and an empty text as 1. Text that already ends in a NUL gets no second one, and
  // numbers and binary data come back byte for byte.
  struct Case {
    const char* name;
    DWORD type;
    std::string stored;
    std::string read;  // what a query gives back
  } cases[] = {
      {"NoNul", REG_SZ, "宛名印刷", std::string("宛名印刷") + '\0'},
      {"WithNul", REG_SZ, std::string("abc") + '\0', std::string("abc") + '\0'},
      {"EmptyText", REG_SZ, "", std::string(1, '\0')},
      {"Number", REG_DWORD, std::string("\x05\x00\x00\x80", 4), std::string("\x05\x00\x00\x80", 4)},
      {"Blob", REG_BINARY, std::string("\x00\xFF\n\r 0", 6), std::string("\x00\xFF\n\r 0", 6)},
      {"EmptyBlob", REG_BINARY, "", ""},
      {"", REG_SZ, "default value", std::string("default value") + '\0'},
  };
  // All values are set before any is read, so one that overwrote another would be noticed.
  for (const Case& c : cases) ASSERT_EQ(SetBytes(key, c.name, c.type, c.stored), ERROR_SUCCESS) << c.name;
  for (const Case& c : cases) {
    DWORD type = 0;
    std::string bytes;
    ASSERT_EQ(Query(key, c.name, &type, &bytes), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(bytes, c.read) << c.name;
  }
  // A null name is the default value too; setting a value again replaces type and bytes.
  DWORD type = 0;
  std::string bytes;
  ASSERT_EQ(Query(key, nullptr, &type, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("default value") + '\0');
  // "nonul" must find the text value NoNul and turn it into a number; nothing of the old type or
  // length may remain.
  ASSERT_EQ(SetDword(key, "nonul", 7), ERROR_SUCCESS);
  ASSERT_EQ(Query(key, "NONUL", &type, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(bytes, std::string("\x07\x00\x00\x00", 4));
  RegCloseKey(key);
}

TEST(Registry, QueryFollowsTheBufferRules) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Test");
  ASSERT_EQ(SetBytes(key, "Text", REG_SZ, "12345"), ERROR_SUCCESS);  // stored without its NUL
  // The text has 5 bytes and needs 6 with its NUL. The size needed comes back whether or not the
  // buffer was large enough, and a buffer that is too small is left untouched.
  struct Case {
    DWORD bufferSize;
    LONG status;
    DWORD sizeAfter;
    const char* contents;  // the buffer afterwards
  } cases[] = {
      {4, ERROR_MORE_DATA, 6, "ZZZZZZZ"},
      {5, ERROR_MORE_DATA, 6, "ZZZZZZZ"},  // as long as the text: no room for the NUL
      {6, ERROR_SUCCESS, 6, "12345"},
      {8, ERROR_SUCCESS, 6, "12345"},
  };
  for (const Case& c : cases) {
    char buffer[8];
    // With seven Z and a NUL at the end, an untouched buffer compares equal to "ZZZZZZZ", and any
    // partial copy would show.
    std::memset(buffer, 'Z', sizeof buffer);
    buffer[7] = '\0';
    DWORD size = c.bufferSize;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
              c.status)
        << c.bufferSize;
    EXPECT_EQ(size, c.sizeAfter) << c.bufferSize;
    EXPECT_EQ(type, REG_SZ) << c.bufferSize;
    EXPECT_STREQ(buffer, c.contents) << c.bufferSize;
  }
  DWORD size = 0;
  // Asking for the size without a buffer is a success, unlike offering a buffer that is too small.
  EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 6u);
  char buffer[8];
  // A buffer without a size is refused, since the call could not know how much it may write.
  EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), nullptr),
            ERROR_INVALID_PARAMETER);
  size = sizeof buffer;
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST(Registry, OpenAndCreateRefuseBadPathsAndHandles) {
  ScratchFolder scratch;
  HKEY made = CreateKey(HKEY_CURRENT_USER, "Software\\Test");
  RegCloseKey(made);
  // One character more than the 255 that Win32 allows in a key name.
  std::string longName(256, 'n');
  struct Case {
    const char* path;
    LONG open;
    LONG create;
  } cases[] = {
      {"Software\\Missing", ERROR_FILE_NOT_FOUND, ERROR_SUCCESS},
      {"Software\\Test\\", ERROR_SUCCESS, ERROR_SUCCESS},  // one trailing "\" is allowed
      {"\\Software", ERROR_BAD_PATHNAME, ERROR_BAD_PATHNAME},
      {"Software\\\\Test", ERROR_BAD_PATHNAME, ERROR_BAD_PATHNAME},
      {longName.c_str(), ERROR_INVALID_PARAMETER, ERROR_INVALID_PARAMETER},
  };
  // Opening comes before creating in each round, so "Software\Missing" is first not found and then
  // made.
  for (const Case& c : cases) {
    // The odd starting value shows that a failed open sets the handle to 0 and does not just leave
    // it alone.
    HKEY key = 0x1234;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, c.path, 0, KEY_READ, &key), c.open) << c.path;
    if (c.open != ERROR_SUCCESS) {
      EXPECT_EQ(key, 0u) << c.path;
    }
    RegCloseKey(key);
    key = 0x1234;
    EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, c.path, &key), c.create) << c.path;
    RegCloseKey(key);
  }
  // Handles that are not open keys, including other kinds of handle.
  HKEY key = 0;
  EXPECT_EQ(RegOpenKeyExA(0x80000009u, "Software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegOpenKeyExA(0x2000, "Software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(0x2000), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegFlushKey(0x2000), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  // Closing a root succeeds but does not end it: keys are still opened from it below.
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
  // A closed key is closed for good.
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software", &key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // The number of a closed handle must not be accepted again, neither for a second close nor for a
  // write.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_INVALID_HANDLE);
}

TEST(Registry, AKeyOpenedForReadingCannotBeChanged) {
  ScratchFolder scratch;
  HKEY made = CreateKey(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\MapFan.exe");
  ASSERT_EQ(SetBytes(made, nullptr, REG_SZ, "/opt/mapfan/MapFan.exe"), ERROR_SUCCESS);
  RegCloseKey(made);
  HKEY key = 0;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                          "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\MapFan.exe", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);
  // Setting, deleting and creating below are all refused by what this handle was opened for, not
  // by anything stored with the key.
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(key, nullptr), ERROR_ACCESS_DENIED);
  HKEY sub = 0;
  // Asking for full access to the new key does not help; the rights of the parent's handle decide.
  EXPECT_EQ(RegCreateKeyExA(key, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
            ERROR_ACCESS_DENIED);
  DWORD type = 0;
  std::string bytes;
  // The default value is still there after the refused deletion; it was set with a null name and
  // is read with an empty one.
  ASSERT_EQ(Query(key, "", &type, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("/opt/mapfan/MapFan.exe") + '\0');
  RegCloseKey(key);
}

TEST(Registry, DeletionFollowsTheWin32Rules) {
  ScratchFolder scratch;
  HKEY store = CreateKey(HKEY_CURRENT_USER, "Software\\Vrn\\VRN2000.INI");
  // This handle stays open while its key is deleted, because the end of the test asks what it
  // answers then.
  HKEY section = CreateKey(store, "宛名印刷\\はがき");
  ASSERT_EQ(SetDword(section, "祝日1", 1), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(section, "祝日2"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueA(section, "祝日1"), ERROR_SUCCESS);
  std::string bytes;
  DWORD type = 0;
  EXPECT_EQ(Query(section, "祝日1", &type, &bytes), ERROR_FILE_NOT_FOUND);

  // The order matters: the parent is refused while it has a sub-key, then the sub-key goes,
  // deleting it again finds nothing, and only then can the parent go. The fourth step has a
  // missing key in the middle of its path.
  struct Step {
    const char* subKey;
    LONG status;
  } steps[] = {
      {"宛名印刷", ERROR_ACCESS_DENIED},  // it still has a sub-key
      {"宛名印刷\\はがき", ERROR_SUCCESS},
      {"宛名印刷\\はがき", ERROR_FILE_NOT_FOUND},
      {"無い\\はがき", ERROR_FILE_NOT_FOUND},
      {"宛名印刷", ERROR_SUCCESS},
  };
  for (const Step& step : steps) EXPECT_EQ(RegDeleteKeyA(store, step.subKey), step.status) << step.subKey;
  // The handle of a deleted key answers so, and gets nothing back to life.
  EXPECT_EQ(Query(section, "x", &type, &bytes), ERROR_KEY_DELETED);
  EXPECT_EQ(SetDword(section, "x", 1), ERROR_KEY_DELETED);
  // A null sub-key is a wrong argument, whereas an empty one means the key of the handle itself,
  // which for a root is refused.
  EXPECT_EQ(RegDeleteKeyA(store, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);  // a root stays
  RegCloseKey(section);
  RegCloseKey(store);
}

TEST(Registry, EnumerationListsKeysByNameAndValuesInCreationOrder) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Enum");
  // Made in an order that is not alphabetical, so the list below can only come out right if it is
  // sorted by name.
  for (const char* name : {"beta", "Alpha", "gamma"}) RegCloseKey(CreateKey(key, name));
  std::vector<std::string> keys;
  for (DWORD i = 0;; ++i) {
    char name[16];
    // The size has to be set again for each call, because the call overwrites it with the length
    // of the name found.
    DWORD size = sizeof name;
    LONG status = RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(status, ERROR_SUCCESS);
    keys.push_back(name);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  // "Alpha" needs 6 bytes with its NUL, one more than there are.
  char small[5];
  DWORD smallSize = sizeof small;
  EXPECT_EQ(RegEnumKeyExA(key, 0, small, &smallSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

  // Values are listed as they were set, so Zeta stays first and Mid last; sorting by name would
  // put Alpha first.
  ASSERT_EQ(SetDword(key, "Zeta", 26), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(key, "Alpha", REG_SZ, "a"), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(key, "Mid", REG_BINARY, std::string("\x01\x02", 2)), ERROR_SUCCESS);
  std::vector<std::string> names;
  for (DWORD i = 0;; ++i) {
    char name[16];
    DWORD nameSize = sizeof name;
    BYTE data[16];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    LONG status = RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize);
    if (status == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(status, ERROR_SUCCESS);
    // Gives name, type number and data size: "Alpha:1:2" is a REG_SZ whose one letter is counted
    // with the NUL that was added to it.
    names.push_back(std::string(name) + ":" + std::to_string(type) + ":" + std::to_string(dataSize));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Zeta:4:4", "Alpha:1:2", "Mid:3:2"}));
  // Too small for the data: the size needed comes back.
  char name[16];
  DWORD nameSize = sizeof name;
  BYTE data[1];
  DWORD dataSize = sizeof data;
  // The first value is Zeta, whose 4 bytes do not fit into 1.
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, data, &dataSize), ERROR_MORE_DATA);
  EXPECT_EQ(dataSize, 4u);
  nameSize = 4;  // "Zeta" and its NUL need 5
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  RegCloseKey(key);
}

// Removes everything below a key by always taking its first sub-key, as the preference layer
// clears a section before writing it anew.
LONG RemoveBelow(HKEY parent) {
  // Each round either deletes the first sub-key or returns, so the next one moves up to index 0
  // and the loop ends when none is left. Counting the index up would skip every second key.
  for (;;) {
    char name[261];
    DWORD size = sizeof name;
    LONG status = RegEnumKeyExA(parent, 0, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return status;
    HKEY child = 0;
    status = RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &child);
    // The contents go first, since RegDeleteKeyA refuses a key that still has sub-keys. The first
    // failure ends the whole removal and is passed up.
    if (status == ERROR_SUCCESS) status = RemoveBelow(child);
    // The handle is closed before its key is deleted and on failure too, so none is left open at
    // any depth.
    RegCloseKey(child);
    if (status == ERROR_SUCCESS) status = RegDeleteKeyA(parent, name);
    if (status != ERROR_SUCCESS) return status;
  }
}

TEST(Registry, ATreeIsRemovedDepthFirstThroughItsFirstSubKey) {
  ScratchFolder scratch;
  for (const char* path : {"Software\\Prefs\\用紙\\はがき", "Software\\Prefs\\用紙\\封筒\\長形3号",
                           "Software\\Prefs\\ｲﾝｽﾄｰﾙ", "Software\\Prefs\\元号情報"}) {
    HKEY key = CreateKey(HKEY_CURRENT_USER, path);
    ASSERT_EQ(SetDword(key, "n", 1), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  HKEY prefs = 0;
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Prefs", &prefs), ERROR_SUCCESS);
  // RemoveBelow takes sub-keys only, so a value of the starting key itself must still be there
  // afterwards.
  ASSERT_EQ(SetDword(prefs, "kept", 1), ERROR_SUCCESS);
  EXPECT_EQ(RemoveBelow(prefs), ERROR_SUCCESS);
  char name[16];
  DWORD size = sizeof name;
  EXPECT_EQ(RegEnumKeyExA(prefs, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  DWORD value = 0;
  DWORD valueSize = sizeof value;
  EXPECT_EQ(RegQueryValueExA(prefs, "kept", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &valueSize),
            ERROR_SUCCESS);
  RegCloseKey(prefs);
  // A value does not stand in the way of deletion; only sub-keys do.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Prefs"), ERROR_SUCCESS);
}

// The byte checks come first because the test means something only if the literals have this
// encoding; in UTF-8, for example, the second bytes would no longer look like letters or a
// backslash.
TEST(Registry, DoubleByteNamesAreComparedAsTheirCharacters) {
  ScratchFolder scratch;
  // "ア" is 0x83 0x41 and "ヂ" is 0x83 0x61: their second bytes differ only as ASCII case does.
  // "ソ" is 0x83 0x5C: its second byte is a backslash, and no separator.
  ASSERT_EQ(std::string("ア"), "\x83\x41");
  ASSERT_EQ(std::string("ヂ"), "\x83\x61");
  ASSERT_EQ(std::string("ソ"), "\x83\x5C");
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\ソフト\\ア");
  ASSERT_EQ(SetDword(key, "ア", 1), ERROR_SUCCESS);
  // 0x41 and 0x61 are "A" and "a" in ASCII. Folding case byte by byte would take this name for the
  // one before it and overwrite that value.
  ASSERT_EQ(SetDword(key, "ヂ", 2), ERROR_SUCCESS);
  RegCloseKey(key);
  DWORD disposition = 0;
  key = CreateKey(HKEY_CURRENT_USER, "Software\\ソフト\\ヂ", &disposition);
  // The same holds for keys: a comparison by single bytes would report the key made above as
  // existing.
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  HKEY soft = 0;
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\ソフト", &soft), ERROR_SUCCESS);
  char name[16];
  DWORD size = sizeof name;
  // Index 2 is past the end, so the folder key has no more than the two sub-keys made here.
  ASSERT_EQ(RegEnumKeyExA(soft, 2, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(soft);
  // The ASCII part of the path is still matched without regard to case.
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "SOFTWARE\\ソフト\\ア", &key), ERROR_SUCCESS);
  std::string bytes;
  DWORD type = 0;
  ASSERT_EQ(Query(key, "ヂ", &type, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("\x02\x00\x00\x00", 4));
  RegCloseKey(key);
}

TEST(Registry, RootsAreSeparateStores) {
  ScratchFolder scratch;
  HKEY user = CreateKey(HKEY_CURRENT_USER, "Software\\Same");
  ASSERT_EQ(SetDword(user, "Where", 1), ERROR_SUCCESS);
  RegCloseKey(user);
  HKEY machine = 0;
  EXPECT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Same", &machine), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyA(HKEY_CLASSES_ROOT, "Software\\Same", &machine), ERROR_FILE_NOT_FOUND);
  // The file holds the value's name in readable form, so a plain search shows which root's store
  // it went to.
  EXPECT_NE(ReadWholeFile(scratch.Path("config/registry/current_user.reg")).find("Where"),
            std::string::npos);
}

TEST(Registry, AFailedWriteLeavesTheStoredValue) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Test");
  ASSERT_EQ(SetDword(key, "Kept", 1), ERROR_SUCCESS);
  std::string before = ReadWholeFile(scratch.Path("config/registry/current_user.reg"));
  // A file-size limit makes the new store's write fail part way, as a full disk would.
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  // The limit is the size of the present store. The new value alone carries that many bytes, so
  // the new file must grow past it.
  tight.rlim_cur = before.size();
  // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write returns an error instead.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  LONG status = SetBytes(key, "Kept", REG_BINARY, std::string(before.size(), 'x'));
  // Limit and signal are put back before anything is checked, since the limit holds for every file
  // this process writes, a test log included.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_NE(status, ERROR_SUCCESS);
  EXPECT_EQ(ReadWholeFile(scratch.Path("config/registry/current_user.reg")), before);
  std::string bytes;
  DWORD type = 0;
  // The value in memory must be the old one too: the call failed, so the binary data may not be
  // visible even to the process that tried to set it.
  ASSERT_EQ(Query(key, "Kept", &type, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(bytes, std::string("\x01\x00\x00\x00", 4));
  // Nothing but the store and its lock file is left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path("config/registry"))) {
    names.push_back(entry.path().filename().string());
  }
  // A directory listing has no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"current_user.lock", "current_user.reg"}));
  RegCloseKey(key);
}

}  // namespace
