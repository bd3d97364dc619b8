// A page of a settings dialog: a modeless child dialog that edits a private copy of its table
// and writes it into the data preferences only when its dialog is confirmed. Its keys go to the
// dialog first, so that Enter confirms and Esc cancels the dialog and Tab walks all its controls.
#pragma once

#include "data/settings/data_prefs.h"
#include "platform/afx/afx.h"

class CSettingsPage : public CDialog {
 public:
  explicit CSettingsPage(const DialogTemplate* page) : CDialog(page) {}
  // Makes the page a child window of the dialog.
  BOOL Make(CWnd* dialog);
  virtual void SaveToPrefs(DataPrefs& prefs) = 0;
  void OnOK() override {}
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;
};

// A table of the data preferences: its count and block (the preferences are packed, so tables
// are passed by value).
struct PrefsTable {
  uint16_t count;
  HGLOBAL block;
};

// The table of `entryCount` entries from `entries` that replaces `old`: no entries free the
// block; otherwise a new block is filled before the old one is freed, so that a failed
// allocation gives back the old table whole.
PrefsTable ReplaceTable(PrefsTable old, const void* entries, size_t entryCount, size_t entrySize);
