// Which modules the link-kind tabs can point into: the schedule module (schedules and to-dos)
// and the memo pad are there when the host's function list names their library and its file is
// in the program folder.
#pragma once

struct LinkModules {
  bool schedule = false;
  bool memo = false;
};

LinkModules FindLinkModules();
