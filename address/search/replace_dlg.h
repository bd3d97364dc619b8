// The replace command: one item of the address records, one field of one joint name and the
// issue-history mark of one item of a year, each switched on by its own box, set to a new value
// in every target record at once. From the view the user chooses the targets; from the search
// results they are the ticked rows. Only records the user may see are targets, and a record of
// a group is written only once the group allows it.
#pragma once

#include <string>

#include "address/entry/reading_controls.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"
#include "util/records/address_record.h"

inline constexpr UINT kReplaceFromViewTemplate = 20528;
inline constexpr UINT kReplaceFromResultsTemplate = 20522;
inline constexpr int kReplaceRun = 20530;
inline constexpr int kReplace1Check = 20535;
inline constexpr int kReplace2Check = 20536;
inline constexpr int kReplace3Check = 20537;
inline constexpr int kReplaceItemCombo = 20564;
inline constexpr int kReplaceValueEdit = 20548;
inline constexpr int kReplaceValueList = 20567;
inline constexpr int kReplaceSlotCombo = 20565;
inline constexpr int kReplaceSlotLabel = 20577;
inline constexpr int kReplaceJointItemCombo = 20574;
inline constexpr int kReplaceJointEdit = 20549;
inline constexpr int kReplaceJointList = 20568;
inline constexpr int kReplaceHistoryEntry = 20566;
inline constexpr int kReplaceHistoryKind = 1033;
inline constexpr int kReplaceHistoryMark = 20569;
inline constexpr int kTargetAll = 1027;
inline constexpr int kTargetSelected = 1025;
inline constexpr int kTargetMarked = 1029;
inline constexpr int kTargetShown = 1026;

// Which records a replace from the view reaches.
inline constexpr int kReplaceAll = 0;
inline constexpr int kReplaceShown = 1;
inline constexpr int kReplaceSelected = 2;
inline constexpr int kReplaceMarked = 3;

class AddressBookAccess;

class CReplaceDlg : public CHelpDialog {
 public:
  // `fromView` 1: the view's form with the target choice; 0: the search results' form, whose
  // targets are the ticked entries of `resultList`.
  // `book` gives the loaded records and the view's display list.
  CReplaceDlg(const AddressBookAccess& book, CWnd* parent, int fromView, HGLOBAL resultList = 0, int16_t resultCount = 0);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  DWORD HelpContext() const override { return 6200; }
  const DWORD* HelpPairs() const override;

 private:
  void FillValues(const std::string& item);
  void OnItemChange();
  void OnJointSlotChange();
  void OnJointItemChange();
  void OnHistoryKindChange();
  void OnReplaceCheck();
  bool Validate();
  void RunReplace();
  bool GroupAllows(const AddressRecord& record);

  const AddressBookAccess& m_book;
  int m_fromView;
  int m_target = kReplaceAll;
  HGLOBAL m_resultList;
  int16_t m_resultCount;
  CReadingEdit m_valueEdit, m_jointEdit;
  CComboBox m_item, m_valueList, m_slot, m_jointItem, m_jointList, m_historyEntry, m_historyKind, m_historyMark;
};
