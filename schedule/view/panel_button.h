// The owner-drawn buttons of the panels' title bands, on the band's colour: a navigation
// button shows the upper half of its icon and the lower half while pushed; a display toggle
// shows the tick icon (upper half while its kind of entry is shown) and its caption; a choice
// button of another panel shows the tick icon the same way for a choice of its own.
#pragma once

#include "platform/afx/control_classes.h"

// The button pictures: 32 x 32 icons, the normal look above the pushed (or unticked) look.
inline constexpr int kTodayIcon = 140;
inline constexpr int kBackIcon = 143;
inline constexpr int kFarBackIcon = 144;
inline constexpr int kForwardIcon = 145;
inline constexpr int kFarForwardIcon = 146;
inline constexpr int kFarthestBackIcon = 147;
inline constexpr int kFarthestForwardIcon = 148;
inline constexpr int kTickIcon = 150;
inline constexpr COLORREF kTitleBandColour = 0x800000;

class CPanelButton : public CButton {
 public:
  // A navigation button drawing `icon`.
  void SetIcon(int icon) { m_icon = icon; }
  // A display toggle: its kind is shown while the show switch (DataPrefs +118, index 0 to 5)
  // is set.
  void SetToggle(int showSwitch) {
    m_icon = kTickIcon;
    m_showSwitch = showSwitch;
  }
  bool IsToggle() const { return m_showSwitch >= 0; }
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  // Whether a tick-icon button shows its ticked half: a display toggle while its kind of entry
  // is shown.
  virtual bool IsTicked() const;

 private:
  int m_icon = 0;
  int m_showSwitch = -1;
};
