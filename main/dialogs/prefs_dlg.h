// CPrefsDlg: the preferences sheet "環境設定", a tab control over its pages, which work on the
// live application preferences and store into them only when OK succeeds.
#pragma once

#include "main/dialogs/directory_page.h"
#include "main/dialogs/era_page.h"
#include "main/dialogs/option_page.h"
#include "main/dialogs/save_page.h"
#include "main/dialogs/trash_page.h"
#include "util/dialogs/help_dialog.h"

class CPrefsDlg : public CHelpDialog {
 public:
  explicit CPrefsDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CSavePage m_savePage;
  CDirectoryPage m_directoryPage;
  CEraPage m_eraPage;
  CTrashPage m_trashPage;
  COptionPage m_optionPage;

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnTabChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPage(int index);
  CPrefsPage* Page(int index);
  int CurrentTab() const;

  AppPrefs* m_prefs;
};
