// "ｼｰﾙﾌｫｰﾑの設定": the items of one label of a label sheet, edited on a cell canvas. The form
// changes only on OK, and only when an item did.
#pragma once

#include <memory>

#include "addressprint/canvas/canvas.h"
#include "addressprint/dialogs/form_item_dialogs.h"
#include "addressprint/forms/form_context.h"
#include "util/dialogs/help_dialog.h"

inline constexpr int kLabelWidthText = 4032;
inline constexpr int kLabelHeightText = 4033;
inline constexpr int kLabelCanvasArea = 1012;
inline constexpr int kLabelCanvasId = 1100;
inline constexpr int kAddItemButton = 1036;
inline constexpr int kAddItemButtonOld = 1038;  // the other system's picture; never shown
inline constexpr int kAddTextButton = 1037;
inline constexpr int kLabelFontButton = 1034;
inline constexpr int kPasteIllustrationButton = 1035;

// Whether the items of two label forms differ.
bool LabelFormChanged(const FormContext& edited, const FormContext& original);

class CLabelFormDlg : public CHelpDialog {
 public:
  // The label's size in mm; `form` stays the caller's and takes the edits on OK.
  CLabelFormDlg(CWnd* parent, int labelWidthMm, int labelHeightMm, FormContext* form);
  ~CLabelFormDlg() override;

  BOOL OnInitDialog() override;
  // The form takes the edited items when they changed; a failed commit keeps the dialog open.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  CCanvas* Canvas() const { return canvas_.get(); }

 protected:
  DWORD HelpContext() const override { return 6390; }
  const DWORD* HelpPairs() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnHelp() override;

 private:
  void PlaceUnderParentsOk();

  int widthMm_, heightMm_;
  FormContext* form_;
  FormContext edited_;
  std::unique_ptr<CCanvas> canvas_;
  FormItemDialogs itemDialogs_;
};
