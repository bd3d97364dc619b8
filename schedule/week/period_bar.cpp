/*
 * Draws a period schedule's bar from the record in a movable memory block, and gives the bar's
 * text by itself. PaintPeriodBar copies what it needs and unlocks the block before drawing;
 * PeriodBarText then locks it again for the subject. A block that cannot be locked or is too small
 * for the record is left unpainted, and its text is empty.
 */
#include "schedule/week/period_bar.h"

#include <cstring>
#include <string>

#include "platform/base/global_memory.h"
#include "util/records/entry_records.h"
#include "schedule/records/record_util.h"
#include "schedule/view/bar_text_colour.h"
#include "schedule/view/todo_line_painter.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr COLORREF kPlainBar = RGB(0xC0, 0xC0, 0xC0);
constexpr int kMarkSize = 16;

bool SubjectsShown() { return view_prefs::Prefs() != nullptr && view_prefs::Prefs()->longs512[2] != 0; }

}  // namespace

CString PeriodBarText(HGLOBAL block) {
  const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
  std::string text;
  if (period != nullptr && GlobalSize(block) >= sizeof(PeriodScheduleRecord) && SubjectsShown()) {
    // The limit is what the block really holds after the start of the subject, at most 256 bytes;
    // strnlen stops there when no zero byte comes earlier.
    size_t room = std::min<size_t>(256, GlobalSize(block) - offsetof(PeriodScheduleRecord, subject));
    text.assign(period->subject, strnlen(period->subject, room));
    if (size_t cut = text.find("\r\n"); cut != std::string::npos) text.resize(cut);
  }
  GlobalUnlock(block);
  return CString(text.c_str());
}

void PaintPeriodBar(HDC dc, RECT box, HGLOBAL block, HFONT font, bool selected) {
  const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
  if (period == nullptr || GlobalSize(block) < sizeof(PeriodScheduleRecord)) {
    GlobalUnlock(block);
    return;
  }
  CRecordUtil util;
  COLORREF colour = kPlainBar;
  util.GetCategoryColor(2, period->group, &colour);
  // Comes after the category lookup, so a colour it sets replaces the category's; divisions below
  // 3 skip it.
  if (period->division >= 3) util.GetGroupColor(period->division, &colour);
  bool alarm = period->alarmOn != 0;
  GlobalUnlock(block);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, BarTextColour(colour));
  CString text = PeriodBarText(block);
  // Centred while it fits; a longer subject keeps its beginning and ends in an ellipsis.
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
  UINT align = extent.cx <= box.right - box.left ? DT_CENTER : DT_LEFT | DT_END_ELLIPSIS;
  DrawTextA(dc, text, -1, &box, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, previous);
  if (alarm) {
    HICON mark = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kAlarmMarkIcon));
    // An icon from LoadIcon is shared, so it is not destroyed here.
    if (mark != 0) DrawIconEx(dc, box.right - kMarkSize, box.bottom - 14, mark, kMarkSize, kMarkSize, 0, 0, DI_NORMAL);
  }
  // Comes last, so that the text and the alarm mark are inverted with the bar.
  if (selected) InvertRect(dc, &box);
}
