#include "data/store/temp_prefix.h"

#include <cstring>

#include "data/core/library_state.h"
#include "data/server/data_file_lock.h"
#include "data/store/loading_guard.h"
#include "data/store/open_file_table.h"
#include "data/store/work_files.h"

int EnsureTempPrefix(int kind) {
  LibraryState& state = Library();
  char* prefix = kind == kExchangeFileKind ? state.extension2 : state.extension1;
  if (IsValidTempPrefix(prefix)) return 1;
  char issued[16] = {};
  if (GetTempPrefix(issued) != 0 || !IsValidTempPrefix(issued)) return 0;
  std::strcpy(prefix, issued);
  // The new file's working files are ours from here on, before any record call takes a lock.
  if (kind != kExchangeFileKind) HoldDataFileCounts();
  return 1;
}
