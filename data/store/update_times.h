// The update information of each record type in the data-file preferences: the time of the
// last local change, the user who made it, and the time of the last state taken from the
// server. Types 1 to 13, 21, 31, 51, 61, 71 and the table types have slots 0 to 19 of the three
// arrays; types 14, 22, 72 and 41 have slots of their own in spare room of the record (the
// three arrays are full), so that no type ever writes into a neighbouring array.
#pragma once

#include "platform/base/types.h"

// Byte offsets inside the data-file preferences of the slots of a type; false for a type
// without update information.
struct UpdateSlots {
  int localTime;
  int localUser;
  int serverTime;
};
bool FindUpdateSlots(int type, UpdateSlots* slots);

// Takes the current time; with `fileFlag` non-zero first passes it to SetFileUpdateTime for the
// type; then stores it in the record's update-time field. 1 when a field was written, 0 for a
// null record or a type without the field.
int SetRecordUpdateTime(int type, void* record, int fileFlag);

// 0 without data-file preferences or slot.
VRN_API int32_t GetFileUpdateTime(int type);
// Stores a time later than the stored one (signed, as stored) with the current user id.
VRN_API void SetFileUpdateTime(int type, int32_t time);
VRN_API int32_t GetSrvrUpdateTime(int type);
// Stores a time later than the stored one (signed, as stored).
VRN_API void SetSrvrUpdateTime(int type, int32_t time);
VRN_API int32_t GetFileUpdateUser(int type);
// Stores the user id and returns the previous one; 0 and nothing stored without a slot.
VRN_API int32_t SetFileUpdateUser(int type, int32_t user);

// The index of a name in the to-do person list (case ignored), appending it when missing;
// -1 for an empty name, without data-file preferences, or when the list cannot grow.
VRN_API int AddToDoPersonName(const char* name);

// The folder in which the modules offer to save: the preferences' save folder when it holds
// anything, else the documents folder. Returns the folder's length or GetFolderPath's result.
VRN_API int GetSaveFolder(char* folder);
// The path of a special folder: 1, or 0 with the destination unchanged.
VRN_API int GetFolderPath(int folderId, char* path);
