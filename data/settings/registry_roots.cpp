/*
 * Builds the registry paths once, on first use, and hands out pointers into strings that are not
 * changed afterwards.
 */
#include "data/settings/registry_roots.h"

#include <string>

#include "data/settings/program_names.h"

namespace {

struct Roots {
  std::string root;
  std::string prefix;
  std::string server;
};

const Roots& RegistryRoots() {
  static const Roots roots = [] {
    char ini[64];
    char key[256];
    GetIniFileKey(ini, key);
    Roots r;
    r.root = std::string("SOFTWARE") + key;
    r.prefix = r.root + "\\";
    // The key starts with a backslash, so this gives "SOFTWARE\Quenmar Tolvane\VRN2000
    // ｻｰﾊﾞ\VrnSrvr\".
    r.server = r.root + " ｻｰﾊﾞ\\VrnSrvr\\";
    return r;
  }();
  return roots;
}

}  // namespace

const char* PrefsRegistryRoot() { return RegistryRoots().root.c_str(); }
const char* PrefsRegistryPrefix() { return RegistryRoots().prefix.c_str(); }
const char* ServerRegistryRoot() { return RegistryRoots().server.c_str(); }
