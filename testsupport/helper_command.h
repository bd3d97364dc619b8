// Commands of the second process that the cross-process tests start. Each test file defines
// its own commands with HELPER_COMMAND; the process runs the one named by its first argument.
#pragma once

#include <functional>
#include <string>
#include <vector>

using HelperCommand = std::function<int(const std::vector<std::string>& args)>;

bool RegisterHelperCommand(const char* name, HelperCommand command);

#define HELPER_COMMAND(name)                                                        \
  static int name##_helper(const std::vector<std::string>& args);                   \
  static const bool name##_registered = RegisterHelperCommand(#name, name##_helper); \
  static int name##_helper(const std::vector<std::string>& args)
