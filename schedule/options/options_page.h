// What every page of the display options dialog is: a child dialog placed over the tab
// control's page area that loads its settings from the data-file preferences when the dialog
// opens and saves them when the dialog's OK has checked every page.
#pragma once

#include "data/settings/data_prefs.h"
#include "platform/afx/afx.h"
#include "util/dialogs/base_dialog.h"

class CScheduleOptionsDlg;

class COptionsPage : public CBaseDialog {
 public:
  COptionsPage(UINT templateId, CScheduleOptionsDlg* owner) : m_templateId(templateId), m_owner(owner) {}

  // Makes the page, hidden, centred on `area` of `parent`.
  BOOL Make(CWnd* parent, const RECT& area);
  virtual void Load(const DataPrefs& prefs) = 0;
  virtual void Save(DataPrefs& prefs) = 0;
  // The page's help table, for the dialog's help while its tab is shown.
  const DWORD* Topics() const { return HelpPairs(); }

 protected:
  // Whether the dialog edits the to-do screen's settings only.
  bool ToDoMode() const;
  bool Ticked(UINT id) const { return IsDlgButtonChecked(int(id)) == BST_CHECKED; }
  void Tick(UINT id, bool ticked) { CheckDlgButton(int(id), ticked ? BST_CHECKED : BST_UNCHECKED); }
  void Enable(UINT id, bool enabled);
  // Enter and Escape in a page are the dialog's.
  void OnOK() override;
  void OnCancel() override;

 private:
  UINT m_templateId;
  CScheduleOptionsDlg* m_owner;
};
