// Small helpers over record keys and texts that the record calls and the memo functions share.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// 1 when the key is given and the serial of its second word is 0 (never issued), else 0.
int IsNewRecKey(const RecKey* key);
// 1 when both keys are given and both of their words are equal, else 0.
int IsSameRecKey(const RecKey* a, const RecKey* b);
// Sets both words to 0 and returns 1; 0 for a null key.
int ClearRecKey(RecKey* key);
// Compares ignoring case: the whole texts when `count` is -1 (the library's name comparison),
// else at most `count` bytes. Below, equal to or above 0.
int CompareTextNoCase(const char* a, const char* b, int count);
