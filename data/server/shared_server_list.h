// The server numbers of a data file, shared by the programs that open it together (the main
// program and the alarm program share its working files, and so the server numbers their
// records carry): a named block per temp prefix, kept by each of them from the open to the
// close, that holds the highest server number any of them gave and every server entry they
// added meanwhile, under a named lock. A server new to a program takes the entry another
// added, and a new number goes past every program's, so that no two servers share a number;
// a save takes the others' entries into the list it stores.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

struct DataPrefs;

// The most entries the programs on one data file add together while it is open.
inline constexpr size_t kSharedServerCapacity = 512;

struct SharedServerEntry {
  DWORD number;
  DWORD recordKey[2];
  char name[64];  // need not end in a NUL
};

// The block of the open data file under its lock, from construction to destruction (the
// lock is re-entrant for the thread). Without an open data file there is no block: the caller
// then works on its own list alone. When the block or its lock cannot be had, failed() is set
// (with the system's code as file error), and no server may be numbered.
class SharedServerList {
 public:
  SharedServerList();
  ~SharedServerList();
  SharedServerList(const SharedServerList&) = delete;
  SharedServerList& operator=(const SharedServerList&) = delete;

  bool failed() const { return failed_; }
  bool present() const { return table_ != nullptr; }

  // The highest number given; 0 without a block.
  DWORD counter() const;
  // The entries held (at most kSharedServerCapacity whatever the block says).
  size_t count() const;
  const SharedServerEntry& at(size_t index) const;
  // The entry of a server by name; null when none (or no block).
  const SharedServerEntry* Find(const char* name) const;
  // Whether one more entry fits.
  bool HasRoom() const;
  // Adds an entry and moves the counter on to its number when that is higher; false when full
  // or without a block.
  bool Add(DWORD number, const DWORD recordKey[2], const char* name);

 // The block's layout, the same in every program.
  struct Table;

 private:
  Table* table_ = nullptr;
  HANDLE mutex_ = 0;
  bool failed_ = false;
};

// Makes this process keep the block of the open data file from now on, as its first use would:
// the numbers given by a program that has closed the file stay for those still on it. False
// when the block cannot be had.
bool HoldSharedServerList();

// Takes into `prefs` the entries that other programs added and its list lacks (by number), and
// raises its server-number counter to the block's. False (file error set) when the block
// cannot be had or the list cannot grow.
bool MergeSharedServers(DataPrefs* prefs);

// Lets go of the block of a data file this program closes.
void ForgetSharedServerList();
