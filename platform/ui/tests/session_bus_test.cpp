#include "platform/ui/session_bus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "testsupport/scoped_variables.h"

namespace {

std::string Address() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address != nullptr ? address : "(unset)";
}

TEST(SessionBus, AMissingAddressNamesThePerUserSocket) {
  const std::string perUser = "unix:path=/run/user/" + std::to_string(getuid()) + "/bus";
  const struct {
    const char* address;
    const char* runtime;
    std::string named;
  } cases[] = {
      {nullptr, "/tmp/session-runtime", "unix:path=/tmp/session-runtime/bus"},
      {"", "/tmp/session-runtime", "unix:path=/tmp/session-runtime/bus"},
      {nullptr, nullptr, perUser},
      {nullptr, "", perUser},
      // A desktop's own address is kept.
      {"unix:path=/tmp/desktop/bus,guid=1234", "/tmp/session-runtime", "unix:path=/tmp/desktop/bus,guid=1234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    ScopedVariables variables;
    variables.Set("DBUS_SESSION_BUS_ADDRESS", c.address);
    variables.Set("XDG_RUNTIME_DIR", c.runtime);
    NameSessionBus();
    EXPECT_EQ(Address(), c.named);
  }
}

}  // namespace
