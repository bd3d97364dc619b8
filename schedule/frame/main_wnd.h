// The schedule module's frame object: built on the host's frame window (which it never
// creates or destroys), it holds the six panels of the screens, lays them out in the host's
// client area, switches between them, moves the module's current date, tells every screen when
// records have changed, and carries out the commands and private messages the host passes on.
#pragma once

#include <vector>

#include "data/core/rec_key.h"
#include "util/record_dates.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/ctime.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/print_state.h"
#include "schedule/day/day_panel.h"
#include "schedule/frame/screen_panels.h"
#include "schedule/initial/initial_panel.h"
#include "schedule/search/schedule_search_result_dlg.h"
#include "schedule/month/month_panel.h"
#include "schedule/week/week_panel.h"
#include "schedule/repeat/repeat_list_dlg.h"
#include "schedule/todo/todo_panel.h"
#include "schedule/year/year_panel.h"
#include "schedule/view/stamp_icon_dlg.h"
#include "schedule/view/view_host.h"

class CListBox;
class CPrintInfo;
class CDC;

// Change flags of WM_MAIN_UPDATEALARM.
inline constexpr WPARAM kSchedulesChanged = 1;
inline constexpr WPARAM kPeriodsChanged = 2;
inline constexpr WPARAM kToDosChanged = 4;

// It is also the view parts' host: their menus and commands reach the host through it.
class CMainWnd : public CFrameWnd, public ViewHost {
  DECLARE_DYNAMIC(CMainWnd)

 public:
  explicit CMainWnd(HWND host);
  ~CMainWnd() override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The view parts' host.
  HWND GetFrameWindow() override { return m_hWnd; }
  void SetPostponeAllowed(int allowed) override { m_postponeAllowed = allowed; }
  void KeepToDoUndo(const void* record, DWORD size) override;
  void KeepRepeatUndo(const void* record, DWORD size) override;
  void KeepNewToDo(const RecKey& key) override;
  void KeepEntryUndo(int16_t type, const void* record, DWORD size) override;
  void KeepRemovedLinks(const std::vector<LinkRecord>& links) override;
  void FreeBuffers() override;
  void RunEntryDialog(int kind, HGLOBAL record) override;
  BOOL RunNewLinkedEntry(int type, LinkRecord* link, CWnd* parent) override;

  // The record list a record command works on: that of `window`, else of the focused window.
  CWnd* GetSelectionList(HWND window);
  // Sends every window inside the host the records-changed message, under the wait cursor.
  void BroadcastRecordsChanged();
  // Tells the host which kinds of records with alarms changed (nothing for 0).
  void UpdateAlarm(WPARAM flags);
  // Sends a command to a panel and every window inside it with redrawing suspended, then
  // redraws the panel.
  void BroadcastToPanel(CWnd* panel, UINT command);

  // Print exports.
  BOOL PreparePrinting(CPrintInfo* info);
  void EndPrintJob(CDC* dc, CPrintInfo* info);
  void PrintPage(CDC* dc, CPrintInfo* info);
  // Puts the orientation and paper of the shown screen group's print settings into the host's
  // printer settings.
  void SyncPrinterDefaults();
  const PrintState& Printing() const { return m_print; }

  CWnd* CurrentPanel() const { return m_currentPanel; }
  CStampIconDlg& StampWindow() { return m_stampWindow; }
  CRepeatListDlg& RepeatList() { return m_repeatList; }
  CInitialPanel& InitialPanel() { return m_initialPanel; }
  CDayPanel& DayPanel() { return m_dayPanel; }
  CWeekPanel& WeekPanel() { return m_weekPanel; }
  CMonthPanel& MonthPanel() { return m_monthPanel; }
  CYearPanel& YearPanel() { return m_yearPanel; }
  CToDoPanel& ToDoPanel() { return m_toDoPanel; }
  CScheduleSearchResultDlg& SearchResults() { return m_searchResults; }
  UINT ScheduleFormat() const { return m_scheduleFormat; }
  UINT PeriodFormat() const { return m_periodFormat; }
  UINT ToDoFormat() const { return m_toDoFormat; }

  // Moves one record to another day as a drop of the screens does: a member of a repeat first
  // asks whether it may leave its repeat once the host confirms its division, the old record
  // becomes the undo step (or, with `copy`, the record is written anew under a new key, which
  // undo deletes), the alarm moment follows the date. FALSE when refused, cancelled or outside
  // 1988 to 2031; nothing is changed then. A schedule given `start` and `end` takes those times;
  // a period schedule given `lastDay` ends there instead (a bar stretched at one end).
  BOOL MoveRecordToDate(int16_t type, const RecKey& key, CTime date, BOOL copy, const RecordTime* start = nullptr,
                        const RecordTime* end = nullptr, const RecordDate* lastDay = nullptr);
  // Deletes a record dropped on the host's deletion target once the host accepts its division:
  // the host plays the throw-away, the record becomes the undo step. FALSE when refused.
  BOOL ThrowRecordAway(int16_t type, const RecKey& key);
  // Flips the mark of a schedule, period schedule or to-do and tells the screens.
  BOOL ToggleRecordMark(int16_t type, const RecKey& key);

  WPARAM m_lastWParam = 0;
  LPARAM m_lastLParam = 0;
  int m_postponeAllowed = 0;

