/*
 * Turns a paper in millimetres into drawing areas in device pixels and draws what the print pages
 * share. SetPaper must run before any drawing: it computes pageArea, the area of the first form on
 * a sheet. PrintSheet then calls DrawPage for each form of the sheet, and DrawPage starts again
 * from pageArea and shifts drawArea to that form. DrawHeader places the title by drawArea, with
 * fonts from the select methods, whose plain answers stand at the end. The constructor gathers the
 * divisions to print, and the destructor frees the collected records.
 */
#include "schedule/print/print_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "platform/ui/printer_dc.h"
#include "schedule/module/sched_app.h"
#include "util/print/paper_forms.h"

namespace {

// Binder holes of the refill forms: positions along the long side and distance from the edge.
struct BinderHoles {
  int form;
  // In millimetres, to the near side of each hole and not its centre.
  int positions[6];
  // Also in millimetres to the near side: with 3, a hole covers 3 to 7.
  int edge;
};
// Tested in this order: the standard form's name begins the other two.
const BinderHoles kBinderHoles[] = {
    {kSlimForm, {20, 39, 58, 108, 127, 146}, 3},
    {kPocketForm, {14, 33, 52, 71, 90, 109}, 3},
    {kNotebookForm, {20, 39, 58, 108, 127, 146}, 5},
};
// Diameter in millimetres.
constexpr int kHoleSize = 4;

// The three forms of an L7901 sheet lie under a strip of 40 mm and share 12 mm of trim.
constexpr int kL7901Strip = 40;
constexpr int kL7901Trim = 12;

}  // namespace

// Builds the list of division ids from three flags: 0x0011 gives 1, 2, 0, and 0x0100 adds the
// user's groups. Without data preferences the list is just the closing 0.
CPrintPage::CPrintPage(CDC* printer, int copyCount, time_t start, time_t end, int value1, int value2,
                       int schedulePrint)
    : dc(printer),
      appPrefs(static_cast<AppPrefs*>(GetAppPrefsPtr())),
      dataPrefs(static_cast<DataPrefs*>(GetDataPrefsPtr())),
      holidays(&SchedApp().m_holidays),
      rangeStart(start),
      rangeEnd(end),
      copies(copyCount),
      layoutValue1(value1),
      layoutValue2(value2),
      isSchedulePrint(schedulePrint) {
  if (dataPrefs != nullptr) {
    uint16_t shown = schedulePrint == 1 ? dataPrefs->scheduleDivisionFlags : dataPrefs->todoDivisionFlags;
    if (shown & 0x0001) divisions.push_back(1);
    if (shown & 0x0010) divisions.push_back(2);
    if (shown & 0x0100) {
      LockedBlock block(dataPrefs->divisions);
      const auto* groups = static_cast<const DivisionInf*>(block.data());
      // The stored count is capped by what the block really holds, so a count too large can't read
      // past its end.
      size_t count = std::min<size_t>(dataPrefs->divisionCount, block.size() / sizeof(DivisionInf));
      for (size_t i = 0; groups != nullptr && i < count; ++i)
        if (groups[i].state == 0 && groups[i].onServer == 1) divisions.push_back(int(groups[i].key));
    }
  }
  divisions.push_back(0);
}

// The entries are released with std::free, so whatever goes into `records` must come from
// std::malloc, as the copies of SortedRecords do.
CPrintPage::~CPrintPage() {
  for (int i = 0; i < records.GetSize(); ++i) std::free(records.GetAt(i));
  records.RemoveAll();
}

// Multiplies before dividing to keep precision, then rounds down: on a device 210 mm and 4960
// pixels wide, 20 mm give 472. Without a device context, or with a size of 0, the result is 0.
int CPrintPage::HorizontalPixels(int millimetres) const {
  int size = dc != nullptr ? dc->GetDeviceCaps(HORZSIZE) : 0;
  return size > 0 ? millimetres * dc->GetDeviceCaps(HORZRES) / size : 0;
}

int CPrintPage::VerticalPixels(int millimetres) const {
  int size = dc != nullptr ? dc->GetDeviceCaps(VERTSIZE) : 0;
  return size > 0 ? millimetres * dc->GetDeviceCaps(VERTRES) / size : 0;
}

