// CPrintForm3: the "ﾌｫｰﾑ設定" page of the paper settings sheet for lists. It edits a list
// form: the page margins, the fonts of the title, the heading row and the detail rows, and the
// columns, which the column-table editor shows on the scaled page. Choosing, making, saving,
// deleting and reverting forms are the form pages' own. The sheet may forward every Delete key
// (WM_KEYDOWN, VK_DELETE): the page deletes the editor's selection unless a margin edit has
// the focus or nothing is selected.
#pragma once

#include <memory>

#include "addressprint/columns/tbl_view.h"
#include "addressprint/papersheet/form_page.h"

inline constexpr int kListTopEdit = 1046;
inline constexpr int kListBottomEdit = 1065;
inline constexpr int kListLeftEdit = 1049;
inline constexpr int kListRightEdit = 1050;
inline constexpr int kListTopUpDown = 1051;
inline constexpr int kListBottomUpDown = 1068;
inline constexpr int kListLeftUpDown = 1021;
inline constexpr int kListRightUpDown = 1023;
inline constexpr int kListAddButton = 1036;
inline constexpr int kListRevertButton = 1162;
inline constexpr int kListEditorFrame = 1012;

inline constexpr char kFieldTakenMessage[] = "同一項目が存在するため追加できません。";

// Whether two list forms differ in their header or any column.
bool ListFormChanged(const ListForm& edited, const ListForm& original);

class CPrintForm3 : public CFormPage {
 public:
  CPrintForm3();
  ~CPrintForm3() override;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The form as the page holds it now (lengths in 0.1 mm, margins in mm).
  const ListForm& WorkingForm() const { return working_.list; }
  CTblView* Editor() { return editor_.get(); }

 protected:
  FormFileStatus LoadForm(const std::string& fileName) override;
  FormFileStatus SaveForm(const std::string& fileName) override;
  FormFileStatus CreateForm(const std::string& fileName) override;
  bool FormChanged() const override { return ListFormChanged(working_.list, saved_); }
  void KeepAsSaved() override { saved_ = working_.list; }
  void DropForms() override;
  void TakeEdits() override;
  void ShowForm() override;
  void FormReplaced() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ListPageSize PageSize() const;
  // The margin typed into an edit, kept when the rows or the last column still have room.
  void OnMarginChanged(int edit);
  void ShowMargin(int edit, int value);
  void OnAddItem();
  void OnFont(int button);
  bool MarginEditHasFocus() const;

  FormContext working_;  // its list form is what the editor shows
  ListForm saved_;
  std::unique_ptr<CTblView> editor_;
  bool validating_ = false;
  int ignoreChangeOf_ = 0;  // the edit whose next change the page itself wrote
};
