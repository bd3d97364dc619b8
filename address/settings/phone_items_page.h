// The names of the telephone items of the addresses, each with its kind (telephone, mobile,
// fax, mail and so on), per set.
#pragma once

#include "address/settings/name_set_page.h"

// The text shown for a telephone kind ("" for a kind unknown here).
const char* PhoneKindText(int kind);

class CItemNamesPage : public CNameSetPage<TelTypeItem> {
 public:
  // Takes a copy of the telephone item table.
  CItemNamesPage();

 protected:
  void StartSecond() override;
  void ShowSecond(const TelTypeItem* entry) override;
  bool SecondValue(DWORD* value) override;
  void AddColumns(int listWidth) override;
  void FillRow(int row, const TelTypeItem& entry) override;
  bool RoomInTable() override;
  void WriteTable(DataPrefs& prefs, const std::vector<TelTypeItem>& table, uint32_t counter) override;

 private:
  CComboBox m_kind;
};
