#include "data/core/library_state.h"

namespace {
// Constant-initialised, so that it is ready before the load-time attach runs.
constinit LibraryState State;
}  // namespace

LibraryState& Library() { return State; }

const char* ModuleFolder() { return State.moduleFolder; }
