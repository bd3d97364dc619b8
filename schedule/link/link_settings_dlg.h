// The link target of a schedule, period schedule or to-do: every entry of the data file on
// three tabs, from which the user picks the one a link is to point to, or makes a new one.
// The frame runs it for the host's link target question.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/link/link_dialog_size.h"
#include "schedule/records/link_list.h"
#include "schedule/view/sort_list_ctrl.h"
#include "util/dialogs/base_dialog.h"

inline constexpr UINT IDD_LINK_SETTINGS = 516;
inline constexpr int IDC_LINK_TABS = 2536;
inline constexpr int IDC_LINK_SCHEDULES = 2712;
inline constexpr int IDC_LINK_PERIODS = 2713;
inline constexpr int IDC_LINK_TODOS = 2714;
inline constexpr int IDC_LINK_NEW_ENTRY = 3;

class CLinkSettingsDlg : public CBaseDialog {
 public:
  // `detach` 1: a repeat's entry picked leaves its repeat, and a new entry may be made.
  CLinkSettingsDlg(LinkRecord* link, BOOL detach, CWnd* parent);
  ~CLinkSettingsDlg() override;

  // The list of target type 1, 2 or 3.
  CSortListCtrl& List(int targetType);
  CTabCtrl& Tabs() { return m_tabs; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  DWORD HelpContext() const override { return 5030; }
  const DWORD* HelpPairs() const override;
  void OnTabChange(NMHDR* header, LRESULT* result);
  void OnNewEntry();
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  void Fill(int targetType);
  void FreeRows(CSortListCtrl& list);
  void ShowList(int targetType);

  LinkRecord* m_link;
  BOOL m_detach;
  LinkDialogSize m_size;
  CSortListCtrl m_toDos;
  CSortListCtrl m_schedules;
  CSortListCtrl m_periods;
  CButton m_newEntry;
  CTabCtrl m_tabs;
};
