// The key counters of a data file, shared by the programs that open it together (the main
// program and the alarm program on one machine share its working files): a named block per temp
// prefix that each of them keeps while the file is open, one counter for each of the counters
// of the data-file preferences. Each program still counts in its preferences; a key is issued
// from the higher of its counter and the block's and claimed by moving the block's counter on
// from the value it was issued from (compare and swap, so that no lock is waited for), so that
// no two programs issue one key; a save stores counters raised to the block's.
#pragma once

#include "platform/base/types.h"

struct DataPrefs;

// The block of the open data file, kept by this process from its first use to
// ForgetSharedKeyCounters. Null when no data file is open (no temp prefix), and null with
// `*failed` set (and the system's code as file error) when the block could not be had.
DWORD* SharedKeyBlock(bool* failed);

// Makes this process keep the block of the open data file from now on, as its first use would:
// the keys a program that has closed the file issued stay counted for those still on it. False
// when the block cannot be had.
bool HoldSharedKeyCounters();

// Raises the counters of `prefs` to the block's; false when the block could not be had.
bool RaiseToSharedKeyCounters(DataPrefs* prefs);

// Lets go of the block of a data file this program closes: it stays while another program
// keeps it, and is made afresh for the next file.
void ForgetSharedKeyCounters();
