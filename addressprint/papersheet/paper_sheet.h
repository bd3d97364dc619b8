// CPrintPaper: the paper settings sheet "印刷用紙の設定". The paper page, the form page of the
// chosen category, the print-position page and the automatic-layout page. The sheet holds the
// choices of all pages, hands them out as a page is shown, takes them back as it is left, and
// stores them when it ends with OK: the selection and layout switches in the data file's
// preferences (the address data marked changed), the shifts in the paper's record.
#pragma once

#include "addressprint/columns/list_form_page.h"
#include "addressprint/papersheet/book_form_page.h"
#include "addressprint/papersheet/item_form_page.h"
#include "addressprint/papersheet/label_form_page.h"
#include "addressprint/papersheet/layout_page.h"
#include "addressprint/papersheet/paper_page.h"
#include "addressprint/papersheet/position_page.h"

class CPrintPaper : public CPropertySheet {
 public:
  explicit CPrintPaper(CWnd* parent);
  ~CPrintPaper() override;

  const PaperSheetValues& Values() const { return values_; }
  // The form page now in the sheet.
  CFormPage* FormPage() const { return FormPageOf(formPageType_); }
  CPrintPaperPage& PaperPage() { return paperPage_; }
  CPrintForm1& ItemFormPage() { return itemPage_; }
  CPrintForm2& LabelFormPage() { return labelPage_; }
  CPrintForm3& ListFormPage() { return listPage_; }
  CPrintForm4& BookFormPage() { return bookPage_; }
  CPrintPosPage& PositionPage() { return positionPage_; }
  CAutoLayoutPage& LayoutPage() { return layoutPage_; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CFormPage* FormPageOf(int type) const;
  void LoadSelection();
  void UseFormPageOf(int category);
  void Collect(int kind);
  // Stores everything; false, storing nothing, when the user keeps the image window's moves.
  bool Apply();
  void StoreOffsets(int category, int paper);
  void LoadOffsets(int category, int paper);
  bool Inside(int control, const MSG& msg) const;
  // A column is selected and no margin is being typed.
  bool ListPageTakesDelete();

  PaperSheetValues values_;
  int formPageType_ = kItemFormPageType;
  bool okClicked_ = false;
  bool helpPressed_ = false;
  HWND previousOwner_ = 0;
  CPrintPaperPage paperPage_;
  CPrintForm1 itemPage_;
  CPrintForm2 labelPage_;
  CPrintForm3 listPage_;
  CPrintForm4 bookPage_;
  CPrintPosPage positionPage_;
  CAutoLayoutPage layoutPage_;
};
