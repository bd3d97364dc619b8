// The keys a record holds of other records, moved with the record from one server number to
// another, and the per-type places of the update user and the division.
#pragma once

#include "platform/base/types.h"

// Moves a record and every key it holds from server number `oldServer` to `newServer`.
// Without `force` nothing changes (result 0) unless the record's own key and every checked
// key carry `oldServer`, and moving server data to local data is refused. 1 when moved.
BOOL ChangeRecordServerKeys(int type, void* record, DWORD oldServer, DWORD newServer, BOOL force);
// On the first non-zero key word at `key` (or the next one when the first is 0): replaces the
// server number when the serial is not 0.
void ChangeKeyServer(void* key, DWORD server);
// Offset of the update-user field of a record type; -1 for a type without one.
int RecordUpdateUserOffset(int type);
// Writes the current user id into the record's update-user field.
void SetRecordUpdateUser(int type, void* record);
// The division key of a record; 0 for a type without one.
int GetRecordDivision(int type, const void* record);
