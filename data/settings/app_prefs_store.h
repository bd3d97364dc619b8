// Reading and writing the application preferences in a preference store: the registry, an ini
// file named by a full path (types 2 and 3), or the ini file of that name in the Windows
// directory.
#pragma once

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_fields.h"

// A new unlocked movable block holding the record read from the store chosen by `type`
// (1 registry, 2 and 3 the ini file at the full path `fileName`, other values the registry),
// from the Windows-directory ini of that name when the registry store does not exist, or the
// built-in defaults. 0 with the file error set on failure (2 for a null name).
extern "C" HGLOBAL ReadAppPrefs(const char* fileName, int type);
// Writes a record (0: the library's own) to the store chosen by `type`; with type 3 the file
// holds this record alone and replaces the old file only once completely written. TRUE when
// every value was written; a write that fails stops the writing.
extern "C" BOOL WriteAppPrefs(const char* fileName, HGLOBAL record, int type);

// Reads the record from one store; 0 (record untouched) when the store does not exist or a
// list could not be allocated. For a registry store, `windowsIni` is the Windows-directory
// ini of the same name, whose function buttons win when it has more. Function buttons read
// from an ini file are kept only when their file lies in the program folder or the user
// confirms them.
int ReadAppPrefsFrom(const PrefsLocation& store, AppPrefs* prefs, const char* windowsIni);
// Writes every value of the record; FALSE at the first failing write.
BOOL WriteAppPrefsTo(const PrefsLocation& store, AppPrefs* prefs);

// The default of the main window's layout offsets ("17,47,108,34" for the main program);
// "0,0,0,0" until a program sets its own.
void SetDefaultWindowOffsets(const char* text);

// Whether a function button's file may be started without asking: a bare file name or one in
// the program folder.
bool IsProgramFolderFile(const char* fileName);
