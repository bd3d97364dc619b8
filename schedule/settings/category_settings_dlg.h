// "分類の設定" / "分類・担当者の設定": the categories of schedules, period schedules and to-dos
// and the persons in charge of to-dos, each on a tab, edited in the pages and written to the
// data-file preferences and the category records when the user presses OK.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/settings/category_page.h"
#include "schedule/settings/person_page.h"
#include "util/dialogs/base_dialog.h"

class CCategorySettingsDlg : public CBaseDialog {
 public:
  // `caption` null keeps the template's.
  CCategorySettingsDlg(const char* caption, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnTabChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  CWnd* Page(int tab);
  void ShowTab(int tab);

  CWnd* m_shown = nullptr;
  CPersonPage m_personPage;
  const char* m_caption;
  CCategoryPage m_schedulePage{1};
  CCategoryPage m_periodPage{2};
  CCategoryPage m_toDoPage{3};
  CTabCtrl m_tabs;
};
