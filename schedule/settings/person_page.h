// The person page of the category settings: the names of the persons in charge of to-dos,
// added at the top, changed, deleted and ordered in the page's list and written to the person
// table on OK.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/tab_pages.h"
#include "schedule/view/category_list_box.h"
#include "util/controls/ime_controls.h"

class CPersonPage : public CTabPage {
 public:
  CPersonPage();

  BOOL Create(CWnd* parent);
  const DWORD* Topics() const { return HelpPairs(); }
  // The person table becomes the page's lines.
  void WriteTable();

 protected:
  BOOL OnInitDialog() override;
  const DWORD* HelpPairs() const override;
  void OnSelect();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnUp();
  void OnDown();
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateControls();
  void Move(int by);
  void Refuse(const char* text);

  CCategoryListBox m_list;
  CImeEdit m_name;
};
