// The classification names of the addresses, each with a colour, per set.
#pragma once

#include "address/settings/name_set_page.h"
#include "util/controls/color_combo.h"

class CClassNamesPage : public CNameSetPage<ClassNameRecord> {
 public:
  // Takes a copy of the classification table.
  CClassNamesPage();

 protected:
  void StartSecond() override;
  void ShowSecond(const ClassNameRecord* entry) override;
  bool SecondValue(DWORD* value) override;
  void AddColumns(int listWidth) override;
  void WriteTable(DataPrefs& prefs, const std::vector<ClassNameRecord>& table, uint32_t counter) override;
  bool OnOwnCommand(int control) override;

 private:
  void OnMakeColour();
  // Adds a line for the colour unless one of the first lines has it.
  void OfferColour(COLORREF colour);

  // The entries' own colours come first: a colour is looked for among the first lines only.
  CColorCombo m_colour{kFirstSixteenColourLines};
};
