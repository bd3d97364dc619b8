// The new name a save of the data file is writing under, noted in the runtime folder by its
// temp prefix for as long as the save runs: a program killed meanwhile leaves its new
// container and the open marks of the new name beside that name, where the repair, which
// knows only the name the open-file table holds, finds them by the note.
#pragma once

// Notes that the save of the data file with `prefix` writes under `path` (without extension).
// False when it cannot be noted.
bool NoteNewSaveName(const char* prefix, const char* path);
// The new name noted for `prefix` into `path` (at least MAX_PATH bytes); false when there is
// none, or what is there is not a whole name.
bool ReadNewSaveName(const char* prefix, char* path);
// Removes the note of `prefix`, also one whose writing was cut short.
void ForgetNewSaveName(const char* prefix);
