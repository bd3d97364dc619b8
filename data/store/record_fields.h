// Fields of records that the write, rewrite and delete calls read and change: the division,
// the source key, the fields that stay local, the local-change mark and the server a record
// belongs to.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Offset of the 8-byte source key (the record this one was made from): 14 for types 1 to 3,
// 16 for type 4, -1 for other types.
int SourceKeyOffset(int type);
// The record's source key; {0, 0} for a type without one.
RecKey GetSourceKey(int type, const void* record);
void SetSourceKey(int type, void* record, const RecKey& key);

// Stores the division key of a record of a type with a division field (types 1 to 5, 11, 21,
// 71, 72); other types are left alone.
void SetRecordDivision(int type, void* record, int division);
// The division key of such a record; 0 for other types.
int GetDivisionOf(int type, const void* record);
// Replaces a record's division between the local key of a server division (direction 0) and
// its key on the current server (direction 1).
void TranslateRecordDivision(int type, void* record, int direction);

// Copies the fields that stay as they are locally from the stored version (`storedSize`
// bytes) into `record`.
void CarryLocalFields(int type, void* record, const void* stored, SIZE_T storedSize);
// Whether `size` bytes can hold a record of the type: at least its fixed or least length (the
// key alone for a type without an entry in the type table).
bool IsWholeRecord(int type, SIZE_T size);

// The local-change mark in the origin byte of types 1 to 4, 11 and 21: set stores 0x70; clear
// stores 0 only when the byte holds 0x70. Whether the byte holds the mark.
void SetLocalChangeMark(int type, void* record);
void ClearLocalChangeMark(int type, void* record);
bool HasLocalChangeMark(int type, const void* record);

// The server number a record belongs to: the one in its key; for a key without one, when the
// program is not logged in or for a division record, the server of the stored record's division
// (a division record: its own server field).
int GetRecordServer(int type, const RecKey* key);