// Keeps its own upright copy of the paper and derives the area of one form from it, less the
// margins.
void CPrintPage::SetPaper(const PRINTPAPER& settings) {
  paper = settings;
  paper.paper.name[sizeof paper.paper.name - 1] = '\0';
  // The print dialogs store a sideways paper's sizes as it lies; the page keeps them upright.
  if (paper.value == 1 && paper.paper.width > paper.paper.height) std::swap(paper.paper.width, paper.paper.height);
  const char* name = paper.paper.name;
  const bool sideways = paper.value == 1;
  // Sideways papers are measured as they lie in the printer.
  int width = sideways ? paper.paper.height : paper.paper.width;
  int height = sideways ? paper.paper.width : paper.paper.height;
  // Three forms share this sheet. On a paper of 210 by 297, an upright form is 210 - 40 = 170 wide
  // and (297 - 12) / 3 = 95 high; sideways the two change places. The lower limits keep each side
  // at 1 mm or more.
  if (IsForm(kL7901Form)) {
    if (sideways) {
      width = std::max(width - kL7901Trim, 3) / 3;
      height = std::max(height - kL7901Strip, 1);
    } else {
      width = std::max(width - kL7901Strip, 1);
      height = std::max(height - kL7901Trim, 3) / 3;
    }
  } else if (IsForm(kL7902Form)) {
    if (sideways) width /= 2;
    else height /= 2;
  }
  pageArea = CRect(0, 0, HorizontalPixels(width), VerticalPixels(height));
  const int32_t* margins = paper.paper.margins;  // left, top, right, bottom
  pageArea.left += HorizontalPixels(margins[0]);
  pageArea.top += VerticalPixels(margins[1]);
  pageArea.right -= HorizontalPixels(margins[2]);
  pageArea.bottom -= VerticalPixels(margins[3]);
  // Device coordinates start at the printable corner, not at the paper's edge. Shifting back by
  // the printer's offset makes the margins count from the edge; bound refill forms skip this.
  if (!IsBoundRefillForm(name) && dc != nullptr) {
    POINT offset{0, 0};
    if (dc->Escape(GETPRINTINGOFFSET, 0, nullptr, &offset) > 0) pageArea.OffsetRect(-offset.x, -offset.y);
  }
  drawArea = pageArea;
}

// Rounds up, so 7 pages at three forms a sheet need 3 sheets.
int CPrintPage::GetSheetCount() const {
  int forms = FormsPerSheet(paper.paper.name);
  return pageCount <= 0 ? 0 : (pageCount + forms - 1) / forms;
}

BOOL CPrintPage::IsSystemNotebookForm() const { return ::IsSystemNotebookForm(paper.paper.name); }
BOOL CPrintPage::IsForm(int form) const { return ::IsForm(paper.paper.name, form); }
BOOL CPrintPage::IsLabelSheetForm(int kind) const { return ::IsLabelSheetForm(paper.paper.name, kind); }
int CPrintPage::FindFormIndex(int form) const { return ::FindFormIndex(appPrefs, form); }

// Sheets count from 1: at three forms, sheet 3 covers pages 7 to 9 and stops after 7 if that is
// the last. The first form of a sheet is drawn without a look at pageCount.
void CPrintPage::PrintSheet(int sheet) {
  int forms = FormsPerSheet(paper.paper.name);
  for (int page = forms * (sheet - 1) + 1; page <= forms * sheet; ++page) {
    if (page > forms * (sheet - 1) + 1 && page > pageCount) break;
    DrawPage(page);
  }
}

void CPrintPage::DrawPage(int page) {
  // Starting from pageArea each time keeps the shifts of earlier pages from adding up.
  drawArea = pageArea;
  if (appPrefs == nullptr || appPrefs->papers == 0 || dc == nullptr) return;
  PrintPaperEntry form{};
  const bool known = FindPaper(appPrefs, paper.paper.name, &form);
  const bool sideways = paper.value == 1;
  CPoint offset(0, 0);
  if (IsForm(kL7901Form)) {
    const int step = VerticalPixels((paper.paper.height - kL7901Trim) / 3);
    // Pages 1, 2, 3 take steps 0, 1, 2, and page 4 begins again at 0.
    const int steps = page % 3 == 2 ? 1 : page % 3 == 0 ? 2 : 0;
    if (sideways) {
      offset.x = step * steps;
    } else {
      offset.x = VerticalPixels(kL7901Strip);
      offset.y = step * steps;
    }
  } else if (IsForm(kL7902Form)) {
    if (page % 2 == 0) (sideways ? offset.x : offset.y) = VerticalPixels(paper.paper.height / 2);
  } else if (known && printFormMarks == 1) {
    DrawFormMarks(form);
  }
  drawArea.OffsetRect(offset.x, offset.y);
  // Lets text lie over a filled band without a background box of its own.
  dc->SetBkMode(TRANSPARENT);
}

