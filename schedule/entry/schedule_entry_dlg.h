// The entry dialog: one modal dialog with a tab for each entry kind (schedule, period schedule,
// to-do) in which entries are made and changed, repeating ones included. The alarm, the repeat
// rule and the links belong to the dialog, so that switching tabs keeps them; only the page on
// the selected tab is saved.
#pragma once

#include <memory>

#include "platform/afx/afx.h"
#include "schedule/entry/period_page.h"
#include "schedule/entry/schedule_page.h"
#include "schedule/entry/todo_page.h"
#include "schedule/records/link_list.h"
#include "util/alarm/alarm_setting.h"
#include "util/dialogs/base_dialog.h"
#include "util/records/repeat_info.h"
#include "util/records/stored_entry.h"

struct LinkRecord;

class CScheduleEntryDlg : public CBaseDialog {
 public:
  // `type` is the kind of a new entry (1 to 3) or the type of `entry` (1 to 4), a stored record
  // the caller keeps; `start` and `end` the span offered to a new entry. `initialTab` 1 to 3
  // opens on that kind's tab (an entry moved to another kind's list); `copy` keeps the record
  // the dialog was opened with when it is saved as another kind; `noAdd` disables "追加(&W)".
  // `linkSource` (or null) gets the saved entry as its target.
  CScheduleEntryDlg(int type, HGLOBAL entry, CTime start, CTime end, LinkRecord* linkSource = nullptr,
                    int initialTab = 0, BOOL copy = FALSE, BOOL noAdd = FALSE, CWnd* parent = nullptr);
  ~CScheduleEntryDlg() override;

  // 1 schedule, 2 period schedule, 3 to-do: the page of the edited record (a master's by its
  // entry kind), or of a new entry's kind.
  int GetPageKind();

  RepeatInfo& Repeat() { return *m_repeat; }
  CAlarmSetting& Alarm() { return *m_alarm; }
  CLinkList& Links() { return *m_links; }
  const StoredEntry& Edited() const { return m_edited; }
  CTime Start() const { return m_start; }
  CTime End() const { return m_end; }
  int RecordType() const { return m_recordType; }
  BOOL HasLinkSource() const { return m_linkSource != nullptr; }
  // No record is edited, or "Add" saves the entry as a new one.
  bool IsNew() const { return m_edited.empty() || m_saveAsNew; }
  BOOL IsCopy() const { return m_copy; }
  CEntryPage* CurrentPage() const { return m_current; }
  CSchedulePage& SchedulePage() { return m_schedulePage; }
  CPeriodPage& PeriodPage() { return m_periodPage; }
  CToDoPage& ToDoPage() { return m_toDoPage; }
  // The kinds whose records the last OK or "Add" changed (bit 0 schedules, 1 periods, 2 to-dos).
  WPARAM ChangedKinds() const { return m_changed; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnAdd();
  void OnTabChange(NMHDR* header, LRESULT* result);
  // The help of the selected tab's kind.
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  DECLARE_MESSAGE_MAP()

 private:
  // Shows the page of tab `tab`, taking over the common controls of the page shown before.
  void SwitchPage(int tab);
  // Saves the current page and collects the changed kinds; FALSE when it did not save.
  BOOL SaveCurrent();
  CEntryPage* PageOfTab(int tab);
  int SelectedTab() const;
  // Tells the module's screens and the alarm program what changed.
  void AnnounceChanges();

  CSchedulePage m_schedulePage;
  CPeriodPage m_periodPage;
  CToDoPage m_toDoPage;
  CEntryPage* m_current = nullptr;
  BOOL m_focusDone = FALSE;
  std::unique_ptr<CAlarmSetting> m_alarm;
  std::unique_ptr<RepeatInfo> m_repeat;
  std::unique_ptr<CLinkList> m_links;
  LinkRecord* m_linkSource;
  StoredEntry m_edited;
  CTime m_start;
  CTime m_end;
  int m_recordType;
  int m_initialTab;
  BOOL m_copy;
  bool m_saveAsNew = false;
  BOOL m_noAdd;
  CTabCtrl m_tabs;
  WPARAM m_changed = 0;
};

// Runs the entry dialog from the module's screens and frame: for a new entry of `type` (1 to
// 3) on `day` (to `lastDay` when that is later: a period offered) when `entry` is 0, else on
// the stored record `entry` of `type` (1 to 4, kept by the caller). IDOK when an entry was
// saved.
INT_PTR RunScheduleEntryDialog(int type, HGLOBAL entry, CTime day, int initialTab = 0, BOOL copy = FALSE,
                               CTime lastDay = CTime());
