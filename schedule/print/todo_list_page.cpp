/*
 * Prints the selected to-dos as lines of text over one or more pages. The constructor gathers
 * records through `sorted_`, then runs a trial layout that notes in `pageStarts` the record each
 * page begins with; DrawPage later draws just that slice. Both format the lines with
 * FormatToDoLine, passing the last group strings along, so a change to the layout in one must be
 * made in the other. For current to-dos, occurrences of repeating ones are parked in
 * `pendingInstances` during the to-do pass and settled during the pass over the masters.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/store/find_keys.h"
#include "data/store/record_read.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "schedule/print/todo_pages.h"
#include "util/records/repeat_rule.h"
#include "schedule/view/todo_line_painter.h"
#include "util/record_dates.h"

namespace {

// The low 24 bits of a key's second word. Non-zero in `repeatKey`, they mark a to-do as an
// occurrence of a repeating one. A word with high bits alone, such as 0x01000000, is neither an
// occurrence nor a single to-do, and CollectToDos passes it over.
constexpr uint32_t kSerialMask = 0x00FFFFFF;
constexpr int kDueDateOrder = 2;
// The priority mark that begins a line: a full-width letter and two blanks.
constexpr int kMarkBytes = 4;

const ToDoRecord* AsToDo(const void* copy) { return static_cast<const ToDoRecord*>(copy); }

// The line height of the page's to-do font.
int ItemLineHeight(CPrintPage& page) {
  CFont font;
  CFont* before = page.SelectItemFont(&font, 0, 0, nullptr);
  TEXTMETRICA metrics{};
  page.dc->GetTextMetrics(&metrics);
  // The former font goes back before `font` is destroyed on return, since GDI does not delete a
  // font still selected into a device context.
  if (before != nullptr) page.dc->SelectObject(before);
  return std::max(1, int(metrics.tmHeight));
}

}  // namespace

ToDoFindKey PrintToDoFindKey(const ToDoFilter& filter, const std::vector<int>& divisions) {
  ToDoFindKey key = MakeToDoFindKey(filter, ToRecordDate(LocalDateOf(ClockSeconds())));
  // The list that came with the key is released before the page's own takes its place, or its
  // handle would be lost.
  if (key.divisions != 0) GlobalFree(key.divisions);
  key.divisions = DivisionBlock(divisions);
  key.category = -1;
  return key;
}

DailyToDoFindKey PrintDailyToDoFindKey(const ToDoFilter& filter, HGLOBAL divisions) {
  DailyToDoFindKey key = MakeDailyToDoFindKey(filter, divisions);
  key.category = -1;
  return key;
}

CToDoListPrintPage::CToDoListPrintPage(CDC* printer, int copyCount, int sortOrder, int pageBreak)
    : CPrintPage(printer, copyCount, 0, 0, sortOrder, pageBreak, 0), filter_(CurrentToDoFilter()), sorted_(records) {
  isToDoPage = 1;
  if (dataPrefs == nullptr) return;
  SetPaper(dataPrefs->todoPrint);
  monochrome = dataPrefs->todoPrintOptions[1];
  titleBandFilled = ToDoPrintOptionBytes(dataPrefs)[1];
  printFormMarks = dataPrefs->todoPrintOptions[3];
  // The to-do pass must run first: it fills `pendingInstances`, which the repeating pass then
  // thins out and merges. With one-time to-dos alone no merge runs, and the destructor frees
  // whatever was parked.
  if (filter_.kind != kRepeatingKind) CollectToDos(kTodoType, sortOrder);
  if (filter_.kind != kOneTimeKind) CollectToDos(kRepeatType, sortOrder);
  // With no records `pageStarts` stays empty, so DrawPage returns at once for every page number.
  if (records.IsEmpty() || dc == nullptr) return;

  const int h = ItemLineHeight(*this);
  pageCount = 1;
  pageStarts = {0};
  drawArea = pageArea;
  CString lastCategory, lastPerson, lastPriority;
  for (int i = 0; i < records.GetSize(); ++i) {
    const ToDoRecord* todo = AsToDo(records.GetAt(i));
    CString heading, line;
    const BOOL newGroup = FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, todo);
    // Captured by reference, so the call after a page break measures the heading as formatted
    // anew. With h = 50 and an area from 0 to 120, a first to-do with heading ends at 100; a
    // second without one would reach 150, so it opens page 2, where its repeated heading makes it
    // 100 high.
    auto height = [&] { return (heading.IsEmpty() ? 0 : h) + (line.IsEmpty() ? 0 : h); };
    // A to-do goes to the next page when its lines would reach below the area; one that the
    // page holds alone stays.
    const bool pageHasLines = i > pageStarts.back();
    const bool groupBreak = sortOrder != kDueDateOrder && pageBreak != 0 && newGroup;
    if (pageHasLines && (groupBreak || drawArea.top + height() > drawArea.bottom)) {
      ++pageCount;
      pageStarts.push_back(i);
      drawArea = pageArea;
      // The first line of a page repeats its group's heading.
      CString category, person, priority;
      // Blank group strings match the empty ones DrawPage starts each page with, so the height
      // counted here includes the heading drawn there.
      heading.Empty();
      FormatToDoLine(heading, line, category, person, priority, todo);
    }
    drawArea.top += height();
  }
  // The trial layout moved the top down; the whole area is put back for the drawing.
  drawArea = pageArea;
}

CToDoListPrintPage::~CToDoListPrintPage() {
  for (void* copy : pendingInstances) std::free(copy);
  pendingInstances.clear();
  pageStarts.clear();
}

void CToDoListPrintPage::CollectToDos(int tableKind, int sortOrder) {
  const time_t now = ClockSeconds();
  const RecordDate today = ToRecordDate(LocalDateOf(now));
  ToDoFindKey key = PrintToDoFindKey(filter_, divisions);
  auto insert = [&](const ToDoRecord* todo, size_t size) {
    CString sortKey;
    GetToDoSortKey(sortKey, todo, sortOrder);
    sorted_.Insert(sortKey, todo, size);
  };
  auto insertDaily = [&](const LockedBlock<>& block) {
    StoredEntry todo = CopyRepeatToToDo(block.As<RepeatRecord>(), block.size());
    if (!todo.empty()) insert(todo.As<ToDoRecord>(), todo.size());
  };

  if (tableKind == kTodoType) {
    FindEach(kTodoType, TODO_FND, &key, [&](const LockedBlock<>& block) {
      const auto* todo = block.As<ToDoRecord>();
      if (todo == nullptr) return;
      const uint32_t master = todo->repeatKey.word[1];
      if ((master & kSerialMask) != 0) {
        // Occurrences of the current state wait for their master's turn.
        if (filter_.state == kCurrentToDos) AddPendingInstance(todo, block.size());
        return;
      }
      // What gets past here has no master at all: a single to-do, the one sort the category filter
      // is applied to.
      if (master != 0) return;
      if (filter_.category != -1 && todo->group != uint32_t(filter_.category)) return;
      insert(todo, block.size());
    });
  } else if (tableKind == kRepeatType && filter_.state != kFinishedToDos) {
    // Finished occurrences are not listed, so the finished to-dos have no repeating ones.
    FindEach(kRepeatType, TODO_FND, &key, [&](const LockedBlock<>& block) {
      const auto* master = block.As<RepeatRecord>();
      if (master == nullptr) return;
      // A daily to-do is listed from its master, converted to a to-do. When all are shown it goes
      // in here; for the current ones the RETD_FND find below checks its dates and time; in the
      // overdue state it is left out.
      if (master->repeatKind == kRepeatDailyToDo) {
        if (filter_.state == kAllToDos) insertDaily(block);
        return;
      }
      if (filter_.state == kCurrentToDos && CompareRecordDates(master->rangeStart, today) > 0) return;
      // The occurrence with the earliest from-date stands for the repeating to-do.
      std::vector<char> kept;
      // Later than the last year of the calendar, 2031, so the first occurrence met replaces it.
      // Equal dates replace too: of 5 May, 3 May and another 3 May, the last is kept.
      RecordDate keptFrom{2032, 1, 1};
      struct {
        RecKey master;
        uint32_t zero;
      } series{master->key, 0};
      FindEach(kTodoType, REPT_FND, &series, [&](const LockedBlock<>& occurrence) {
        const auto* todo = occurrence.As<ToDoRecord>();
        if (todo == nullptr || (todo->hideWhenOverdue == 1 && !filter_.hidden)) return;
        if (CompareRecordDates(todo->dueFrom, keptFrom) > 0) return;
        keptFrom = todo->dueFrom;
        const char* bytes = static_cast<const char*>(occurrence.data());
        kept.assign(bytes, bytes + occurrence.size());
      });
      if (kept.empty()) return;
      const ToDoRecord* instance = AsToDo(kept.data());
      // Only the earliest occurrence is tested, and one due at this very second is not yet
      // overdue.
      if (filter_.state == kOverdueToDos && ToDoDueMoment(instance) >= now) return;
      RemovePendingInstance(instance);
      insert(instance, kept.size());
    });
    // Has to follow the pass over the masters, because what is still parked now is what no master
    // replaced with its own choice.
    MergePendingInstances(sortOrder);
    if (filter_.state == kCurrentToDos) {
      // Borrows the division list of `key`, which is therefore freed only at the end of the
      // function.
      DailyToDoFindKey daily = PrintDailyToDoFindKey(filter_, key.divisions);
      FindEach(kRepeatType, RETD_FND, &daily, [&](const LockedBlock<>& block) {
        const auto* master = block.As<RepeatRecord>();
        if (master == nullptr || !HasDate(master->rangeStart)) return;
        const time_t start = LocalMidnightOf(ToCalendarDate(master->rangeStart));
        // The end day counts up to 23:59:59 (midnight plus 86399 seconds). Without an end date
        // `now` stands in, so the upper bound cannot exclude the to-do.
        const time_t end = HasDate(master->rangeEnd) ? LocalMidnightOf(ToCalendarDate(master->rangeEnd)) + 86399 : now;
        if (now < start || now > end) return;
        if (HasTime(master->startTime) && !filter_.hidden) {
          // The minute of the end time still counts: 17:30 gives 63059 seconds after midnight, or
          // 17:30:59. Hours above 23 and minutes above 59 are clamped, so the moment stays within
          // today.
          const time_t due = LocalMidnightOf(ToCalendarDate(today)) + std::min<int>(master->endTime.hour, 23) * 3600 +
                             std::min<int>(master->endTime.minute, 59) * 60 + 59;
          if (now > due) return;
        }
        insertDaily(block);
      });
    }
  }
  if (key.divisions != 0) GlobalFree(key.divisions);
}

void CToDoListPrintPage::AddPendingInstance(const ToDoRecord* record, size_t size) {
  if (record->finished == 1) return;
  auto copyOf = [&] {
    // The extra byte holds a NUL, which MergePendingInstances relies on when it measures the
    // subject with strlen.
    void* copy = std::malloc(size + 1);
    if (copy != nullptr) {
      std::memcpy(copy, record, size);
      static_cast<char*>(copy)[size] = '\0';
    }
    return copy;
  };
  for (void*& held : pendingInstances) {
    if (AsToDo(held)->repeatKey.word[1] != record->repeatKey.word[1]) continue;
    // Only a strictly earlier from-date replaces the held copy. The new copy is made before the
    // old is freed, so a failed allocation keeps the old one.
    if (CompareRecordDates(record->dueFrom, AsToDo(held)->dueFrom) < 0) {
      if (void* copy = copyOf()) {
        std::free(held);
        held = copy;
      }
    }
    return;
  }
  if (void* copy = copyOf()) pendingInstances.push_back(copy);
}

void CToDoListPrintPage::RemovePendingInstance(const ToDoRecord* record) {
  // One line a repeating to-do, as the to-do screen shows it: the master's own choice wins
  // over the occurrence kept for it.
  for (auto it = pendingInstances.begin(); it != pendingInstances.end(); ++it) {
    if (AsToDo(*it)->repeatKey.word[1] != record->repeatKey.word[1]) continue;
    std::free(*it);
    pendingInstances.erase(it);
    // Stopping here is enough, as AddPendingInstance holds at most one copy a master; the erase
    // has also made the iterator invalid.
    return;
  }
}

void CToDoListPrintPage::MergePendingInstances(int sortOrder) {
  for (void* held : pendingInstances) {
    const ToDoRecord* todo = AsToDo(held);
    bool keep = filter_.hidden || todo->hideWhenOverdue != 1;
    if (keep) {
      // Read only to learn whether the master still exists; the block is released straight away.
      HGLOBAL master = ReadDBRecord(kRepeatType, &todo->repeatKey);
      keep = master != 0;
      if (master != 0) GlobalFree(master);
    }
    if (keep) {
      CString key;
      GetToDoSortKey(key, todo, sortOrder);
      // The copy ends in the NUL it was made with.
      sorted_.Insert(key, todo, offsetof(ToDoRecord, subject) + std::strlen(todo->subject) + 1);
    }
    std::free(held);
  }
  pendingInstances.clear();
}

void CToDoListPrintPage::DrawTabbedText(CDC* dc, CString text, CRect rect, UINT format) {
  // The length of 4 limits the measure to "9868", so `four` is the width of four columns.
  int four = dc->GetTextExtent("986898", 4).cx;
  const int left = rect.left;
  // Where the columns leave the last piece (the subject) less than a third of the line, they
  // are drawn closer, so that it keeps its room.
  int columns = 0;
  // Counts the columns before the last piece by the same rule as the drawing loop below; the two
  // must stay alike. From column 0, a piece of 5 ends at column 8 and an empty one at column 4.
  for (int at = 0, tab = text.Find('\t'); tab >= 0; at = tab + 1, tab = text.Find('\t', at))
    columns = tab > at ? (columns + tab - at + 3) / 4 * 4 : columns / 4 * 4 + 4;
  const int room = rect.Width() * 2 / 3;
  if (columns > 0 && four * columns / 4 > room) four = std::max(1, room * 4 / columns);
  // Returns the right edge of the piece even when there was no room to draw it, so the next
  // position is still worked out.
  auto draw = [&](int length) {
    if (rect.left < rect.right) dc->DrawText(text, length, &rect, format);
    return rect.left + dc->GetTextExtent(text, length).cx;
  };
  int column = 0;
  for (int tab = text.Find('\t'); tab >= 0; tab = text.Find('\t')) {
    column += tab;
    int end = rect.left;
    if (tab > 0) {
      end = draw(tab);
      column = (column + 3) / 4 * 4;
    } else {
      column = column / 4 * 4 + 4;
    }
    // A piece wider than its columns, or columns beyond a narrow form's edge, would put the
    // next piece over it: the text then goes on a column after the piece.
    const int stop = left + four * column / 4;
    rect.left = stop < rect.right ? std::max(stop, end + four / 4) : end + four / 4;
    text = text.Mid(tab + 1);
  }
  draw(text.GetLength());
}

void CToDoListPrintPage::DrawPage(int page) {
  if (dc == nullptr || page < 1 || page > int(pageStarts.size())) return;
  CPrintPage::DrawPage(page);
  const int first = pageStarts[size_t(page - 1)];
  const int end = page < int(pageStarts.size()) ? pageStarts[size_t(page)] : records.GetSize();
  const bool markShown = dataPrefs != nullptr && dataPrefs->listSwitches[4] != 0;
  CString lastCategory, lastPerson, lastPriority;
  for (int i = first; i < end; ++i) {
    const ToDoRecord* todo = AsToDo(records.GetAt(i));
    // Back to black, or the heading would take the colour left by the to-do before it.
    dc->SetTextColor(0);
    CString heading, line;
    FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, todo);
    CFont headingFont;
    CFont* before = SelectItemFont(&headingFont, 0, 0, nullptr);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    CRect box(drawArea.left, drawArea.top, drawArea.right, drawArea.top + metrics.tmHeight);
    if (!heading.IsEmpty()) {
      const CString shown = FirstLine(heading);
      dc->DrawText(shown, shown.GetLength(), &box, DT_SINGLELINE | DT_NOPREFIX);
      box.OffsetRect(0, metrics.tmHeight);
      drawArea.top += metrics.tmHeight;
    }
    if (before != nullptr) dc->SelectObject(before);

    CFont lineFont;
    before = SelectItemFont(&lineFont, 0, 0, todo);
    dc->GetTextMetrics(&metrics);
    if (!line.IsEmpty()) {
      const COLORREF colour = GetToDoColor(dataPrefs->todoCategories, dataPrefs->todoCategoryCount, todo->group,
                                           todo->division, todo);
      if (markShown) {
        // The line's first four bytes are drawn in white on a box of the to-do's colour, then cut
        // off so that they are not printed twice. With a tmMaxCharWidth of 40 the box is 39 wide
        // and the text starts at 38. When marks are not shown, these bytes stay in the line as
        // ordinary text.
        CRect mark(box.left, box.top, box.left + metrics.tmMaxCharWidth - 1, box.bottom);
        CBrush fill(colour);
        dc->FillRect(&mark, &fill);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->DrawText(line, std::min(kMarkBytes, line.GetLength()), &mark, DT_SINGLELINE | DT_NOPREFIX);
        line = line.Mid(std::min(kMarkBytes, line.GetLength()));
        box.left += metrics.tmMaxCharWidth - 2;
      }
      dc->SetTextColor(colour);
      DrawTabbedText(dc, FirstLine(line), box, DT_SINGLELINE | DT_NOPREFIX);
      drawArea.top += metrics.tmHeight;
    }
    // `lineFont` is destroyed at the end of each turn of the loop, so it must be out of the device
    // context by then.
    if (before != nullptr) dc->SelectObject(before);
  }
}
