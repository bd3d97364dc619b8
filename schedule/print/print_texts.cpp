// The colours and texts the print pages share: category, group and to-do colours, the lines
// of to-dos with their group headings and tab columns, and month arithmetic.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "data/core/record_type_numbers.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "platform/base/mbstring.h"
#include "schedule/print/print_page.h"
#include "schedule/records/record_util.h"
#include "schedule/view/item_texts.h"
#include "schedule/view/todo_line_painter.h"
#include "util/records/repeat_rule.h"

namespace {


// schedule_print_page.cpp compares colours with this same value to turn grey items black outside
// the printed month, so both constants must change together.
constexpr COLORREF kGrey = 0xC0C0C0;

// Tab columns of the to-do list pages, in characters.
constexpr int kMarkColumn = 4;
constexpr int kCategoryColumn = 16;
constexpr int kPersonColumn = 16;
// PadColumns picks the width of the date column with homeWords[2] + 3 * homeWords[1], which gives
// two rows of three.
constexpr int kDateColumns[6] = {40, 40, 48, 24, 24, 24};
constexpr int kTabWidth = 4;

// Each mark is one double-byte character and two blanks, four bytes in a double-byte code page,
// which fills kMarkColumn. DrawToDoText cuts off the first two bytes as the mark, so the shape of
// these strings must stay. Any priority other than 0, 1 or 2 gets the last mark.
const char* PriorityMark(int priority) {
  switch (priority) {
    case 0: return "緊  ";
    case 1: return "Ａ  ";
    case 2: return "Ｂ  ";
    default: return "Ｃ  ";
  }
}

}  // namespace

// Compares whole values, so a neighbouring shade does not count as light. COLORREF keeps red in
// the lowest byte: 0x00FFFF is yellow and 0xFFFF00 is cyan.
bool CPrintPage::IsLightColour(COLORREF colour) {
  for (COLORREF light : {0x008080u, 0x00FF00u, 0x00FFFFu, 0x808080u, 0xC0C0C0u, 0xFF00FFu, 0xFFFF00u})
    if (colour == light) return true;
  return false;
}

std::optional<CategoryEntry> CPrintPage::FindCategory(HGLOBAL table, int count, DWORD key) {
  if (table == 0 || count <= 0) return std::nullopt;
  LockedBlock block(table);
  const auto* entries = static_cast<const CategoryEntry*>(block.data());
  if (entries == nullptr) return std::nullopt;
  // The count from the settings is not relied on alone: a count of 10 with a block that holds 4
  // entries reads 4.
  size_t available = std::min<size_t>(size_t(count), block.size() / sizeof(CategoryEntry));
  for (size_t i = 0; i < available; ++i) {
    if (entries[i].key != key) continue;
    // Returned as a copy because the lock on the table ends with this function. The name is closed
    // with a zero so that it can be used as a C string.
    CategoryEntry entry = entries[i];
    entry.name[sizeof entry.name - 1] = '\0';
    return entry;
  }
  return std::nullopt;
}

// Later steps win over earlier ones: the category's colour, then the group's, then grey.
// Monochrome printing skips them all and gives black, as does an unknown category without a group
// colour.
COLORREF CPrintPage::GetItemColor(HGLOBAL categoryTable, int count, DWORD categoryKey, DWORD groupKey,
                                  BOOL greyOption) const {
  if (monochrome) return 0;
  COLORREF colour = 0;
  if (std::optional<CategoryEntry> category = FindCategory(categoryTable, count, categoryKey)) colour = category->colour;
  // Keys below 3 keep the category's colour.
  if (groupKey >= 3) {
    COLORREF group = 0;
    if (CRecordUtil().GetGroupColor(groupKey, &group)) colour = group;
  }
  if (greyOption && dataPrefs != nullptr && dataPrefs->longs234[0] != 0) colour = kGrey;
  return colour;
}

