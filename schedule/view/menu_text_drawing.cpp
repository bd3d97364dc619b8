/*
 * Measures and paints menu texts with one shared choice of font and format flags, so the size
 * reported for an item matches what is drawn later. Each call creates its font afresh and gives it
 * up at the end.
 */
#include "schedule/view/menu_text_drawing.h"

#include <cstring>

#include "platform/afx/gdi_classes.h"
#include "platform/ui/ui.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_prefs.h"

namespace {

void CreateMenuFont(CFont* font) {
  const FontSetting* setting =
      view_prefs::ActiveFunction() == view_prefs::kToDoScreen ? view_prefs::ToDoFont() : view_prefs::ScheduleFont();
  // CreatePointFont takes tenths of a point, so a setting of 9 becomes 90. An unset face name or a
  // failed creation falls through to the 9-point default.
  if (setting != nullptr && setting->faceName[0] != '\0' && font->CreatePointFont(int16_t(setting->points) * 10, setting->faceName))
    return;
  font->CreatePointFont(90, "ＭＳ Ｐゴシック");
}

UINT Format(bool singleLine) { return DT_NOPREFIX | (singleLine ? DT_SINGLELINE : 0); }

}  // namespace

void MeasureMenuText(LPMEASUREITEMSTRUCT item, const char* text, bool singleLine, int margin) {
  HWND frame = ViewFrameWindow();
  HDC dc = GetDC(frame);
  CFont font;
  CreateMenuFont(&font);
  HGDIOBJ old = SelectObject(dc, HFONT(font));
  RECT rect = {0, 0, 0, 0};
  DrawTextA(dc, text, int(std::strlen(text)), &rect, DT_CALCRECT | Format(singleLine));
  // On a screen 1920 pixels wide, a margin of 50 limits the item to 1870; longer text keeps its
  // height and loses width.
  int limit = GetDeviceCaps(dc, HORZRES) - margin;
  SelectObject(dc, old);
  ReleaseDC(frame, dc);
  item->itemWidth = UINT(rect.right - rect.left < limit ? rect.right - rect.left : limit);
  item->itemHeight = UINT(rect.bottom - rect.top);
}

void DrawMenuText(LPDRAWITEMSTRUCT item, const char* text, bool singleLine) {
  bool selected = (item->itemAction & ODA_SELECT) != 0 && (item->itemState & ODS_SELECTED) != 0;
  COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  COLORREF paper = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU);
  CDC* dc = CDC::FromHandle(item->hDC);
  CBrush brush(paper);
  CPen pen(PS_SOLID, 1, paper);
  CBrush* oldBrush = dc->SelectObject(&brush);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->Rectangle(&item->rcItem);
  CFont font;
  CreateMenuFont(&font);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetTextColor(ink);
  dc->SetBkMode(TRANSPARENT);
  RECT rect = item->rcItem;
  dc->DrawText(text, int(std::strlen(text)), &rect, Format(singleLine));
  // The old objects go back before the font, pen and brush are destroyed, since a GDI object must
  // not be deleted while selected.
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
