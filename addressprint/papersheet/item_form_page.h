// CPrintForm1: the "ﾌｫｰﾑ設定" page of postcards, envelopes and courier slips. The items of the
// chosen form are placed on the layout canvas over the paper's template: address fields, free
// texts and illustrations added, moved, resized, re-fonted and deleted; the corners of the one
// selected item shown in mm; the positions fine-tuned in the address-image window.
#pragma once

#include <memory>

#include "addressprint/canvas/canvas.h"
#include "addressprint/dialogs/form_item_dialogs.h"
#include "addressprint/papersheet/form_page.h"

inline constexpr int kItemCanvasFrame = 1012;
inline constexpr int kItemAddFieldButton = 1036;
inline constexpr int kItemAddFieldButtonOld = 1038;  // the other system's picture; never shown
inline constexpr int kItemAddTextButton = 1037;
inline constexpr int kItemFontButton = 1034;
inline constexpr int kItemIllustrationButton = 1035;
inline constexpr int kItemLeftText = 1164;
inline constexpr int kItemTopText = 1165;
inline constexpr int kItemRightText = 1166;
inline constexpr int kItemBottomText = 1167;
inline constexpr int kItemFineAdjustButton = 1168;
inline constexpr int kItemRevertButton = 1169;

class CPrintForm1 : public CFormPage {
 public:
  CPrintForm1();
  ~CPrintForm1() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CCanvas* Canvas() const { return canvas_.get(); }
  // The working form: items in 0.1 mm on the paper, as the canvas last stored them.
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
  void FormReplaced() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowCorners(bool one);
  void UpdateFineAdjustButton();
  void OnFineAdjust();

  FormContext working_, saved_;
  std::unique_ptr<CCanvas> canvas_;
  FormItemDialogs itemDialogs_;
};
