// CPrintForm4: the "ﾌｫｰﾑ設定" page for check lists and address-book refills. Their forms hold
// a title and four page margins; the page picks one of the paper's forms, edits them and
// saves it. No new forms, no deleting, no revert.
#pragma once

#include "addressprint/forms/form_records.h"
#include "addressprint/papersheet/form_page.h"
#include "addressprint/papersheet/kept_number.h"

inline constexpr int kBookTitleEdit = 1008;
inline constexpr int kBookTopEdit = 1046;
inline constexpr int kBookBottomEdit = 1045;
inline constexpr int kBookLeftEdit = 1049;
inline constexpr int kBookRightEdit = 1050;
inline constexpr int kBookSaveButton = kFormSaveButton;

// The form whose margins are fixed by the refill it prints on.
inline constexpr char kAddressBookFormName[] = "ｱﾄﾞﾚｽ帳";

// Whether two short forms differ in their margins or title.
bool BookFormChanged(const BookForm& edited, const BookForm& original);

class CPrintForm4 : public CFormPage {
 public:
  CPrintForm4();

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  const BookForm& WorkingForm() const { return working_; }

 protected:
  FormFileStatus LoadForm(const std::string& fileName) override;
  FormFileStatus SaveForm(const std::string& fileName) override;
  FormFileStatus CreateForm(const std::string& fileName) override;
  bool FormChanged() const override { return BookFormChanged(working_, saved_); }
  void KeepAsSaved() override { saved_ = working_; }
  void DropForms() override { working_ = saved_ = BookForm{}; }
  void TakeEdits() override;
  void ShowForm() override;
  bool OffersCustom() const override { return false; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyMarginRule();
  void OnTitleChanged();
  KeptNumber* MarginOf(int edit);

  BookForm working_{}, saved_{};
  KeptNumber margins_[4];  // top, bottom, left, right
  bool validating_ = false;
};
