// Which of the host's other modules lie beside the program: the link-type strip offers the
// schedule and to-do buttons only with the schedule module, the address book's only with the
// address module.
#pragma once

struct InstalledModules {
  bool schedule = false;
  bool address = false;
};

// From the host's function definitions: a schedule-module (type 1) or address-module (type 3)
// definition whose library is in the program's folder.
InstalledModules FindInstalledModules();
