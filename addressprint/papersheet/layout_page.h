// CAutoLayoutPage: "自動ﾚｲｱｳﾄ", how addresses are laid out on item forms: kanji numerals, "の"
// for hyphens, line breaking and one width conversion. Lists, check lists and refills have no
// such layout: the page shows the switches disabled for them.
#pragma once

#include <array>

#include "addressprint/papersheet/papersheet_messages.h"
#include "platform/afx/afx.h"

inline constexpr int kKanjiCheck = 1000;
inline constexpr int kHyphenCheck = 1001;
inline constexpr int kLineBreakCheck = 1002;
inline constexpr int kWidthCheck = 1003;
inline constexpr int kToHalfRadio = 1004;
inline constexpr int kToFullRadio = 1005;

class CAutoLayoutPage : public CPropertyPage {
 public:
  CAutoLayoutPage();

  // The five switches as the controls say: kanji numerals, hyphen, line breaking, full to
  // half width, half to full width.
  std::array<int, 5> Switches() const;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
