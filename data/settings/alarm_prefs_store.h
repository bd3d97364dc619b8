// Reading and writing the alarm preferences in a preference store ("alarm.ini": the registry,
// or an ini file), and the mail-size limit kept in the same store.
#pragma once

#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_fields.h"

// A new unlocked movable block holding the record read from the store chosen by `type`
// (1 registry, 2 the ini file at the full path `fileName`, other values the registry), from the
// Windows-directory ini when the registry read fails, or the built-in defaults. 0 with the file
// error set on failure (2 for a null name).
extern "C" HGLOBAL ReadAlermPrefs(const char* fileName, int type);
// Writes a record (0: the library's own) to the store chosen by `type`. Every value is tried;
// TRUE when all were written. The desk-mail password goes to its protected store for the
// user's own store (not type 2), and never into the preference store.
extern "C" BOOL WriteAlermPrefs(const char* fileName, HGLOBAL record, int type);
// The largest desk mail in bytes; 0 or missing gives 3,072,000, which is then stored.
extern "C" int ReadMaxMailSize(const char* fileName, int type);

// Reads the record from one store: 0 (record untouched) when the store does not exist or a
// list could not be allocated. A malformed alarm, alarm kind or addressee is left out and the
// rest is kept. The password comes from its protected store, else from a plain value an
// earlier version left in the store.
int ReadAlermPrefsFrom(const PrefsLocation& store, AlermPrefs* prefs);
// Writes every value; `ownStore` says whether the password belongs in its protected store.
BOOL WriteAlermPrefsTo(const PrefsLocation& store, AlermPrefs* prefs, bool ownStore);
