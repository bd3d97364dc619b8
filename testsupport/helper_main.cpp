#include <cstdio>
#include <map>

#include "testsupport/helper_command.h"

namespace {
std::map<std::string, HelperCommand>& Commands() {
  static std::map<std::string, HelperCommand> commands;
  return commands;
}
}  // namespace

bool RegisterHelperCommand(const char* name, HelperCommand command) {
  Commands()[name] = std::move(command);
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s COMMAND [ARGS...]\n", argc > 0 ? argv[0] : "helper");
    return 2;
  }
  auto it = Commands().find(argv[1]);
  if (it == Commands().end()) {
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
  }
  return it->second(std::vector<std::string>(argv + 2, argv + argc));
}
