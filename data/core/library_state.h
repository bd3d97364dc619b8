// The library-wide state of one process: what InitDBFile sets up and TerminateDBFile ends.
#pragma once

#include "data/core/program_kind.h"
#include "platform/base/critical_section.h"
#include "platform/base/types.h"

// Start marks.
inline constexpr int32_t kNotStarted = 0;
inline constexpr int32_t kStarted = 1;
inline constexpr int32_t kStartRefused = -1;

// Operation marks: the top-level record call that is running.
inline constexpr int32_t kNoOperation = 0;
inline constexpr int32_t kReadOperation = 1;
inline constexpr int32_t kWriteOperation = 2;
inline constexpr int32_t kRewriteOperation = 3;
inline constexpr int32_t kDeleteOperation = 4;
inline constexpr int32_t kFindOperation = 5;

inline constexpr int32_t kNoDeferredMessageMode = -1;

struct LibraryState {
  HMODULE module = 0;
  char moduleFolder[MAX_PATH] = {};  // the library's folder, without a trailing separator
  char iniName[16] = {};
  char keyPath[256] = {};
  DWORD threadSlot = 0;

  ProgramKind programKind = 0;
  int32_t startMark = kNotStarted;
  HANDLE instanceMutex = 0;
  CRITICAL_SECTION libraryLock = {};
  bool libraryLockReady = false;
  HWND ownerWindow = 0;
  char dataFileExtension[8] = {};
  char dataFileName[MAX_PATH] = {};
  char exchangeFileName[MAX_PATH] = {};
  // The container headers of the open data file and exchange file (0 while none is read).
  HGLOBAL dataFileHeader = 0;
  HGLOBAL exchangeFileHeader = 0;
  char workingFolder[MAX_PATH] = {};
  char extension1[6] = {};
  char extension2[6] = {};
  int32_t operationMark = kNoOperation;
  int32_t deferredMessageMode = kNoDeferredMessageMode;
  int32_t serverSkipMode = 0;
  // 1 while written and rewritten records of local data keep the update time and user they
  // bring, as a change taken back puts a record back as it was.
  int32_t keepStamps = 0;
  int32_t backupMode = 0;
  int32_t fastSaveMode = 1;
  // Opening types on demand (off from an open that opens every type until its close); with the
  // keep mark set a type opens its engine files at once and a close keeps its working files.
  int32_t openOnDemand = 1;
  int32_t keepMark = 0;
  int32_t sharedOpenResult = 0;  // 1: the working files are shared with another process
  int16_t engineStarted = 0;  // set once per process, before the engine's first start
};

// The state of this process.
LibraryState& Library();
// The library's own folder, without a trailing separator.
const char* ModuleFolder();
