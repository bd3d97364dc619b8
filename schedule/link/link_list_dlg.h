// The list of one entry's links, by target kind: the entry dialog edits them (adding through
// the host's link target question, removing), the screens follow one or remove some. The
// dialog works on the caller's list; Cancel puts it back as it was read.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/link/link_dialog_size.h"
#include "schedule/records/link_list.h"
#include "schedule/view/sort_list_ctrl.h"
#include "util/dialogs/base_dialog.h"

inline constexpr UINT IDD_LINK_LIST = 200;
inline constexpr int IDC_LINK_KIND = 2680;
inline constexpr int IDC_LINK_ADD = 2681;
inline constexpr int IDC_LINK_LINKS = 2683;
inline constexpr int IDC_LINK_REMOVE = 2685;

class CLinkListDlg : public CBaseDialog {
 public:
  // Modes 1 (follow) and 2 (remove), as the list's mode says.
  CLinkListDlg(CLinkList* links, CWnd* parent);
  // Mode 0: the entry dialog's links of the record in `owner` (its first 8 bytes the key; 0
  // for a new entry) of `ownerType`.
  CLinkListDlg(CLinkList* links, HGLOBAL owner, int ownerType, CWnd* parent);

  // Mode 1 after IDOK: the chosen link, a pointer into the list's current links.
  LinkRecord* GetChosenLink() const { return m_chosen; }
  CSortListCtrl& Links() { return m_list; }
  CComboBox& Kinds() { return m_kinds; }
  // Selects the kind of `targetType` in the kind list and shows its rows; FALSE when the kind
  // is not offered.
  BOOL ShowKind(uint16_t targetType);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  DWORD HelpContext() const override { return 5040; }
  const DWORD* HelpPairs() const override { return m_helpTopics; }
  void OnKindChange();
  void OnAdd();
  void OnRemove();
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  uint16_t SelectedKind() const;
  void ShowRows();
  // The row's link index of the selected row; -1 without one.
  int SelectedLink() const;
  bool IsLinkedAlready(const LinkRecord& link);

  CLinkList* m_links;
  LinkRecord* m_chosen = nullptr;
  HGLOBAL m_owner = 0;
  int m_ownerType = 0;
  BOOL m_changed = FALSE;
  LinkDialogSize m_size;
  DWORD m_helpTopics[11] = {};
  CSortListCtrl m_list;
  CButton m_remove;
  CButton m_add;
  CComboBox m_kinds;
};
