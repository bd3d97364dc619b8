// CPrintPaperPage: the "印刷用紙" page of the paper settings. The category, one of its papers
// chosen among four pictures that scroll, the paper's form, the print order and the index
// options. A paper picked is stored at once in the print selection (so the print dialog and
// the image window follow); Cancel of the sheet puts the selection back as it was.
#pragma once

#include <array>

#include "addressprint/papersheet/papersheet_messages.h"
#include "data/settings/data_prefs.h"
#include "platform/afx/afx.h"

inline constexpr int kSheetCategoryCombo = 4868;
inline constexpr int kPaperNameText = 4900;
inline constexpr int kPaperCounterText = 10;
inline constexpr int kPaperButtonCount = 4;
inline constexpr int kPaperLabel = 1044;  // 1044-1047 under the buttons
inline constexpr int kScrollBackButton = 1160;
inline constexpr int kScrollOnButton = 1161;
inline constexpr int kPaperWidthText = 4032;
inline constexpr int kPaperHeightText = 4033;
inline constexpr int kPaperFormCombo = 4869;
inline constexpr int kOrderCombo = 4870;
inline constexpr int kIndexBreakCheck = 1006;
inline constexpr int kIndexPrintCheck = 1007;

inline constexpr char kPaperReadError[] = "用紙情報の読み込みｴﾗｰ。設定を終了して下さい。";

class CPrintPaperPage : public CPropertyPage {
 public:
  CPrintPaperPage();

  // The page's selection, as the sheet collects it.
  const PaperSheetValues& Values() const { return values_; }
  int FirstVisiblePaper() const { return first_; }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // OK: the sheet stores everything, or keeps the user in it.
  BOOL OnApply() override;
  void OnReset() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT AskSheet(UINT message, WPARAM wParam, LPARAM lParam = 0) const;
  void ChangeCategory(bool refresh);
  void Scroll(int by);
  void PickPaper(int button);
  void ShowPaperTexts();
  void FillForms();
  void OnFormChosen();
  void UpdateButtons();
  void UpdateIndexChecks();
  void DrawButton(const DRAWITEMSTRUCT& item);
  void WriteSelectionNow();
  void FocusOk();

  PaperSheetValues values_;
  int first_ = -1;  // first visible paper; -1 until the first activation
  int paperCount_ = 0;
  struct Remembered {
    int first = 0, chosen = 0;
  };
  std::array<Remembered, 7> remembered_{};
  PrintSelection kept_{};
  bool haveKept_ = false;
  CComboBox categories_, forms_, order_;
};
