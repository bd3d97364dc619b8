/*
 * Chooses the colour of a schedule's box on the printed pages and draws the box, either filled
 * with that colour or outlined on white with the subject in it.
 */
#include <optional>

#include "data/settings/data_prefs.h"
#include "schedule/print/schedule_print_page.h"
#include "schedule/records/record_util.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

// Later choices override earlier ones: white, then the category's colour, then the group's if
// divisionKey is above 2 and the lookup succeeds. Monochrome skips them all and gives black.
COLORREF CSchedulePrintPage::GetBoxColor(HGLOBAL categoryTable, int count, DWORD categoryKey,
                                         DWORD divisionKey) const {
  if (monochrome) return 0;
  COLORREF colour = kWhite;
  if (std::optional<CategoryEntry> category = FindCategory(categoryTable, count, categoryKey)) colour = category->colour;
  COLORREF group = 0;
  if (divisionKey > 2 && CRecordUtil().GetGroupColor(divisionKey, &group)) colour = group;
  return colour;
}

void CSchedulePrintPage::DrawScheduleBox(const CRect& box, COLORREF colour, const ScheduleRecord* schedule) {
  const COLORREF textBefore = dc->GetTextColor();
  if (titleBandFilled == 1) {
    CBrush fill(colour);
    dc->FillRect(&box, &fill);
    dc->SetTextColor(IsLightColour(colour) ? RGB(0, 0, 0) : kWhite);
  } else {
    // Rectangle fills with the selected brush, so white is selected for the call and the previous
    // brush put back.
    HGDIOBJ brush = dc->SelectStockObject(WHITE_BRUSH);
    dc->Rectangle(&box);
    dc->SelectObject(brush);
    // A box without a colour of its own is white: its subject is written in black.
    dc->SetTextColor(colour == kWhite ? RGB(0, 0, 0) : colour);
  }
  if (dataPrefs != nullptr && dataPrefs->longs498[2] != 0) {
    const CString subject(schedule->subject);
    // A copy moved in by 1 on each side keeps the subject off the outline.
    CRect inside = box;
    inside.DeflateRect(1, 1);
    dc->DrawText(subject, subject.GetLength(), &inside, DT_WORDBREAK | DT_NOPREFIX);
  }
  dc->SetTextColor(textBefore);
}
