// The form of the current print selection, read into or written from one of the library's
// form contexts: slot 1 is the active form (what the editors change), slot 2 the second form,
// which keeps the file's own items while the active one is edited.
#pragma once

inline constexpr int kActiveFormSlot = 1;
inline constexpr int kKeptFormSlot = 2;

// Reads the selection's form into the slot. False, after telling the user, when the selection
// names no form of the current paper's index or its file cannot be read. Only item forms
// (categories 1 to 4) are handled; others give false without a message.
bool LoadCurrentForm(int slot);
// Writes the slot into the file of the form it was read from, whatever the selection names
// now, so that edits never land in another form's file. False, after telling the user, when
// that form is gone from its paper's index or its file cannot be written; false without a
// message for a slot that holds no item form.
bool SaveFormInSlot(int slot);

// Whether the active form holds moves or fonts its file does not: it is the selection's form
// and an item differs from the file's (or the file cannot be read back).
bool ActiveFormHasUnsavedEdits();
