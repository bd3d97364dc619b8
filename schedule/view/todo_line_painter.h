// Draws one line of a to-do list box: a to-do or a repeating to-do with its dates, category,
// person and subject, its priority box, link and alarm marks and its overdue and finished
// styles; or the category or person heading of a grouped list. Made on the stack per line.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/records/record_util.h"

class CRecordListPane;
struct ToDoRecord;

// The module's icons of the marks drawn at a line's right end.
inline constexpr int kLinkMarkIcon = 151;
inline constexpr int kAlarmMarkIcon = 155;

class CToDoLinePainter {
 public:
  virtual ~CToDoLinePainter() = default;

  // Draws the whole line of `item` of `owner`, whose list font's widest character sets the
  // columns of the marks.
  void DrawLine(DRAWITEMSTRUCT* item, CRecordListPane* owner);

 private:
  void DrawRecordLine(CDC* dc, int width);
  void DrawToDoText(CDC* dc, CString head, const ToDoRecord* todo, int width);
  void DrawHeading(CDC* dc);

  CRecordUtil util_;
  DRAWITEMSTRUCT* item_ = nullptr;
  int linked_ = 0;
  CRecordListPane* owner_ = nullptr;
};

// The moment a to-do is due: its due-to date (none: 2031-12-31) at its end time (none: 23:59),
// at 59 seconds, each part kept within its range.
time_t ToDoDueMoment(const ToDoRecord* todo);
