// A page of the address entry dialog: a modeless child dialog whose Enter does nothing of its
// own and whose Escape cancels the dialog that holds it.
#pragma once

#include "platform/afx/afx.h"

class CEntryPage : public CDialog {
 public:
  explicit CEntryPage(UINT templateId) : CDialog(templateId) {}

 protected:
  void OnOK() override {}
  void OnCancel() override;
};

// The record form of the dialog now open: 1 Japanese, 2 foreign. The dialog sets it; its pages
// read it. One entry dialog is open at a time.
extern int16_t g_entryForm;

// The help file of the application the entry dialog and its dialogs call help with.
const char* EntryHelpFile();
