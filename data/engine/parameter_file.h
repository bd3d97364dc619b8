// The parameter file of a logical file: record length, variable-length flag and key
// definitions. One is open at a time, only inside the logical layer's operations. Functions
// return 0 or the code of the failure (-3xx, or -216 at creation).
#pragma once

#include <vector>

#include "data/engine/logical_file_format.h"

// Creates a parameter file with no keys and leaves it closed.
SHORT ParCreate(const char* name, WORD recordLength, WORD variableLength);
// Opens a parameter file and reads its head.
SHORT ParOpen(const char* name, WORD mode);
void ParClose();
WORD ParRecordLength();
WORD ParVariableLength();
// Reads every key slot of the open file (each checked as a definition must be).
SHORT ParReadSlots(std::vector<KeyDefinition>& slots);
// Adds `key` to the open file in its first free slot or a new one at the end; `slots` is
// the file's table, updated; `number` receives the slot number.
SHORT ParAddSlot(KeyDefinition& key, std::vector<KeyDefinition>& slots, int* number);
// Rewrites one slot of the open file.
SHORT ParWriteSlot(int number, const KeyDefinition& key);
// Checks a key definition against a file's record length.
SHORT CheckKeyDefinition(const KeyDefinition& key, WORD recordLength, WORD variableLength);
