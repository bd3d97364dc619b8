#include "data/store/temp_prefix.h"

#include <cstring>

#include "data/core/library_state.h"
#include "data/server/data_file_lock.h"
#include "data/server/shared_key_counters.h"
#include "data/server/shared_server_list.h"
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
  if (kind != kExchangeFileKind) {
    HoldDataFileCounts();
    // What the other programs on the file count stays while this one has it open, though they
    // close it first (a block that cannot be had now refuses its first use).
    HoldSharedKeyCounters();
    HoldSharedServerList();
  }
  return 1;
}
