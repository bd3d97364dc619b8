// The base of every page layout the schedule module prints: one object per print job. It holds
// the printer's context, the paper in device pixels (with sheets of two or three refill forms),
// the header with the print date and the title band, the fonts made from the print settings'
// font blocks, the colours of categories, groups and to-dos, and the texts of to-do lines.
#pragma once

#include <ctime>
#include <optional>
#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/afx/collections.h"
#include "platform/afx/cstring.h"
#include "platform/afx/ctime.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/geometry.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

struct AppPrefs;
class CHolidayData;

// The print settings' records under the names the print code uses.
using PRINTPAPER = PrintSettings;  // paper, orientation (value: 0 upright, 1 sideways), three fonts
using FONTBLOCK = FontSetting;
using DAYSTYLE = ColourSetting;

// One font of SelectFittingFonts with its own style bytes.
struct FittingFont {
  CFont* font;
  BYTE style[4];
  COLORREF colour;
};

class CPrintPage {
 public:
  CPrintPage(CDC* dc, int copies, time_t rangeStart, time_t rangeEnd, int layoutValue1, int layoutValue2,
             int isSchedulePrint);
  virtual ~CPrintPage();
  CPrintPage(const CPrintPage&) = delete;
  CPrintPage& operator=(const CPrintPage&) = delete;

  // Draws the print date (and `extra`) above the area, then the title in its band; the result
  // is the title's extent.
  virtual CSize DrawHeader(const CString& title, BOOL printDate, LPCSTR extra);
  virtual COLORREF GetWeekdayColor(int dayIndex);
  virtual COLORREF GetDateColor(CTime date);
  // A point font of the block (or of `pointSize` points), with the style's bytes added.
  virtual CFont* SelectFont(CFont* font, const BYTE style[4], COLORREF colour, const FONTBLOCK& block, int width,
                            int pointSize, BOOL heavy);
  // A font whose widest character is at most `width` and whose height at most `pointSize`
  // device units (32 when 0), shrunk until it fits; it stays selected.
  virtual CFont* SelectFittingFont(CFont* font, const BYTE style[4], COLORREF colour, const FONTBLOCK& block,
                                   int width, int pointSize, BOOL heavy);
  // Four fonts of the block that all fit the box, lowered together half a point at a time; the
  // fourth stays selected. FALSE when a font cannot be made.
  virtual BOOL SelectFittingFonts(FittingFont fonts[4], const FONTBLOCK& block, int width, int height,
                                  int pointSize, BOOL heavy);
  virtual CFont* SelectWeekdayFont(CFont* font, int width, int height, int dayIndex);
  virtual CFont* SelectDayFont(CFont* font, int width, int height, CTime date);
  virtual CFont* SelectTextFont(CFont* font, int width, int height);
  virtual CFont* SelectTextDayFont(CFont* font, int width, int height, CTime date);
  // The column (1..7) of a weekday (1 Sunday .. 7 Saturday) in a week beginning at `weekStart`.
  virtual int GetWeekdayColumn(int dayOfWeek);
  // Prints the forms of sheet `sheet` (from 1).
  virtual void PrintSheet(int sheet);
  // Places the draw area for form `page` (from 1) and draws the refill form's marks; layouts
  // run this first and then draw.
  virtual void DrawPage(int page);

  void SetPaper(const PRINTPAPER& paper);
  int GetSheetCount() const;
  BOOL IsSystemNotebookForm() const;
  BOOL IsForm(int form) const;
  BOOL IsLabelSheetForm(int kind) const;
  int FindFormIndex(int form) const;

  COLORREF GetItemColor(HGLOBAL categoryTable, int count, DWORD categoryKey, DWORD groupKey, BOOL greyOption) const;
  COLORREF GetToDoColor(HGLOBAL categoryTable, int count, DWORD categoryKey, DWORD groupKey,
                        const ToDoRecord* todo) const;
  CFont* SelectItemFont(CFont* font, int width, int height, const ToDoRecord* todo);
  CFont* SelectContentFont(CFont* font, int width, int height, int band, BOOL withStyle);

  // The heading and line of a to-do; TRUE when it begins a new group of the order.
  BOOL FormatToDoLine(CString& heading, CString& line, CString& lastCategory, CString& lastPerson,
                      CString& lastPriority, const ToDoRecord* todo) const;
  // Appends the tabs that bring the line to the columns named by `flags`.
  void PadColumns(int flags, CString& line) const;
  static void GetCategoryName(CString& out, HGLOBAL table, int count, DWORD key);
  // The category of `key` in a table of `count` entries, read no further than the block goes.
  static std::optional<CategoryEntry> FindCategory(HGLOBAL table, int count, DWORD key);
  static CString FirstLine(const CString& text);
  // The date `years` and `months` on, on day `day` when the month stays, else the 1st; 0:00.
  static CTime AddMonths(CTime date, int years, int months, int day);
  static BOOL HasDoubleByteChar(const CString& text);
  void GetToDoSortKey(CString& out, const ToDoRecord* todo, int order) const;
  // A to-do entry made from a repeating to-do's master; its kind word is 1 for a daily to-do.
  // Empty for a master shorter than its fixed part.
  static StoredEntry CopyRepeatToToDo(const RepeatRecord* master, size_t length);

  CDC* dc = nullptr;
  AppPrefs* appPrefs = nullptr;
  DataPrefs* dataPrefs = nullptr;
  const CHolidayData* holidays = nullptr;
  PRINTPAPER paper{};
  CTime rangeStart;
  CTime rangeEnd;
  uint16_t dayStartMinute = 0;
  uint16_t dayEndMinute = 1440;
  CRect pageArea;
  CRect drawArea;
  int copies = 0;
  int layoutValue1 = 0;
  int layoutValue2 = 0;
  CPoint position;
  int weekStart = 0;
  CPoint gridOrigin;
  CSize cellSize;
  std::vector<int> divisions;  // ended by 0
  int isToDoPage = 0;
  int pageCount = 0;
  CPtrArray records;  // copies a layout collected, made with std::malloc
  int titleBandFilled = 0;
  int isSchedulePrint = 0;
  int monochrome = 0;
  int printFormMarks = 1;

 protected:
  // Bar and box colours light enough for black text.
  static bool IsLightColour(COLORREF colour);
  // Device pixels of millimetres across and down.
  int HorizontalPixels(int millimetres) const;
  int VerticalPixels(int millimetres) const;

 private:
  void DrawFormMarks(const PrintPaperEntry& form);
};

// Entry kind word of a to-do made from a master (at the repeat key's second word).
inline constexpr DWORD kDailyRepeatToDo = 1;
inline constexpr DWORD kOtherRepeatToDo = 2;
