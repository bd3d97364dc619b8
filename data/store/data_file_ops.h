// The data-file calls of the library: create, open, close, save, delete, rename and copy data
// files as a whole or one record type at a time, and the values that steer them (owner window,
// data-file extension, names of the open file). Every call clears the file error first;
// create, open, close and save also put back a deferred message mode.
#pragma once

#include "data/settings/data_prefs.h"
#include "platform/base/types.h"

// The record-type argument of a create that starts a new unnamed data file.
inline constexpr SHORT kNewUnnamedFile = -1;
// File kind of an open that keeps every record type open at once.
inline constexpr SHORT kKeepTypesOpenKind = 3;

// The path as create, open, save and delete work on it: extension dropped, the current
// data-file extension put on, expanded to a full path where it exists, and the extension
// dropped again (at most 259 characters). Empty for a null or empty path.
void NormaliseDataFilePath(const char* path, char* dest);

// A new file: type -1 (or no path) an unnamed data file, 99 every type as a named engine-file
// set under the path, or one type's engine files under the path; fresh default data-file
// preferences either way. A failure takes the path out of the open-file table.
VRN_API BOOL CreateDBFile(SHORT type, const char* path, HWND progress, int start, int end);
// Opens the whole file (type 99, or -1 without a path) of kind 1, 2 or 3 (kind 3 keeps every
// type open until the close), or one type. 1 opened; 0 failed; -1 an older format that was
// not converted (file error -2). A failure takes the path out of the open-file table.
VRN_API int OpenDBFile(SHORT type, const char* path, SHORT kind, HWND progress, int start, int end);
// Closes every type (99) or one type. FALSE, with nothing closed, while the server
// communication flag is held.
VRN_API BOOL CloseDBFile(SHORT type, SHORT kind, HWND progress, int start, int end);
// Saves the whole file to `path` (required) or one type to its named engine-file set. FALSE,
// with nothing saved, while the server communication flag is held.
VRN_API BOOL SaveDBFile(SHORT type, const char* path, HWND progress, int start, int end);
// Erases the engine files of a path; the four files are removed even when the engine cannot
// erase them (its code stays as the file error). TRUE when the engine erased them; FALSE with
// -606 for no path.
VRN_API BOOL DeleteDBFile(const char* path);
// Renames the ".idx", ".par" and ".rec" files of an engine base name, stopping at the first
// failure (file error -1, what was moved stays moved), then ".vix" if there is one.
VRN_API BOOL RenameDBFile(const char* oldName, const char* newName);
// Copies the ".idx", ".par" and ".rec" files of an engine base name over the target's, then
// ".vix" if there is one. FALSE at the first failed copy (its system error) or a missing name.
VRN_API BOOL CopyDBFile(const char* source, const char* target);
// Copies the current data-file path without extension (260 bytes).
VRN_API void GetDBFileName(char* buffer);
// The working base path of a type's engine files: the data file's (kind 0), the "work"
// set's (kind 99) or the exchange file's (other kinds).
VRN_API void GetDBTempName(SHORT type, char* buffer, SHORT kind);
// Names the program's main window, owner of the library's message boxes; the previous one.
VRN_API HWND SetWindowHandle(HWND window);
// Sets the data-file extension (a point put in front when missing). FALSE, keeping the old
// one, for a text longer than 4 characters or of 4 that does not begin with a point.
VRN_API BOOL SetFileExtension(const char* extension);
// Puts ".VR4" back; TRUE.
VRN_API BOOL ResetFileExtension();

// Gives every memo of the open data file without an update time one, by rewriting it: the
// memos of a file from the previous format carry none. They are all found before the first
// rewrite, so that no rewrite runs inside the find.
void FillMemoUpdateTimes();

// Hands a data-file preference record to `target`: the target's lists are freed, the record
// copied, and the source's list handles cleared so that the lists belong to the target only.
void MoveDataPrefs(DataPrefs* target, DataPrefs* source);