COLORREF CPrintPage::GetToDoColor(HGLOBAL categoryTable, int count, DWORD categoryKey, DWORD groupKey,
                                  const ToDoRecord* todo) const {
  COLORREF colour = GetItemColor(categoryTable, count, categoryKey, groupKey, FALSE);
  // A to-do whose second key word is 0 keeps its category or group colour, even when finished or
  // overdue.
  if (monochrome || dataPrefs == nullptr || todo == nullptr || todo->key.word[1] == 0) return colour;
  // Tested before the due moment, so a finished to-do that is also past due gets the finished
  // colour.
  if (todo->finished != 0) return dataPrefs->calendarColours[4].colour;
  if (ToDoDueMoment(todo) < ClockSeconds()) return dataPrefs->calendarColours[5].colour;
  return colour;
}

// Leaves `out` as it was when the key is not found, so callers pass an empty string.
void CPrintPage::GetCategoryName(CString& out, HGLOBAL table, int count, DWORD key) {
  if (std::optional<CategoryEntry> category = FindCategory(table, count, key)) out = category->name;
}

CString CPrintPage::FirstLine(const CString& text) { return FirstLineOf(text); }

CTime CPrintPage::AddMonths(CTime date, int years, int months, int day) {
  // Months counted from January of year 0, so that the year end needs no special case.
  int total = date.GetYear() * 12 + (date.GetMonth() - 1) + years * 12 + months;
  // For example, November 2024 plus 3 months gives 2024 * 12 + 10 + 3 = 24301, which is year 2025
  // with remainder 1, so February 2025.
  int year = total / 12;
  int month = total % 12 + 1;
  return CTime(year, month, month == date.GetMonth() ? day : 1, 0, 0, 0);
}

// The bytes are read as unsigned, since a lead byte lies above 0x7F and would turn negative as a
// signed char.
BOOL CPrintPage::HasDoubleByteChar(const CString& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(static_cast<const char*>(text));
  for (int i = 0; i < text.GetLength(); ++i)
    if (_ismbblead(bytes[i])) return TRUE;
  return FALSE;
}

void CPrintPage::GetToDoSortKey(CString& out, const ToDoRecord* todo, int order) const {
  out = CRecordUtil().FormatToDoSortKey(todo, 1, order);
}

StoredEntry CPrintPage::CopyRepeatToToDo(const RepeatRecord* master, size_t length) {
  StoredEntry todo = CRecordUtil().RepeatToToDoRecord(master, length);
  // The master is read only after a filled result has shown that it was long enough.
  if (!todo.empty())
    todo.As<ToDoRecord>()->repeatKey.word[1] = master->repeatKind == kRepeatDailyToDo ? kDailyRepeatToDo : kOtherRepeatToDo;
  return todo;
}

