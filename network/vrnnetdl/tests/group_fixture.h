// A new data file whose division list holds the groups a test gives, and the list read back.
#pragma once

#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

struct Group {
  DWORD key;
  const char* name;
  const char* connection = nullptr;  // null: none set
  const char* update = nullptr;
  bool released = false;
  uint16_t mark = 0;
  bool shown = false;
  DWORD server = 0;
};

DivisionInf Entry(const Group& g);

class GroupFileTest : public NewDataFileTest {
 protected:
  static DataPrefs* Prefs();
  static void SetGroups(const std::vector<DivisionInf>& entries, int32_t lastKey = 9);
  static void SetServers(const std::vector<std::pair<DWORD, std::string>>& servers);
  // Adds the groups with their records through the registration's commit (keys after the last).
  static void RegisterGroups(const std::vector<DivisionInf>& groups);
  // The division list as the preferences hold it.
  static std::vector<DivisionInf> StoredGroups();

  ScriptedResponder responder_;
};
