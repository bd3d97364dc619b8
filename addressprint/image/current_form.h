// The form of the current print selection, read into or written from one of the library's
// form contexts: slot 1 is the active form (what the editors change), slot 2 the second form,
// which keeps the file's own items while the active one is edited.
#pragma once

inline constexpr int kActiveFormSlot = 1;
inline constexpr int kKeptFormSlot = 2;

// False, after telling the user, when the selection names no form of the current paper's
// index or its file cannot be read or written. Only item forms (categories 1 to 4) are
// handled; others give false without a message.
bool LoadCurrentForm(int slot);
bool SaveCurrentForm(int slot);

// Whether the active form holds moves or fonts its file does not: it is the selection's form
// and an item differs from the file's (or the file cannot be read back).
bool ActiveFormHasUnsavedEdits();
