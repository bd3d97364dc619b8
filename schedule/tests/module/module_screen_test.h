// A screen of the schedule module on a new data file: the module built into the test program,
// started on a host window of the test's own, the entry dialogs it asks for recorded instead of
// run, and the period schedules and holiday rules a screen test sets up.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "schedule/day/entry_request.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "util/records/stored_entry.h"

class ModuleScreenTest : public NewDataFileTest {
 protected:
  void TearDown() override;

  // The module on a host window of that size, started; entry requests are recorded from now on.
  void StartModule(int width, int height);
  // A period schedule from one day to another, stored.
  static StoredEntry Period(RecordDate from, RecordDate to, const char* subject);
  static std::string PeriodSubject(HGLOBAL block);
  // The module's holiday rules become holidays on these days of one month.
  static void SetHolidays(int month, std::initializer_list<std::pair<int, const char*>> days,
                          bool substitute = false);

  // The entry dialogs the module asked for, in order.
  static inline std::vector<EntryRequest> requests;
  std::unique_ptr<HostedModule> module_;

 private:
  static void Record(const EntryRequest& request) { requests.push_back(request); }
};
