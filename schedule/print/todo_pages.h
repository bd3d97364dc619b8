// The to-do print forms. The list prints the to-dos the to-do screen's filters select as text
// lines in the chosen order, under group headings, a new page where the area is full or (when
// asked) where a group begins. The table prints one month as a chart: weekday names, day
// numbers and a row per to-do with a bar over the days it covers.
#pragma once

#include <vector>

#include "schedule/print/date_print_page.h"
#include "schedule/print/print_finds.h"
#include "schedule/todo/todo_find_keys.h"

class CToDoListPrintPage : public CPrintPage {
 public:
  // `sortOrder` 0 by category, 1 by priority, 2 by due date, 3 by person; with `pageBreak` each
  // group (but those of the due-date order) begins a page.
  CToDoListPrintPage(CDC* dc, int copies, int sortOrder, int pageBreak);
  ~CToDoListPrintPage() override;

  void DrawPage(int page) override;

  // Adds the to-dos (`tableKind` 3) or the repeating to-dos through their masters (4).
  void CollectToDos(int tableKind, int sortOrder);
  // Keeps the earliest unfinished occurrence of each repeating to-do met among the to-dos.
  void AddPendingInstance(const ToDoRecord* record, size_t size);
  // Drops the kept occurrence of the record's master (the first kept one when null).
  void RemovePendingInstance(const ToDoRecord* record);
  // Sorts the kept occurrences into the records, those whose master is gone left out.
  void MergePendingInstances(int sortOrder);
  // One line with tab stops every four columns of the text "9868".
  static void DrawTabbedText(CDC* dc, CString text, CRect rect, UINT format);

  std::vector<int> pageStarts;
  std::vector<void*> pendingInstances;  // copies made with std::malloc

 private:
  // The to-do screen's filters with every category: the category filter applies to the single
  // to-dos alone.
  ToDoFilter filter_;
  SortedRecords sorted_;
};

// The day colours and fonts are the date pages', taken from the to-do print settings.
class CToDoTablePrintPage : public CDatePrintPage {
 public:
  CToDoTablePrintPage(CDC* dc, int copies, int sortOrder, int pageBreak, time_t date);

  void DrawPage(int page) override;

  // Every to-do the screen's filters select, each occurrence its own row, and the daily
  // repeating to-dos of the month.
  void CollectToDos(int sortOrder);
  // Drops the to-dos outside the month; with page -1 counts `linesPerPage` and `pageCount`,
  // else gives the first record of page `page` (the record count when it has none).
  void Paginate(CTime& monthFirst, int& firstLine, int page);
  static void DrawTabbedTextOneLine(CDC* dc, CString text, CRect rect, UINT format);
  // The first and last day a to-do's bar covers, before the month clips it.
  static void BarDays(const ToDoRecord* todo, CTime today, CTime* start, CTime* end);

  CTime tableDate;
  int linesPerPage = 1;
  // Columns of the grid: five weeks and the two days a month may need more.
  static constexpr int kColumns = 37;

 private:
  ToDoFilter filter_;
  SortedRecords sorted_;
};

// The finds of the to-do pages: the to-do screen's filters over the page's divisions, with
// every category (the pages apply the category filter themselves); the caller frees the
// division list.
ToDoFindKey PrintToDoFindKey(const ToDoFilter& filter, const std::vector<int>& divisions);
DailyToDoFindKey PrintDailyToDoFindKey(const ToDoFilter& filter, HGLOBAL divisions);

// The to-do print settings' options: the bytes of fill holidays and fill banners.
inline const uint8_t* ToDoPrintOptionBytes(const DataPrefs* prefs) {
  return reinterpret_cast<const uint8_t*>(&prefs->todoPrintOptions[2]);
}
