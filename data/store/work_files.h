// Names of the working files: the engine files of each record type in the temporary folder,
// named from the open file's temp prefix, and names derived from data-file paths.
// Destinations hold at least MAX_PATH bytes. Paths may use "\" or "/" as separators.
#pragma once

#include "platform/base/types.h"

// Work-folder modes of GetWorkFolder.
inline constexpr int kWorkDataFile = 0;
inline constexpr int kWorkFolderWork = 99;

// Copies the base word of a record type ("scjl4" for 1, ...); false, leaving the destination as
// it was, for a type without one.
bool GetTypeBaseName(int type, char* dest);

// The engine base name of a type: mode 0 the open data file (remembered once built, reused
// when `useRemembered`), 99 the "work" variant, any other mode the open exchange file.
void GetWorkFolder(int type, char* dest, BOOL useRemembered, int mode);

// The four engine file names of a type from GetWorkFolder; the ".vix" name is empty for a type
// with fixed-length records. Any output may be null.
void GetEngineFileNames(int type, char* par, char* idx, char* rec, char* vix, BOOL useRemembered,
                        int mode);

// The same names for a given temp prefix in the temporary folder, for the working files of
// other processes. All outputs empty when the prefix is not a valid temp prefix.
void GetPrefixedEngineFileNames(int type, const char* prefix, char* par, char* idx, char* rec,
                                char* vix);

// The path with the type's base word in front of its file-name part.
void MakeTypeFilePath(const char* path, int type, char* dest);

// The part after the last separator (never a trail byte), or the whole path.
void GetFileNamePart(const char* path, char* dest);

// The path with its extension replaced by ".bk4".
void GetBackupFileName(const char* path, char* dest);

// The path with its extension (after the last dot of the file-name part) replaced; an empty
// extension removes it.
void ReplaceFileExt(const char* path, const char* extension, char* dest);

// Sets every byte after the text's NUL, up to `length`, to 0; returns `length`.
int ClearStringTail(char* text, int length);

// The error of working files whose names would not fit in a path.
inline constexpr int32_t kErrorWorkingNameTooLong = -606;
// Whether the longest working-file name (temporary folder, prefix, base word, extension) fits
// in a path; no open or new file goes on when it would not.
bool WorkingNamesFit();

// Whether a text is a temp prefix as the open-file table issues them: "d" and three digits.
bool IsValidTempPrefix(const char* prefix);
