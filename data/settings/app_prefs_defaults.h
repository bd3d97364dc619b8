// The built-in contents of the application preferences, shared by the defaults and the reader
// (a missing list entry reads as the built-in entry at its place).
#pragma once

#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"

// Fills the record with the built-in defaults, the product name and the registry path given.
// 0, or a Win32 error code when the catalogue cannot be built (no lists are then held).
DWORD FillAppPrefsDefaults(AppPrefs* prefs, const char* productName, const char* registryPath);
// Frees a catalogue block with its paper and form blocks; clears handle and count.
int FreeAdrsPaperCatalogue(HGLOBAL* categories, uint16_t* count);

std::vector<FunctionDefRecord> BuiltInFunctionList();
std::vector<EraEntry> BuiltInEraList();
std::vector<HolidayRuleEntry> BuiltInHolidayList();
std::vector<PrintPaperEntry> BuiltInPaperList();
// Sound, voice and animation folders below the library's own folder.
void SetBuiltInFolders(AppPrefs* prefs);
void SetBuiltInAnimationSets(AnimationSet sets[4]);
// "ﾉｰﾏﾙ1", "ﾉｰﾏﾙ2", "ﾎﾋﾞｰ1", "ﾎﾋﾞｰ2".
const char* AnimationSetName(int set);
const char* BuiltInVoiceFile(int slot);
// The highest form id of a paper: a postcard paper (id 12 or less) keeps forms 4 and 8 free.
uint16_t AdjustHighestFormId(const char* categoryName, int paperId, uint16_t highest);
