// The help file chosen by the host program's name.
#include <gtest/gtest.h>

#include "picture/common/library_setup.h"

// The folder and its separator are kept, and a bare name gets a bare file. A name that merely
// resembles a known one, as pixlook does PIXLOOK4, falls to RAVEDER3.HLP like the other hosts.
TEST(HelpFile, TheHostProgramsNameChoosesItsHelpFileBesideIt) {
  struct Case {
    const char* host;
    const char* help;
  } cases[] = {
      {"C:\\Prog\\dodozed.exe", "C:\\Prog\\DODOZED.HLP"},
      {"/opt/Pix/PIXLOOK4.EXE", "/opt/Pix/PIXLOOK4.HLP"},
      {"/opt/Pix/PINTRA2.EXE", "/opt/Pix/PINTRA2.HLP"},
      {"/home/User/vrn/bin/vrnalrm", "/home/User/vrn/bin/RAVEDER3.HLP"},
      {"/home/User/vrn/bin/alrshow", "/home/User/vrn/bin/RAVEDER3.HLP"},
      {"pixlook", "RAVEDER3.HLP"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpFileForHost(c.host), c.help) << c.host;
}
