// The detailed form of the find command: two item rows, an issue-history row, a log row and a
// joint-name row, each switched on by its own box and the first four chained with "かつ" or
// "または". The dialog fills the module's search conditions as a detailed search and ends with
// the button pressed; the caller runs the search or goes back to the simple dialog.
#pragma once

#include <string>

#include "address/data/search_conditions.h"
#include "address/entry/reading_controls.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

inline constexpr UINT kSearchTemplate = 20521;
inline constexpr int kDetailExtractButton = 20532;
inline constexpr int kDetailSearchButton = 20595;
inline constexpr int kClearConditionsButton = 20533;
inline constexpr int kFewerConditions = 36000;
inline constexpr int kHistoryKindCombo = 1033;
inline constexpr int kRow1Check = 20540;
inline constexpr int kRow2Check = 20541;
inline constexpr int kHistoryCheck = 20575;
inline constexpr int kLogCheck = 20576;
inline constexpr int kJointCheck = 20563;
inline constexpr int kRow1ItemCombo = 20570;
inline constexpr int kRow2ItemCombo = 20571;
inline constexpr int kRow1ValueCombo = 20585;
inline constexpr int kRow2ValueCombo = 20586;
inline constexpr int kRow1Edit = 20579;
inline constexpr int kRow2Edit = 20580;
inline constexpr int kRow1GroupButton = 20544;
inline constexpr int kRow2GroupButton = 20547;
inline constexpr int kRow1Connector = 20583;
inline constexpr int kRow2Connector = 20584;
inline constexpr int kHistoryEntryCombo = 20572;
inline constexpr int kHistoryMarkCombo = 20587;
inline constexpr int kHistoryMatchCombo = 20591;
inline constexpr int kHistoryConnector = 20589;
inline constexpr int kLogEdit = 20578;
inline constexpr int kLogMatchCombo = 20593;
inline constexpr int kLogConnector = 20590;
inline constexpr int kJointSlotCombo = 20573;
inline constexpr int kJointSlotLabel = 20592;
inline constexpr int kJointItemCombo = 20581;
inline constexpr int kJointEdit = 20582;
inline constexpr int kJointValueCombo = 20594;

class CSearchDlg : public CHelpDialog {
 public:
  explicit CSearchDlg(CWnd* parent = nullptr);
  ~CSearchDlg() override;

  // Set by the caller before the dialog runs.
  SearchConditions* m_conditions = nullptr;

  static uint16_t MatchModeFromText(const std::string& text);
  static uint16_t ConnectorFromText(const std::string& text);
  // The display item of a joint-name field; "御一同様印刷" has one of its own.
  static uint16_t JointItemIdFromLabels(const std::string& slot, const std::string& item);
  // The history selector (8 x year group + item) of a line of the history entries.
  static uint16_t HistorySelectorFromEntry(const std::string& entry);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  DWORD HelpContext() const override { return 6180; }
  const DWORD* HelpPairs() const override;

 private:
  struct ItemRow {
    int check, item, value, edit, group, connector;
    CComboBox* itemCombo;
    CComboBox* valueCombo;
    CReadingEdit* valueEdit;
    std::string lastLabel;
    HGLOBAL groupKeys = 0;
    int16_t groupKeyCount = -1;
  };

  void TakeGroupKeyCopies();
  void FreeGroupKeyCopies();
  void FillCombos();
  void SetDefaultConditions();
  void ClearConditions();
  void ShowRowValueControl(ItemRow& row);
  void ShowGroupButton(const ItemRow& row);
  bool IsGroupKindValue(const ItemRow& row) const;
  void OnGroupButton(ItemRow& row);
  void OnHistoryKindChange();
  void OnJointSlotChange();
  void OnJointItemChange();
  void SetUpJointValues(const std::string& item);
  void OnConditionCheck();
  void StoreConditions();
  void RestoreFirstRow();
  std::string EditText(int id) const;

  CReadingEdit m_row1Edit, m_row2Edit, m_logEdit, m_jointEdit;
  CComboBox m_row1Item, m_row2Item, m_row1Value, m_row2Value;
  CComboBox m_historyKind, m_historyEntry, m_historyMark, m_historyMatch, m_logMatch;
  CComboBox m_jointSlot, m_jointItem, m_jointValue;
  CComboBox m_row1Connector, m_row2Connector, m_historyConnector, m_logConnector;
  ItemRow m_rows[2];
  std::string m_lastSlot, m_lastJointItem;
};