// The caller keeps the three `last` strings from one to-do to the next and clears them where a new
// list begins. `heading` is set only when a category or person group begins, so it must come in
// empty. A new priority group returns TRUE without a heading.
BOOL CPrintPage::FormatToDoLine(CString& heading, CString& line, CString& lastCategory, CString& lastPerson,
                                CString& lastPriority, const ToDoRecord* todo) const {
  line.Empty();
  if (dataPrefs == nullptr || todo == nullptr) return FALSE;
  const int order = isToDoPage ? layoutValue1 : dataPrefs->bytes550[0];
  // The switches of the date pages and of the to-do pages lie side by side.
  const uint16_t* switches = dataPrefs->listSwitches + (isToDoPage ? 2 : 1);
  // The switches lie two apart: a date page reads entries 1, 3, 5, 7 and 9, a to-do page 2, 4, 6,
  // 8 and 10.
  const bool showCategory = switches[0] != 0;
  const bool showMark = switches[2] != 0;
  const bool showDates = switches[4] != 0;
  const bool showPerson = switches[6] != 0;
  const bool showSubject = switches[8] != 0;

  CString category;
  GetCategoryName(category, dataPrefs->todoCategories, dataPrefs->todoCategoryCount, todo->group);
  const CString mark = PriorityMark(todo->priority);
  const CString dates = CRecordUtil().FormatToDoDates(todo);
  // The length is limited to the field, as a name that fills it has no closing zero.
  const CString name(todo->person, int(strnlen(todo->person, sizeof todo->person)));
  const CString person = name.IsEmpty() ? CString(" ") : "[" + name + "]";
  const CString subject = todo->subject;

  BOOL newGroup = FALSE;
  if (order == 0) {
    if (category != lastCategory && showCategory) {
      heading = category;
      lastCategory = category;
      newGroup = TRUE;
    }
  } else if (order == 3) {
    if (person != lastPerson && showPerson) {
      heading = person;
      lastPerson = person;
      newGroup = TRUE;
    }
  } else if (mark != lastPriority) {
    lastPriority = mark;
    newGroup = TRUE;
  }

  if (!isToDoPage) {
    if (showMark) line += mark;
    if (showDates) line += dates;
    // In order 0 the category stands in the heading, so the line leaves it out; order 3 does the
    // same with the person.
    if (order != 0 && showCategory) line += " [" + category + "]";
    if (order != 3 && showPerson) line += " " + person;
    if (showSubject) line += " " + subject;
    return newGroup;
  }
  if (showMark) line += mark;
  if (showDates) {
    line += dates;
    PadColumns(0x2, line);
  }
  // PadColumns measures from the start of the line, so each later call must name the date column
  // again when it is shown.
  const int f = showDates ? 0x2 : 0;
  if (order == 0) {
    if (showPerson) {
      line += person;
      PadColumns(f | 0x4, line);
    }
  } else {
    if (showCategory) {
      line += "[" + category + "]";
      PadColumns(f | 0x4, line);
    }
    if (order != 3 && showPerson) {
      line += person;
      // With dates 40 wide, the subject starts at 40 + 16 + 16 = 72 when the category is shown,
      // and at 56 when it is not.
      PadColumns(showCategory ? f | 0x4 | 0x8 : f | 0x8, line);
    }
  }
  if (showSubject) line += subject;
  return newGroup;
}

void CPrintPage::PadColumns(int flags, CString& line) const {
  int target = 0;
  if (flags & 0x1) target += kMarkColumn;
  if (flags & 0x2) {
    const int index = dataPrefs != nullptr ? dataPrefs->homeWords[2] + 3 * dataPrefs->homeWords[1] : 0;
    target += index >= 0 && index < 6 ? kDateColumns[index] : kDateColumns[0];
  }
  if (flags & 0x4) target += kCategoryColumn;
  if (flags & 0x8) target += kPersonColumn;

  const bool markShown = dataPrefs != nullptr && dataPrefs->listSwitches[4] != 0;
  const char* text = line;
  int length = line.GetLength();
  // The mark's four characters are skipped, because the targets above are counted from the end of
  // the mark.
  int start = markShown ? std::min(length, kMarkColumn) : 0;
  int width = 0;
  int run = 0;
  for (int i = start; i < length; ++i) {
    if (text[i] != '\t') {
      ++run;
      continue;
    }
    // Replays the tabs already in the line: a tab after text rounds up to a multiple of 4, a
    // further tab adds 4. After 22 characters the first tab gives 24 and the second 28.
    width = run == 0 ? (width / kTabWidth + 1) * kTabWidth : (width + run + kTabWidth - 1) / kTabWidth * kTabWidth;
    run = 0;
  }
  width += run;
  // A line already past its target still gets one tab to part the columns. Text of width 22 with
  // target 40 gets 18 / 4 + 1 = 5 tabs, which step through 24, 28, 32 and 36 to 40; an empty
  // column gets 40 / 4 = 10.
  int tabs = width > target ? 1 : (target - width) / kTabWidth + (width != 0 ? 1 : 0);
  line += CString('\t', tabs);
}
