// Second-process commands of the registry and profile tests.
#include <iostream>
#include <string>

#include "platform/base/profile.h"
#include "platform/base/registry.h"
#include "testsupport/helper_command.h"

namespace {

// Says "ready", waits for the parent's "go", so that both processes write at the same time.
void WaitForGo() {
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
}

}  // namespace

// registry_set_values KEY PREFIX COUNT: sets REG_DWORD values PREFIX0 .. PREFIX<COUNT-1> of
// HKEY_CURRENT_USER\KEY, each in a call of its own.
HELPER_COMMAND(registry_set_values) {
  if (args.size() != 3) return 2;
  int count = std::stoi(args[2]);
  WaitForGo();
  for (int i = 0; i < count; ++i) {
    HKEY key = 0;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, args[0].c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
      return 1;
    }
    DWORD value = static_cast<DWORD>(i);
    std::string name = args[1] + std::to_string(i);
    LONG status = RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return 1;
  }
  std::cout << "done" << std::endl;
  return 0;
}

// registry_read_string KEY VALUE: prints the REG_SZ value, or "missing".
HELPER_COMMAND(registry_read_string) {
  if (args.size() != 2) return 2;
  HKEY key = 0;
  char text[512];
  DWORD size = sizeof text;
  DWORD type = 0;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, args[0].c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS ||
      RegQueryValueExA(key, args[1].c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text),
                       &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    std::cout << "missing" << std::endl;
  } else {
    std::cout << text << std::endl;
  }
  RegCloseKey(key);
  return 0;
}

// profile_write_keys FILE SECTION PREFIX COUNT: writes PREFIX0=0 .. into SECTION of FILE, each
// in a call of its own.
HELPER_COMMAND(profile_write_keys) {
  if (args.size() != 4) return 2;
  int count = std::stoi(args[3]);
  WaitForGo();
  for (int i = 0; i < count; ++i) {
    std::string key = args[2] + std::to_string(i);
    if (!WritePrivateProfileStringA(args[1].c_str(), key.c_str(), std::to_string(i).c_str(),
                                    args[0].c_str())) {
      return 1;
    }
  }
  std::cout << "done" << std::endl;
  return 0;
}

// registry_dword_peer KEY NAME: a process that keeps its store cached between requests. Each
// line "set N" sets the REG_DWORD NAME of HKEY_CURRENT_USER\KEY to N and answers "set"; "get"
// answers its value, or "missing"; the end of input ends the command.
HELPER_COMMAND(registry_dword_peer) {
  if (args.size() != 2) return 2;
  HKEY key = 0;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, args[0].c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.rfind("set ", 0) == 0) {
      DWORD value = static_cast<DWORD>(std::stoul(line.substr(4)));
      if (RegSetValueExA(key, args[1].c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                         sizeof value) != ERROR_SUCCESS) {
        return 1;
      }
      std::cout << "set" << std::endl;
    } else {
      DWORD value = 0;
      DWORD size = sizeof value;
      bool found = RegQueryValueExA(key, args[1].c_str(), nullptr, nullptr,
                                    reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
      std::cout << (found ? std::to_string(value) : std::string("missing")) << std::endl;
    }
  }
  RegCloseKey(key);
  return 0;
}
