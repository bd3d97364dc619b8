#include "testsupport/scoped_variables.h"

#include <cstdlib>

namespace {

void Put(const std::string& name, const char* value) {
  if (value != nullptr) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

void ScopedVariables::Set(const std::string& name, const char* value) {
  if (saved_.count(name) == 0) {
    const char* old = std::getenv(name.c_str());
    saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
  }
  Put(name, value);
}

ScopedVariables::~ScopedVariables() {
  for (const auto& [name, value] : saved_) Put(name, value ? value->c_str() : nullptr);
}
