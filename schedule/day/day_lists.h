// The three lists of the day screen: the day's schedules, its period schedules (with the
// holidays and the schedules without a time while the planner shows the day) and its to-dos.
// Every line's text is its sort key, so that the sorting list box keeps the display order.
#pragma once

#include <cstdint>

#include "schedule/day/day_record_list.h"
#include "schedule/view/record_list_loader.h"

inline constexpr UINT IDC_DAY_SCHEDULES = 1013;
inline constexpr UINT IDC_DAY_PERIODS = 1014;
inline constexpr UINT IDC_DAY_TODOS = 1022;

class CScheduleListPane : public CDayRecordList {
 public:
  CScheduleListPane();
  void Reload() override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  int OnItemRButtonDown(int index, int x, int y, RECT* itemRect) override;

 protected:
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

  // Measures the schedule font: the line height and the text metrics.
  void MeasureFont();
  void AddHolidayLines();
  void AddScheduleLines(bool timed, bool untimed);
  void AddFillerLines();
  void DrawRecordLine(CDC* dc, RECT box, const char* text, HGLOBAL record, int rows);
  void DrawRules(HDC dc, const RECT& box) const;
  int m_lineHeight = 14;
};

class CPeriodListPane : public CScheduleListPane {
 public:
  void Reload() override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
};

class CToDoListPane : public CDayRecordList {
 public:
  CToDoListPane();
  void Reload() override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  int OnItemRButtonDown(int index, int x, int y, RECT* itemRect) override;

 protected:
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  int m_lineHeight = 14;
  uint32_t m_minuteMarks[kMinuteMarkWords + 1] = {};
};
