// One run over the records of the open data file that clears or deletes what they keep for one
// PDA link: the slot's state (and, when asked, its management number) set to 0 in each record's
// synchronisation record, and for a deletion the record rewritten too. The run stands or falls
// whole: unless it is committed, every change it made is taken back.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/core/rec_key.h"
#include "util/record_change_set.h"

class CSyncProgressDlg;

// The record kinds of a run, processed in this order.
enum SyncKind : unsigned {
  kSyncSchedules = 1,  // schedules, then period schedules
  kSyncTodos = 2,
  kSyncAddresses = 4,
  kSyncMemos = 8,
};
inline constexpr unsigned kSyncAllKinds = kSyncSchedules | kSyncTodos | kSyncAddresses | kSyncMemos;

class SyncInfoRun {
 public:
  enum class Mode { kClear, kDelete };

  // `clearNumbers` also clears the management numbers (a deletion always does); the progress
  // window shows each kind and record; `caption` is the caption of the run's own messages.
  SyncInfoRun(Mode mode, int pdaType, bool clearNumbers, CSyncProgressDlg* progress, const char* caption);

  // Processes the kinds with server forwarding off; false at the first record that could not
  // be read or written, the later ones left alone.
  bool Run(unsigned kinds);
  // One record of the type as stored (without its repeat master); false when its
  // synchronisation record or, for a deletion, the record itself could not be written.
  bool ProcessRecord(int16_t type, std::vector<char>& record) { return Process(type, record); }
  // Keeps what the run changed.
  void Commit() { changes_.Commit(); }
  // Takes back what the run changed; true when all of it was put back.
  bool Undo() { return changes_.Undo(); }

 private:
  bool RunType(int16_t type, const char* text);
  bool RunMemos(const char* text);
  bool WalkMemoChain(RecKey key, int count, int* done);
  // One record of the type as stored, with its repeat master for the kinds that have one.
  bool ProcessWithMaster(int16_t type, std::vector<char>& record);
  bool Process(int16_t type, std::vector<char>& record);
  void Step(int done, int count);

  Mode mode_;
  int pdaType_;
  bool clearNumbers_;
  CSyncProgressDlg* progress_;
  std::string caption_;
  RecordChangeSet changes_;
  // Repeat masters done: many entries of one repeat share their master.
  std::set<std::pair<DWORD, DWORD>> masters_;
  std::set<std::pair<DWORD, DWORD>> memosSeen_;
};

// The data file's keys of every record of the type that has a key of its own, in record order.
std::vector<RecKey> KeysOfType(int16_t type);
