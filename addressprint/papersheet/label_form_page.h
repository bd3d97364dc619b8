// CPrintForm2: the "ﾌｫｰﾑ設定" page of label sheets. The sheet's grid (columns, rows), its
// margins and each label's inner margins, in mm, checked against the paper as they are typed
// and shown in a preview of the sheet; the items of one label in "ｼｰﾙﾌｫｰﾑの設定".
#pragma once

#include <array>

#include "addressprint/forms/form_context.h"
#include "addressprint/papersheet/form_page.h"
#include "addressprint/papersheet/kept_number.h"

inline constexpr int kLabelColumnsEdit = 1055;
inline constexpr int kLabelRowsEdit = 1054;
inline constexpr int kLabelTopEdit = 1046;
inline constexpr int kLabelBottomEdit = 1065;
inline constexpr int kLabelLeftEdit = 1049;
inline constexpr int kLabelRightEdit = 1050;
inline constexpr int kLabelInnerTopEdit = 1036;
inline constexpr int kLabelInnerBottomEdit = 1038;
inline constexpr int kLabelInnerLeftEdit = 1040;
inline constexpr int kLabelInnerRightEdit = 1052;
inline constexpr int kLabelPreview = 1076;
inline constexpr int kLabelItemsButton = 1043;
inline constexpr int kLabelRevertButton = 1162;

inline constexpr char kLabelSizeInvalid[] = "ｼｰﾙｻｲｽﾞが不正です。";

// The grid of a label form in mm: columns, rows, margins, inner margins.
struct LabelGeometry {
  int columns, rows, top, bottom, left, right, innerTop, innerBottom, innerLeft, innerRight;
};
// Whether the labels fit the paper (mm) and the preview area (pixels) can show it.
bool LabelGeometryValid(const LabelGeometry& g, int paperWidthMm, int paperHeightMm, const RECT& preview);

class CPrintForm2 : public CFormPage {
 public:
  CPrintForm2();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  const FormContext& WorkingForm() const { return working_; }

 protected:
  FormFileStatus LoadForm(const std::string& fileName) override;
  FormFileStatus SaveForm(const std::string& fileName) override;
  FormFileStatus CreateForm(const std::string& fileName) override;
  bool FormChanged() const override;
  void KeepAsSaved() override { saved_ = working_; }
  void DropForms() override;
  void TakeEdits() override;
  void ShowForm() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LabelGeometry Shown() const;
  void PaperSize(int* width, int* height) const;
  RECT PreviewArea() const;
  void DrawPreview(const DRAWITEMSTRUCT& item);
  void OnLabelItems();

  FormContext working_, saved_;
  // In the order of LabelGeometry.
  std::array<KeptNumber, 10> numbers_;
  bool validating_ = false;
};