 protected:
  // The host's window is not ours: what the module does not handle, it leaves to the host.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void OnSize(UINT kind, int cx, int cy);
  void OnViewChange();
  void OnViewChangeRange(UINT command);
  void OnToday() { OnNavigate(kTodayCommand); }
  void OnReload();
  void OnFileNew();
  void OnFileOpen();
  void OnNavigate(UINT command);
  void OnPanelMove(UINT command);
  void OnUpdatePanelMove(CCmdUI* ui);
  void OnUpdateAlwaysEnabled(CCmdUI* ui);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnEditUndo();
  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditDelete();
  void OnShowSwitch(UINT command);
  void OnUpdateShowSwitch(CCmdUI* ui);
  void OnYearPlannerFormat(UINT command);
  void OnUpdateYearPlannerFormat(CCmdUI* ui);
  void OnListOrder(UINT command);
  void OnUpdateListOrder(CCmdUI* ui);
  void OnToDoKindFilter(UINT command);
  void OnUpdateToDoKindFilter(CCmdUI* ui);
  void OnToDoForm(UINT command);
  void OnUpdateToDoForm(CCmdUI* ui);
  void OnShowHiddenToDos();
  void OnUpdateShowHiddenToDos(CCmdUI* ui);
  void OnDivisionsChanged(UINT command);
  void OnSecretChanged();
  void OnSetLink(UINT command);
  void OnLinkJump();
  void OnLinkRemove();
  void OnUpdateLinkRule(CCmdUI* ui);
  void OnDeleteByPeriod(UINT command);
  void OnHolidaySettings();
  void OnCategorySettings(UINT command);
  void OnToggleMarks();
  void OnClearMarks();
  void OnDeskMemoText();
  void OnStampWindow();
  void OnRepeatListWindow();
  void OnEntryAlarm(UINT command);
  void OnToDoTableMonth(UINT command);
  void OnUpdateToDoTableMonth(CCmdUI* ui);
  void OnShowStampWindow();
  void OnHideStampWindow();
  void OnEntryNew();
  void OnToDoNew();
  void OnEntryChange();
  void OnFind();
  void OnDisplayOptions(UINT command);
  void OnUpdateOneLineRule(CCmdUI* ui);
  void OnAcceptedCommand() {}
  void OnUpdateEditUndo(CCmdUI* ui);
  void OnUpdateCopyRule(CCmdUI* ui);
  void OnUpdateEditPaste(CCmdUI* ui);
  void OnUpdateDeleteRule(CCmdUI* ui);
  void OnFilePrint();
  void OnPrintAgain();
  void OnPaperSettings();

  LRESULT OnShowRecord(WPARAM type, LPARAM key);
  LRESULT OnEditLink(WPARAM link, LPARAM owner);
  LRESULT OnFindByName(WPARAM what, LPARAM value);
  LRESULT OnGetLinkSource(WPARAM link, LPARAM);
  LRESULT OnGetDateKey(WPARAM, LPARAM);
  LRESULT OnGetHolidayMasks(WPARAM year, LPARAM masks);
  LRESULT OnGetSendData(WPARAM kind, LPARAM scope);
  LRESULT OnSendRangeData(WPARAM kind, LPARAM range);
  LRESULT OnRecordsChanged(WPARAM, LPARAM) { return 0; }
  DECLARE_MESSAGE_MAP()

 private:
  void LayOut(int cx, int cy);
  // The search results window destroyed, when there is one.
  void CloseSearchResults();
  // The results window's answer to WM_MODULE_GETSENDDATA while it is shown, else 0.
  LRESULT SearchResultsSendData(WPARAM kind, LPARAM scope);
  // Shows a month in the to-do table (a month of 0 or 13 wraps); nothing outside 1988 to 2031.
  void MoveToDoTableMonth(int year, int month);
  // The year commands move the to-do table's month while the to-do screen is up: whether they
  // did.
  bool MoveToDoTableYear(UINT command);
  // Whether the year planner on screen refuses a navigation command: its first month is
  // January 1988 (back) or its last December 2031 (on).
  bool YearPlannerRefuses(UINT command);
  void ShowDayScreen(uint16_t scheduleView);
  void ShowToDoScreen();
  CWnd* PanelOfScheduleView(int view);
  // Whether the focus lies in `panel` or a window inside it.
  BOOL FocusInside(CWnd* panel) const;
  // Deletes a record's links in both directions; with `keep` the deleted link records become
  // part of the undo step.
  void DeleteLinksOf(int16_t type, const RecKey& key, bool keep);
  // Pastes one record block of a kind; FALSE ends the paste.
  BOOL PasteSchedule(HWND focus, WPARAM* flags);
  BOOL PastePeriod(WPARAM* flags);
  BOOL PasteToDo(bool keepDates, WPARAM* flags);
  // The print command: the screen group's print dialog (`again`: opened from the preview, with
  // the last job's values), then the host prints or previews.
  void RunPrintCommand(BOOL again);
  // The month the to-do print starts from: the table's when it prints the table, else today.
  time_t ToDoPrintMonth(bool table);

  CStampIconDlg m_stampWindow;
  CRepeatListDlg m_repeatList;
  CInitialPanel m_initialPanel;
  CDayPanel m_dayPanel;
  CWeekPanel m_weekPanel;
  CMonthPanel m_monthPanel;
  CYearPanel m_yearPanel;
  CToDoPanel m_toDoPanel;
  CScheduleSearchResultDlg m_searchResults;
  CWnd* m_currentPanel = nullptr;
  UINT m_scheduleFormat = 0;
  UINT m_periodFormat = 0;
  UINT m_toDoFormat = 0;
  PrintState m_print;
};
