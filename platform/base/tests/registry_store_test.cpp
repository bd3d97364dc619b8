#include "platform/base/registry_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/registry.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr const char* kHelper = "platform_base_helper";

HKEY CreateKey(HKEY parent, const char* path) {
  HKEY key = 0;
  EXPECT_EQ(RegCreateKeyA(parent, path, &key), ERROR_SUCCESS) << path;
  return key;
}

LONG SetString(HKEY key, const char* name, const std::string& text) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                        static_cast<DWORD>(text.size()));
}

LONG QueryDword(HKEY parent, const char* path, const char* name, DWORD* value) {
  HKEY key = 0;
  LONG status = RegOpenKeyExA(parent, path, 0, KEY_READ, &key);
  if (status != ERROR_SUCCESS) return status;
  DWORD size = sizeof *value;
  status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  return status;
}

std::vector<std::string> DamagedCopies(const ScratchFolder& scratch) {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path("config/registry"))) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
      copies.push_back(entry.path().string());
    }
  }
  return copies;
}

TEST(RegistryStore, TextFormatKeepsOddNamesAndBytes) {
  RegistryKey root;
  bool created = false;
  RegistryKey& key = root.AddSubKey("a b%c@d", &created);
  RegistryKey& deeper = key.AddSubKey("宛名印刷", &created);
  key.values.push_back({"", 1, "default"});
  key.values.push_back({"x y", 3, std::string("\n\r\0\xFF", 4)});
  deeper.values.push_back({std::string("\x01\xFF@%", 4), 0xFFFFFFFFu, ""});
  std::string text = SerializeRegistryStore(root);
  RegistryKey parsed;
  std::string reason;
  ASSERT_TRUE(ParseRegistryStore(text, &parsed, &reason)) << reason;
  EXPECT_EQ(SerializeRegistryStore(parsed), text);
  const RegistryKey* again = parsed.FindSubKey("A B%C@D");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name, "a b%c@d");
  ASSERT_EQ(again->values.size(), 2u);
  EXPECT_EQ(again->values[1].data, std::string("\n\r\0\xFF", 4));
  const RegistryKey* inner = again->FindSubKey("宛名印刷");
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->values.size(), 1u);
  EXPECT_EQ(inner->values[0].name, std::string("\x01\xFF@%", 4));
  EXPECT_EQ(inner->values[0].type, 0xFFFFFFFFu);
}

TEST(RegistryStore, DamagedTextIsRecognised) {
  RegistryKey root;
  bool created = false;
  root.AddSubKey("Software", &created).values.push_back({"Name", 1, "text"});
  std::string good = SerializeRegistryStore(root);
  std::string flipped = good;
  flipped[good.find("74657874")] = '8';
  std::string damages[] = {
      "",
      "not a store\n",
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 1),
      flipped,
      good + "key extra\n",
  };
  for (const std::string& text : damages) {
    RegistryKey parsed;
    std::string reason;
    EXPECT_FALSE(ParseRegistryStore(text, &parsed, &reason)) << text;
    EXPECT_FALSE(reason.empty());
  }
}

TEST(RegistryStore, ADamagedStoreIsSetAsideAndReported) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Test");
  ASSERT_EQ(SetString(key, "Name", "before"), ERROR_SUCCESS);
  RegCloseKey(key);
  std::string path = scratch.Path("config/registry/current_user.reg");
  std::string good = ReadWholeFile(path);
  std::string damaged = good.substr(0, good.size() / 2);
  ASSERT_TRUE(WriteWholeFile(path, damaged));

  testing::internal::CaptureStderr();
  HKEY opened = 0;
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Test", &opened), ERROR_FILE_NOT_FOUND);
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("damaged"), std::string::npos) << report;
  std::vector<std::string> copies = DamagedCopies(scratch);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(report.find(copies[0]), std::string::npos) << report;
  EXPECT_EQ(ReadWholeFile(copies[0]), damaged);

  // The store starts afresh; a second damage keeps the first copy too.
  key = CreateKey(HKEY_CURRENT_USER, "Software\\Fresh");
  ASSERT_EQ(SetString(key, "Name", "after"), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_TRUE(WriteWholeFile(path, "garbage"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Fresh", &opened), ERROR_FILE_NOT_FOUND);
  testing::internal::GetCapturedStderr();
  copies = DamagedCopies(scratch);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_TRUE(ReadWholeFile(copies[0]) == damaged || ReadWholeFile(copies[1]) == damaged);
}

TEST(RegistryStore, AnotherProcessReadsWhatWasStored) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Quenmar Tolvane\\VRN2000");
  ASSERT_EQ(SetString(key, "InstallPath", "C:\\VORNAP\\"), ERROR_SUCCESS);
  RegCloseKey(key);
  ChildProcess child(kHelper, {"registry_read_string", "SOFTWARE\\quenmar tolvane\\VRN2000", "installpath"});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.ReadLine(), "C:\\VORNAP\\");
  EXPECT_EQ(child.Wait(), 0);
}

TEST(RegistryStore, AnOpenHandleSeesAnotherProcessWrite) {
  ScratchFolder scratch;
  HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Shared");
  DWORD value = 0;
  DWORD size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(key, "other0", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_FILE_NOT_FOUND);
  ChildProcess child(kHelper, {"registry_set_values", "Software\\Shared", "other", "1"});
  ASSERT_EQ(child.ReadLine(), "ready");
  child.WriteLine("go");
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Wait(), 0);
  value = 99;
  size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(key, "other0", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(value, 0u);
  RegCloseKey(key);
}

TEST(RegistryStore, TwoProcessesWritingAtOnceLoseNothing) {
  ScratchFolder scratch;
  constexpr int kEach = 40;
  ChildProcess child(kHelper, {"registry_set_values", "Software\\Race", "child", std::to_string(kEach)});
  ASSERT_EQ(child.ReadLine(), "ready");
  child.WriteLine("go");
  for (int i = 0; i < kEach; ++i) {
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Race");
    DWORD value = static_cast<DWORD>(i);
    std::string name = "parent" + std::to_string(i);
    ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Wait(), 0);
  for (const char* prefix : {"parent", "child"}) {
    for (int i = 0; i < kEach; ++i) {
      std::string name = prefix + std::to_string(i);
      DWORD value = 999;
      EXPECT_EQ(QueryDword(HKEY_CURRENT_USER, "Software\\Race", name.c_str(), &value), ERROR_SUCCESS) << name;
      EXPECT_EQ(value, static_cast<DWORD>(i)) << name;
    }
  }
}

}  // namespace
