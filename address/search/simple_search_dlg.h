// The first step of the address book's find command: one text and the one item it is looked
// for in. The dialog fills row 1 of the module's search conditions as a simple search and ends
// with the button pressed; the caller runs the search or opens the detailed dialog.
#pragma once

#include <string>

#include "address/data/search_conditions.h"
#include "address/entry/reading_controls.h"
#include "util/dialogs/help_dialog.h"

inline constexpr UINT kSimpleSearchTemplate = 20520;
inline constexpr int kSearchTextEdit = 20525;
inline constexpr int kSearchValueCombo = 20527;
inline constexpr int kSearchItemCombo = 20529;
inline constexpr int kSearchGroupButton = 20545;
inline constexpr int kMoreConditions = 20531;
inline constexpr int kSimpleExtractButton = 36001;
inline constexpr int kSimpleSearchButton = 36002;

// The item ids of the simple search's own "全て" and "区分".
inline constexpr uint16_t kAllItemsId = 5000;
inline constexpr uint16_t kDivisionItemId = 5001;

class CSimpleSearchDlg : public CHelpDialog {
 public:
  explicit CSimpleSearchDlg(CWnd* parent = nullptr);
  ~CSimpleSearchDlg() override;

  // Set by the caller before the dialog runs.
  SearchConditions* m_conditions = nullptr;

  // The item id of a label of the item combo; a label of no fixed item is a telephone item.
  static uint16_t ItemIdFromLabel(const std::string& label);
  // Whether an item takes its value from the value combo.
  static bool IsComboItem(const std::string& label);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  DWORD HelpContext() const override { return 6170; }
  const DWORD* HelpPairs() const override;

 private:
  void FillItemCombo();
  void RestoreCondition();
  void ShowValueControl();
  bool IsGroupKindValue() const;
  void StoreCondition();
  void ChooseGroups();
  void FreeGroupCopy();

  CReadingEdit m_edit;
  CComboBox m_valueCombo;
  CComboBox m_itemCombo;
  HGLOBAL m_groupKeys = 0;
  int16_t m_groupKeyCount = -1;
};
