// The faces and sizes of the list font and of the detail and link font. A size the field
// cannot take goes back to the last one accepted when the field is left.
#pragma once

#include <cstdint>

#include "address/settings/display_options_page.h"
#include "util/combo/font_combos.h"

// The whole points a size text stores: its leading digits (at most 65535), 0 without one.
uint16_t WholePointsOf(const char* text);

class CFontPage : public CDisplayOptionsPage {
 public:
  CFontPage();

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Fills the boxes from the stored fonts; called once the page window exists.
  void Load();
  void Apply(DataPrefs& prefs) override;

 private:
  struct FontPair {
    CFontNameCombo face;
    CFontSizeCombo size;
  };
  void OnSizeDropDown(FontPair& pair);
  // Takes a valid or empty size; anything else shows the last accepted size again.
  static void CheckSize(CFontSizeCombo& size);

  // The screen's context, for the font families, as long as the page lives.
  CClientDC m_screen{nullptr};
  FontPair m_list;
  FontPair m_detail;
};
