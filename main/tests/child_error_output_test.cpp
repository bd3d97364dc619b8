// What a program under test writes to its standard error (a sanitizer's report at its exit, say)
// reaches the test's own output whole, also when the program fails, so a failure can be told.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

TEST(ChildErrorOutputTest, AFailingChildsWholeErrorOutputReachesTheTestsOutput) {
  ScratchFolder scratch;
  const std::string caught = scratch.Path("stderr.txt");
  int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  int saved = dup(2);
  ASSERT_GE(saved, 0);
  dup2(file, 2);
  close(file);
  int code = 0;
  {
    // Many lines, as a leak report with its stacks has, and the exit code such a report gives.
    ChildProcess child("/bin/sh", {"-c", "i=0; while [ $i -lt 500 ]; do echo \"#$i frame\" >&2; i=$((i+1)); done; "
                                         "echo 'SUMMARY: AddressSanitizer: 152 byte(s) leaked' >&2; exit 1"});
    ASSERT_TRUE(child.started());
    code = child.Wait(30000);
  }
  dup2(saved, 2);
  close(saved);
  EXPECT_EQ(code, 1);
  std::ifstream in(caught);
  std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("#0 frame\n"), std::string::npos);
  EXPECT_NE(text.find("#499 frame\n"), std::string::npos);
  EXPECT_NE(text.find("SUMMARY: AddressSanitizer: 152 byte(s) leaked\n"), std::string::npos) << text.size();
}

}  // namespace
