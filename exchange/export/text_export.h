// The CSV or text export of one kind's records in scope into a file. The whole text is built
// first and then replaces the target in one step (ReplaceFileAtomically): a failed write, a
// full disk or a crash leaves the file that was there before, never a cut one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/export/export_layout.h"
#include "exchange/tables/field_tables.h"
#include "platform/base/types.h"

struct TextExportRequest {
  int kind = kExchangeSchedule;
  // The record cursor's request kind (kCursorAllRecords … kCursorDateRange).
  int scope = 0;
  // For kCursorDateRange: the two time values of the range.
  int32_t range[2] = {0, 0};
  ExportOptions options;
  std::vector<ExportColumn> layout;
  // The target, code page 932.
  std::string path;
};

struct TextExportOutcome {
  // 0, or the system's error code of the failed write (the target then is as it was).
  DWORD error = 0;
  int lines = 0;
  bool cancelled = false;
};

// Writes the records; `cancelled`, asked after every record, stops the run, and what was
// built by then is written. Memos are written for the whole tree only (the other scopes are
// the memo pad's keys); an unknown kind gives ERROR_NOT_SUPPORTED.
TextExportOutcome ExportTextFile(const ExchangeFieldTableSet& tables, const struct DataPrefs* prefs,
                                 const TextExportRequest& request, const std::function<bool()>& cancelled);
