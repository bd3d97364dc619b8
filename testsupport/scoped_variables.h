// Sets or clears environment variables for a part of a test and puts the values it found back
// when it ends.
#pragma once

#include <map>
#include <optional>
#include <string>

class ScopedVariables {
 public:
  ScopedVariables() = default;
  ScopedVariables(const ScopedVariables&) = delete;
  ScopedVariables& operator=(const ScopedVariables&) = delete;
  ~ScopedVariables();
  // `value` null clears the variable.
  void Set(const std::string& name, const char* value);

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};
