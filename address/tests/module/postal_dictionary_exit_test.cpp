// A program that loads the postal dictionary and does not give it back ends cleanly: the
// module's end gives the load back after the program's other static objects are gone.
#include <gtest/gtest.h>

#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"

namespace {

TEST(PostalDictionaryExitTest, AProgramThatKeepsTheDictionaryEndsCleanly) {
  ScratchFolder scratch;
  ScopedVariables variables;
  variables.Set("VRN_CONFIG_DIR", scratch.Path("config").c_str());
  ChildProcess child("address_dictionary_helper", {"keep_dictionary"});
  ASSERT_TRUE(child.started());
  // 3: the dictionary did not load; a sanitizer's report at the end gives 1 or a signal.
  EXPECT_EQ(child.Wait(60000), 0);
}

}  // namespace
