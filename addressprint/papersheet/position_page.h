// CPrintPosPage: "印字位置調整", how far the print of the chosen paper is shifted up and left
// (mm, -100 to 100), typed or set with two scroll bars beside a picture of the shifted print.
#pragma once

#include "addressprint/papersheet/papersheet_messages.h"
#include "platform/afx/afx.h"

inline constexpr int kShiftUpEdit = 4068;
inline constexpr int kShiftLeftEdit = 4069;
inline constexpr int kShiftPicture = 4067;
inline constexpr int kShiftResetButton = 4070;
inline constexpr int kLargestShift = 100;

class CPrintPosPage : public CPropertyPage {
 public:
  CPrintPosPage();

  // The edits' shifts, clamped to -100..100; a text that is no number counts 0.
  int ShiftUp() const;
  int ShiftLeft() const;
  HWND HorizontalBar() const { return horizontal_; }
  HWND VerticalBar() const { return vertical_; }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnReset() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int EditValue(int edit) const;
  void ShowShifts(int up, int left);
  void OnScroll(HWND bar, WORD code, int thumb);
  void OnEditChanged(int edit);
  void OnEditLeft(int edit);
  void DrawPicture(const DRAWITEMSTRUCT& item);

  HWND horizontal_ = 0, vertical_ = 0;
  bool first_ = true;
  int resetUp_ = 0, resetLeft_ = 0;
  bool showing_ = false;
};