void CPrintPage::DrawFormMarks(const PrintPaperEntry& form) {
  const bool sideways = paper.value == 1;
  for (const BinderHoles& holes : kBinderHoles) {
    // Only the first form that matches is drawn, hence the return at the end of the loop body.
    if (!IsForm(holes.form)) continue;
    const int longSide = sideways ? form.width : form.height;
    const int shortSide = sideways ? form.height : form.width;
    // The frame comes before the holes because Rectangle also fills its inside and would cover
    // them.
    dc->Rectangle(0, 0, HorizontalPixels(sideways ? longSide : shortSide),
                  VerticalPixels(sideways ? shortSide : longSide));
    // The row of holes follows the long side: a first hole at 20 with edge 3 covers x 3 to 7 and y
    // 20 to 24 upright, and the reverse sideways.
    for (int position : holes.positions) {
      const int x = sideways ? position : holes.edge;
      const int y = sideways ? holes.edge : position;
      dc->Ellipse(HorizontalPixels(x), VerticalPixels(y), HorizontalPixels(x + kHoleSize),
                  VerticalPixels(y + kHoleSize));
    }
    return;
  }
}

// Draws the title band at the top of drawArea and returns the title's extent, from which a caller
// can tell the height used. The text colour set here stays in the device context.
CSize CPrintPage::DrawHeader(const CString& title, BOOL printDate, LPCSTR extra) {
  CString corner;
  if (printDate) corner = CTime::GetCurrentTime().Format("%Y/%m/%d %H:%M:%S");
  if (extra != nullptr) corner += extra;
  if (!corner.IsEmpty()) {
    CFont small;
    small.CreatePointFont(80, "標準明朝", dc);
    CFont* before = dc->SelectObject(&small);
    dc->SetTextColor(0);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    CRect line = drawArea;
    // Moves the line up by its own height, so the date and the extra text stand above drawArea.
    line.OffsetRect(0, -metrics.tmHeight);
    dc->DrawText(corner, corner.GetLength(), &line, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    dc->SelectObject(before);
  }
  const int points = IsSystemNotebookForm() ? 16 : 26;
  CFont font;
  // Selecting may give null, as the plain methods below do; the title then uses the current font
  // and there is nothing to put back.
  CFont* before = HasDoubleByteChar(title) ? SelectTextDayFont(&font, 0, points, CTime(0))
                                           : SelectTextFont(&font, 0, points);
  // Measured only after the font is selected, since the band's height comes from it.
  CSize extent = dc->GetTextExtent(title);
  CRect band(drawArea.left + 1, drawArea.top + 1, drawArea.right, drawArea.top + extent.cy + 1);
  if (titleBandFilled == 1) {
    CBrush fill(monochrome ? RGB(0, 0, 0) : RGB(0, 0, 0x80));
    dc->FillRect(&band, &fill);
    dc->SetTextColor(RGB(255, 255, 255));
  } else {
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    // With no brush, Rectangle draws just the outline.
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&band);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetTextColor(monochrome ? RGB(0, 0, 0) : RGB(0, 0, 0x80));
  }
  dc->DrawText(title, title.GetLength(), &band, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // `font` is destroyed on return, so it must leave the device context first.
  if (before != nullptr) dc->SelectObject(before);
  return extent;
}

COLORREF CPrintPage::GetWeekdayColor(int) { return 0; }
COLORREF CPrintPage::GetDateColor(CTime) { return 0; }
// Null from this and the next three methods means that no font was selected.
CFont* CPrintPage::SelectWeekdayFont(CFont*, int, int, int) { return nullptr; }
CFont* CPrintPage::SelectDayFont(CFont*, int, int, CTime) { return nullptr; }
CFont* CPrintPage::SelectTextFont(CFont*, int, int) { return nullptr; }
CFont* CPrintPage::SelectTextDayFont(CFont*, int, int, CTime) { return nullptr; }

// Columns run from 1 to 7. With weekStart 1, day 2 gives column 1 and day 1 gives -1, which the
// added 7 turns into 6 and so column 7; C++ remainders keep the minus sign.
int CPrintPage::GetWeekdayColumn(int dayOfWeek) { return ((dayOfWeek - weekStart - 1) % 7 + 7) % 7 + 1; }
