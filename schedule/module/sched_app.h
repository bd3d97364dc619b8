// The schedule module's application object: one per loaded library. It holds what every screen
// of the module shares: the date the screens show, the one step of undo of the record commands
// and the holiday table.
#pragma once

#include <ctime>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/afx/ctime.h"
#include "platform/afx/cwinapp.h"
#include "schedule/records/link_list.h"
#include "util/holiday/holiday_data.h"

class CMainWnd;

// The years the schedule screens show and accept.
inline constexpr int kFirstScheduleYear = 1988;
inline constexpr int kLastScheduleYear = 2031;
bool IsScheduleYear(int year);

class CSchedApp : public CWinApp {
 public:
  CSchedApp();

  BOOL InitInstance() override;
  int ExitInstance() override;
  // Empties the undo store: frees the record copies and link records, clears the new keys.
  void FreeBuffers();

  // The module's frame object; null until the host's first call with its window.
  CMainWnd* Frame() const;

  // The date every screen shows; SetCurrentDate refuses a date outside 1988 to 2031 (FALSE).
  CTime GetCurrentDate() const { return m_currentDate; }
  BOOL SetCurrentDate(CTime date);

  // Whether the undo store holds anything that undo would act on.
  BOOL HasUndo() const;

  char m_helpPath[260] = {};
  // The undo store. Record copies are movable global-memory blocks owned here.
  HGLOBAL m_undoSchedule = 0;
  HGLOBAL m_undoPeriod = 0;
  HGLOBAL m_undoToDo = 0;
  HGLOBAL m_undoRepeat = 0;
  RecKey m_newSchedule{};
  RecKey m_newPeriod{};
  RecKey m_newToDo{};
  CHolidayData m_holidays;
  std::vector<LinkRecord> m_createdLinks;  // undo deletes them
  std::vector<LinkRecord> m_removedLinks;  // undo writes them back
  int m_printPreview = 0;

 private:
  CTime m_currentDate;
  const char* m_frameworkHelpPath = nullptr;
};

// The module's application object.
CSchedApp& SchedApp();
// Local midnight of a day.
CTime DayStart(int year, int month, int day);
CTime Today();
