// Test-only fault injection for the file functions. Every file function asks the hook before it
// acts; the hook can make the call fail with a chosen Win32 error, or make a read or write move
// fewer bytes (a short read, or a full disk that takes part of a write and then fails).
// With no hook and no rules installed the check costs one atomic load.
#pragma once

#include <functional>
#include <string>

#include "platform/base/types.h"

enum class FileOperation {
  Any,   // only in rules and counts: matches every operation
  Open,  // CreateFileA, also the file GetTempFileNameA creates
  Read,
  Write,
  Seek,
  SetEnd,
  Flush,
  GetSize,
  Lock,
  Unlock,
  FileTime,
  Copy,
  Move,
  Delete,
  GetAttributes,
  SetAttributes,
  Find,
  CreateDirectory,
  RemoveDirectory,
  DiskSpace,
};

// One call as the hook sees it. `path` is the native path the call works on (for a handle, the
// path it was opened with); `target` the second path of a copy or move, else empty; `bytes` the
// count a read or write asks for, else 0.
struct FileCall {
  FileOperation operation;
  const std::string& path;
  const std::string& target;
  DWORD bytes;
};

// What the hook decides; the default lets the call run as usual. For a read or write, at most
// `bytes` bytes are really moved, and then `error` (if not 0) fails the call after that part.
// For any other call a non-zero `error` fails it before it acts.
struct FileFault {
  DWORD error = 0;
  DWORD bytes = 0xFFFFFFFFu;
};

using FileFaultHook = std::function<FileFault(const FileCall&)>;

// Installs a hook of the test's own (empty to remove it). It runs besides the rules below,
// possibly on any thread, and must not call the file functions itself.
void SetFileFaultHook(FileFaultHook hook);

// A rule: the `nth` call (counted from 1 since the rule was added) of `operation` on a path that
// contains `pathPart` (either path of a copy or move; empty matches every path) is faulted with
// `error`; a faulted read or write moves at most `transferLimit` bytes first (none unless set).
// With `repeat` every later matching call is faulted too.
struct FileFaultRule {
  FileOperation operation = FileOperation::Any;
  std::string pathPart;
  int nth = 1;
  bool repeat = false;
  DWORD error = 0;
  DWORD transferLimit = 0;
};
void AddFileFault(const FileFaultRule& rule);

// Convenience forms of the rules.
// The n-th call of `operation` on a path containing `pathPart` fails with `error`.
void FailNthFileCall(FileOperation operation, const std::string& pathPart, int n, DWORD error);
// The n-th read of such a path returns at most `bytes` bytes and succeeds.
void ShortenNthRead(const std::string& pathPart, int n, DWORD bytes);
// Writes to such paths succeed until `bytesLeft` bytes are used up; the write that crosses the
// limit moves what still fits and fails with ERROR_DISK_FULL, and so does every later one.
void FillDiskAfter(const std::string& pathPart, ULONGLONG bytesLeft);

// Calls of `operation` on paths containing `pathPart` seen since the last reset, whether
// faulted or not; counting starts with the first call after StartCountingFileCalls.
void StartCountingFileCalls();
int CountFileCalls(FileOperation operation, const std::string& pathPart = {});

// Power loss, as a machine that loses power mid-work leaves its files. Once armed, the layer
// keeps for every file what each change since the file's last sync replaced (a sync is
// FlushFileBuffers, a write-through write, or the sync of an atomic replacement). The power
// fails at the `nth` write to a path containing `pathPart` (empty: any path): from that call
// on, every call that could change a file (writes, size changes, syncs, opens, copies, moves,
// deletes, attributes, folders) fails with ERROR_NOT_READY and changes nothing, as nothing
// reaches a disk without power. The files keep what `loss` says. Names (a create, a move, a
// delete that happened before the cut) count as durable at once; only contents wait for a sync.
enum class PowerLoss {
  // Every change not synced is lost: each file holds what its last sync left.
  DropUnsynced,
  // The changes before the cut reached the files in the order they were made; the write at
  // the cut did not (every write from the n-th on is lost).
  KeepInOrder,
  // As KeepInOrder, but the write at the cut is torn: only its first half reached the file.
  TearInOrder,
};
void CutPowerAtNthWrite(const std::string& pathPart, int nth, PowerLoss loss);
// Whether the power has failed since CutPowerAtNthWrite.
bool PowerIsCut();

// Removes the hook, every rule, the counts and a power cut (the files stay as they are).
void ResetFileFaults();

// Asked by the file functions before they act. `bytes` is the transfer a read or write asks
// for; the result's `bytes` never exceeds it.
FileFault CheckFileFault(FileOperation operation, const std::string& path, DWORD bytes = 0,
                         const std::string& target = {});

// Told by the file functions, for a power cut: `length` bytes of the open file `fd` from
// `offset` are about to change (a write, or the part a truncation drops or an extension
// adds), and the file's contents have been synced.
void NoteUnsyncedChange(int fd, ULONGLONG offset, ULONGLONG length);
void NoteSynced(int fd);
