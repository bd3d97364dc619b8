// CFormPage: what the "ﾌｫｰﾑ設定" pages of the paper settings sheet share, whatever the form
// format: the combo of the paper's forms (then "ｶｽﾀﾑ..."), choosing another form, making a
// new one, saving, deleting, reverting, and leaving the page with changes. A page of a format
// keeps its working form (what the controls edit) and its saved form (as last loaded or
// written) and gives the hooks below; the base does the rest.
//
// The saved file is never touched until the user says so: a changed form is asked about
// before it is left, and a failed save keeps both the old file and the edits.
#pragma once

#include <string>

#include "addressprint/forms/form_store.h"
#include "addressprint/papersheet/papersheet_messages.h"
#include "platform/afx/afx.h"

// Controls every form page has.
inline constexpr int kFormNameCombo = 4869;
inline constexpr int kFormSaveButton = 1031;
inline constexpr int kFormDeleteButton = 1032;

inline constexpr char kCustomFormEntry[] = "ｶｽﾀﾑ...";
inline constexpr char kSaveQuestion[] = "保存しますか?";
inline constexpr char kSaveCaption[] = "ﾌｫｰﾑの保存";

class CFormPage : public CPropertyPage {
 public:
  // `pageType`: kItemFormPageType...; `revertButton`: the page's revert control, 0 for none.
  CFormPage(const DialogTemplate* dialog, int pageType, int revertButton);

  int PageType() const { return pageType_; }
  // The form now worked on (0-based), as the sheet last gave it or the page chose.
  int CategoryIndex() const { return category_; }
  int PaperIndex() const { return paper_; }
  int FormIndex() const { return form_; }
  // Whether the page holds a loaded working and saved form.
  bool HoldsForm() const { return holding_; }
  // Used when the page is not in a sheet; the sheet's values win when it is.
  void SetSelection(int category, int paper, int form);

  // The sheet's save question for the working form. -1 when the user cancels or the form
  // could not be written (the page keeps its edits), else 0 and the page holds no form.
  int AskSave();
  // Takes the controls' edits into the working form.
  void Collect() { TakeEdits(); }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  // The format's hooks. Loads and saves name the form's file in its paper's folder; their
  // messages are shown by the base.
  virtual FormFileStatus LoadForm(const std::string& fileName) = 0;  // into the working form
  virtual FormFileStatus SaveForm(const std::string& fileName) = 0;  // the working form
  // Writes a new form of the format into the file (a form made by "ｶｽﾀﾑ...").
  virtual FormFileStatus CreateForm(const std::string& fileName) = 0;
  virtual bool FormChanged() const = 0;  // working against saved
  virtual void KeepAsSaved() = 0;        // saved = working
  virtual void DropForms() = 0;          // both emptied
  virtual void TakeEdits() {}            // the controls into the working form
  virtual void ShowForm() {}             // the working form into the controls
  virtual bool OffersCustom() const { return true; }
  // After a form was loaded afresh (chosen, made, deleted, reverted).
  virtual void FormReplaced() { ShowForm(); }

  int FormNumber() const { return form_ + 1; }
  // The form loaded afresh into both copies; false after its message.
  bool LoadBoth();
  // Writes the working form, tells the sheet and keeps it as saved; false after the message.
  bool WriteWorkingForm();
  void TellSheet(UINT message, WPARAM wParam, LPARAM lParam = 0) const;
  LRESULT AskSheet(UINT message, WPARAM wParam, LPARAM lParam = 0) const;
  // Shows `status.message` when there is one; stores a new file name in the index.
  bool Report(const FormFileStatus& status, int formNumber);
  void FillCombo();
  void SelectCurrentInCombo();
  void UpdateDeleteButton();
  // The page's help topic in the library's help file.
  void OpenHelp(DWORD context) const;

 private:
  void OnFormChosen();
  void OnCustomForm(bool written);
  void OnSave();
  void OnDelete();
  void OnRevert();

  int pageType_;
  int revertButton_;
  int category_ = 0, paper_ = 0, form_ = 0;
  bool holding_ = false;
  CComboBox forms_;
};
