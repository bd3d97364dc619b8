// CPrefsPage: a page of the preferences sheet, a child dialog that loads its fields from the
// application preferences when the sheet opens and stores them when the sheet's OK succeeds.
#pragma once

#include "data/settings/app_prefs.h"
#include "platform/afx/afx.h"

class CPrefsPage : public CDialog {
 public:
  CPrefsPage(UINT templateId, CWnd* sheet) : CDialog(templateId, sheet), m_templateId(templateId) {}

  // Makes the page as a hidden child of the sheet.
  BOOL CreatePage(CWnd* sheet) { return Create(m_templateId, sheet); }
  // Loads the page; a stored value that can no longer be shown is mended in place.
  virtual void Load(AppPrefs& prefs) = 0;
  virtual void Store(AppPrefs& prefs) = 0;

  // The sheet sees the keys first, so that its default button, Cancel and tab keys work while
  // a page has the focus.
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter and Escape belong to the sheet.
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  // Browses for a folder with the shell's folder browser and puts the chosen path into the
  // edit; Cancel leaves the edit as it is.
  void BrowseFolderInto(int edit);
  // The text of a control, cut to `size` bytes with its NUL.
  void ReadText(int control, char* out, size_t size);

 private:
  UINT m_templateId;
};
