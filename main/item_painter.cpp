/*
 * Paints the owner-drawn items of the frame. OnDrawItem saves the device context, hands the item
 * to CItemPainter::Draw and restores the context; Draw picks a branch mostly by control id, and
 * its result tells whether the item was dealt with. What is left goes to the schedule module or to
 * the default handling. Toolbar buttons are put together from a face and a symbol bitmap, side
 * buttons from a coloured face, an icon and the window text. Pressed and current states are worked
 * out again at each painting from the item, the frame's screen and the data-file preferences.
 */
#include "main/item_painter.h"

#include <cstdio>
#include <ctime>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/date_time_thread.h"
#include "main/main_app.h"
#include "main/frame_buttons.h"
#include "main/resource_ids.h"
#include "platform/base/clock.h"

namespace {

constexpr int kStripPicture = 300;  // width of the status strip bitmap
constexpr int kStripTile = 295;
constexpr COLORREF kClockColour = RGB(184, 204, 152);
constexpr COLORREF kPressedColour = RGB(255, 255, 0);
constexpr COLORREF kCurrentColour = RGB(0, 255, 255);
constexpr COLORREF kPlainColour = RGB(255, 255, 255);
constexpr char kCaptionFace[] = "ＭＳ Ｐゴシック";
// Button captions: five full-width characters fit the 41-pixel side-bar buttons.
constexpr int kButtonCaptionHeight = 8;
constexpr int kStripTextHeight = 12;

const ToolbarCell* FindCell(UINT command) {
  for (const ToolbarCell& cell : kToolbarCells) {
    if (cell.command == command) return &cell;
  }
  return nullptr;
}

bool IsEntryCommand(UINT id) {
  return (id >= ID_ON_DEMAND_FIRST && id <= ID_ON_DEMAND_LAST) || (id >= ID_PROGRAM_FIRST && id <= ID_PROGRAM_LAST) ||
         (id >= ID_RUN_PROC_FIRST && id <= ID_RUN_PROC_LAST);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The caller checks data for null. The initial screen has no mask and gives 0, so no kind button
// shows as on there.
uint16_t KindMaskOf(const DataPrefs* data, Screen screen) {
  switch (screen) {
    case kScheduleScreen: return data->scheduleDivisionFlags;
    case kToDoScreen: return data->todoDivisionFlags;
    case kAddressScreen: return data->addressDivisionFlags;
    case kMemoScreen: return data->memoDivisionFlags;
    default: return 0;
  }
}

}  // namespace

void CItemPainter::BlitResourceBitmap(UINT bitmapId, int x, int y, int width, int height, int sourceX, int sourceY) {
  HBITMAP bitmap = ::LoadBitmapA(AfxFindResourceHandle(MAKEINTRESOURCEA(int(bitmapId)), RT_BITMAP),
                                 MAKEINTRESOURCEA(int(bitmapId)));
  // A picture that cannot be loaded leaves the area as it was.
  if (bitmap == 0) return;
  HDC source = CreateCompatibleDC(m_item->hDC);
  HGDIOBJ previous = SelectObject(source, bitmap);
  BitBlt(m_item->hDC, x, y, width, height, source, sourceX, sourceY, SRCCOPY);
  // The bitmap must leave the source context first, as GDI does not delete a bitmap that is still
  // selected.
  SelectObject(source, previous);
  DeleteDC(source);
  DeleteObject(bitmap);
}

void CItemPainter::Paint(UINT imageId, int column, int row) {
  BlitResourceBitmap(imageId, m_item->rcItem.left, m_item->rcItem.top, Width(), Height(), column, row);
}

void CItemPainter::DrawCaption(int height) {
  char text[256] = {};
  ::GetWindowTextA(m_item->hwndItem, text, sizeof text);
  if (text[0] == '\0') return;
  // The negative height asks for the character height itself, without the internal leading.
  HFONT font = CreateFontA(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0, kCaptionFace);
  HGDIOBJ previous = SelectObject(m_item->hDC, font);
  SetTextColor(m_item->hDC, RGB(0, 0, 0));
  // The box starts at 32, directly under the 32-pixel icon of DrawIconFace.
  RECT box = {0, 32, m_item->rcItem.right, 47};
  DrawTextA(m_item->hDC, text, -1, &box, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  SelectObject(m_item->hDC, previous);
  DeleteObject(font);
}

bool CItemPainter::GetToolbarCell(int* column, int* row) const {
  const ToolbarCell* cell = FindCell(m_id);
  // The outputs stay untouched for an id that is no toolbar button; Draw then tries its other
  // branches.
  if (cell == nullptr) return false;
  *column = cell->column;
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  Screen screen = m_frame->CurrentScreen();
  // A cell with a kind bit is a toggle whose face follows the current screen's mask; one without
  // it shows just normal, pressed or disabled.
  if (cell->kindBit != 0) {
    bool moduleScreen = screen != kInitialScreen;
    if (IsDisabled()) {
      *row = kFaceDisabledRow;
    } else if (IsPressed()) {
      *row = moduleScreen ? kFacePressedRow : kFaceNormalRow;
    } else {
      // With mask 0x0006, kind bit 0x0002 is found set and takes the on row, while kind bit 0x0001
      // takes the normal row.
      bool on = data != nullptr && (KindMaskOf(data, screen) & cell->kindBit) != 0;
      *row = on ? kFaceOnRow : kFaceNormalRow;
    }
  } else {
    *row = IsDisabled() ? kFaceDisabledRow : IsPressed() ? kFacePressedRow : kFaceNormalRow;
  }
  return true;
}

BOOL CItemPainter::IsCurrentButton() const {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  Screen screen = m_frame->CurrentScreen();
  // Answered before the null check, since the initial screen needs no preferences.
  if (m_id == ID_VIEW_INITIAL) return screen == kInitialScreen;
  if (data == nullptr) return FALSE;
  static constexpr struct {
    UINT command;
    uint16_t view;
  } kScheduleViews[] = {{ID_VIEW_DAY, 0}, {ID_VIEW_DAY_PLAN, 5}, {ID_VIEW_WEEK, 1}, {ID_VIEW_WEEK_PLAN, 6},
                        {ID_VIEW_MONTH, 2}, {ID_VIEW_YEAR_PLAN, 3}, {ID_VIEW_YEAR_CALENDAR, 4}},
    kToDoViews[] = {{ID_VIEW_TODO_CURRENT, 0}, {ID_VIEW_TODO_UNFINISHED, 1}, {ID_VIEW_TODO_FINISHED, 2},
                    {ID_VIEW_TODO_OVERDUE, 3}, {ID_VIEW_TODO_ALL, 4}};
  for (const auto& view : kScheduleViews) {
    if (view.command == m_id) return screen == kScheduleScreen && data->scheduleView == view.view;
  }
  for (const auto& view : kToDoViews) {
    if (view.command == m_id) {
      // The schedule screen counts too, so a schedule view and a to-do view can be marked current
      // at the same time.
      return (screen == kScheduleScreen || screen == kToDoScreen) && data->todoListSettings[1] == view.view;
    }
  }
  if (m_id == ID_ADDRESS_CARD_EDIT || m_id == ID_ADDRESS_LIST_EDIT) {
    bool shown = screen == kScheduleScreen || screen == kToDoScreen || screen == kAddressScreen;
    uint16_t mode = data->addressEditMode;
    // Mode 0 marks the card button and mode 1 the list button; another value marks neither.
    return shown && mode == (m_id == ID_ADDRESS_CARD_EDIT ? 0 : 1);
  }
  return FALSE;
}

void CItemPainter::DrawStatusStrip() {
  const int width = Width();
  const int height = Height();
  const int left = m_item->rcItem.left;
  const int top = m_item->rcItem.top;
  if (width <= kStripPicture) {
    BlitResourceBitmap(IDB_STATUS_STRIP, left, top, width, height, 0, 0);
  } else {
    // The ends come from the picture's ends, the middle from tiles of its inside.
    BlitResourceBitmap(IDB_STATUS_STRIP, left, top, 297, height, 0, 0);
    int x = 297;
    // At width 800 the left end covers 297 pixels, (800 - 301) / 295 gives one tile up to x 592,
    // and 208 pixels remain. Subtracting 301 keeps at least 4 pixels for the right end, and the
    // remainder is at most 298, so it fits in the 300-pixel picture.
    for (int tiles = (width - 301) / kStripTile; tiles > 0; --tiles, x += kStripTile) {
      BlitResourceBitmap(IDB_STATUS_STRIP, left + x, top, kStripTile, height, 3, 0);
    }
    int rest = width - x;
    // Aligned to the picture's right edge: a rest of 208 is read from column 92 on.
    BlitResourceBitmap(IDB_STATUS_STRIP, left + x, top, rest, height, kStripPicture - rest, 0);
  }
  char text[256] = {};
  ::GetWindowTextA(m_item->hwndItem, text, sizeof text);
  HFONT font =
      CreateFontA(-kStripTextHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0, kCaptionFace);
  HGDIOBJ previous = SelectObject(m_item->hDC, font);
  SetTextColor(m_item->hDC, RGB(0, 0, 0));
  // Text past x 200 is clipped, however wide the strip is.
  RECT box = {4, top, 200, m_item->rcItem.bottom};
  DrawTextA(m_item->hDC, text, -1, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  SelectObject(m_item->hDC, previous);
  DeleteObject(font);
}

void CItemPainter::DrawIconButton(UINT icon, bool withCurrent) {
  // LoadIconA gives a shared icon, so it is not destroyed after drawing.
  DrawIconFace(::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(int(icon)), RT_GROUP_ICON), MAKEINTRESOURCEA(int(icon))),
                 withCurrent);
}

void CItemPainter::DrawIconFace(HICON picture, bool withCurrent) {
  RECT face = m_item->rcItem;
  face.bottom -= 1;
  // Besides leaving a pixel free at the left and top, withCurrent lets the current colour be used
  // below, where pressed still goes before current.
  if (withCurrent) {
    face.left += 1;
    face.top += 1;
  }
  COLORREF colour = IsPressed() ? kPressedColour : withCurrent && IsCurrentButton() ? kCurrentColour : kPlainColour;
  Fill(m_item->hDC, face, colour);
  // The icon stands centred across the button, above the caption.
  if (picture != 0) DrawIconEx(m_item->hDC, (Width() - 32) / 2, 0, picture, 32, 32, 0, 0, DI_NORMAL);
  DrawCaption(kButtonCaptionHeight);
}

void CItemPainter::DrawClock() {
  std::time_t now = ClockSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  // The clock thread and this painting share the program's global lock.
  EnterCriticalSection(&g_criticalSection);
  CDateTimeThread::DrawClock(m_item->hDC, m_item->rcItem, local, m_frame->ClockColonShown());
  LeaveCriticalSection(&g_criticalSection);
}

bool CItemPainter::Draw() {
  HDC dc = m_item->hDC;
  // Menu items are left to OnDrawItem before an id is compared, because the control id has no
  // meaning for them.
  if (m_item->CtlType == ODT_MENU) return false;
  if (m_id == ID_STATUS_STRIP) {
    DrawStatusStrip();
    return true;
  }
  if (m_id == ID_CLOCK) {
    Fill(dc, m_item->rcItem, kClockColour);
    DrawClock();
    return true;
  }
  int column = 0;
  int row = 0;
  if (GetToolbarCell(&column, &row)) {
    // Not null here: GetToolbarCell succeeded through the same lookup.
    const ToolbarCell* cell = FindCell(m_id);
    if (IsDisabled()) {
      BlitResourceBitmap(IDB_TOOLBAR_FACE, 0, 0, Width() - 2, Height() - 2, 1, row + 1);
    } else {
      BlitResourceBitmap(IDB_TOOLBAR_FACE, 0, 0, Width(), Height(), 0, row);
    }
    // The symbol sinks with the face: it stands at y 5 at rest, at 6 when a toggle is on or a
    // plain button is pressed, and at 7 when a toggle is pressed.
    bool on = row == kFaceOnRow;
    if (cell->kindBit != 0 && on) {
      BlitResourceBitmap(IDB_SYMBOLS_ON, 5, 6, 18, 18, column + 1, 1);
    } else if (row == kFacePressedRow) {
      BlitResourceBitmap(IDB_SYMBOLS_PRESSED, 5, cell->kindBit != 0 ? 7 : 6, 18, 18, column + 1, 1);
    } else {
      BlitResourceBitmap(IDB_SYMBOLS_NORMAL, 5, 5, 18, 18, column + 1, 1);
    }
    return true;
  }
  // Reported as drawn without painting, which keeps the item from the default handling.
  if (m_id >= ID_NAVIGATE_FIRST && m_id <= ID_NAVIGATE_LAST) return true;
  if (m_id == ID_PAGE_PREVIOUS || m_id == ID_PAGE_NEXT) {
    UINT icon = m_id == ID_PAGE_PREVIOUS ? (IsPressed() ? IDI_PAGE_PREVIOUS_PRESSED : IDI_PAGE_PREVIOUS)
                                         : (IsPressed() ? IDI_PAGE_NEXT_PRESSED : IDI_PAGE_NEXT);
    HICON picture = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(int(icon)), RT_GROUP_ICON),
                                MAKEINTRESOURCEA(int(icon)));
    if (picture != 0) DrawIconEx(dc, 0, 0, picture, 32, 32, 0, 0, DI_NORMAL);
    return true;
  }
  for (const ButtonIcon& button : kButtonIcons) {
    if (button.command != m_id) continue;
    DrawIconButton(button.icon, true);
    return true;
  }
  if (IsEntryCommand(m_id)) {
    if (m_frame->FindModuleByCommand(m_id) < 0) return true;
    // Several entries may share a type: the command names the entry.
    HICON icon = 0;
    // There is no early exit: if several entries match, the last one with a button decides. An
    // icon of 0 leaves just the coloured face and the caption.
    for (int i = 0; i < m_frame->ModuleCount(); ++i) {
      const ModuleEntry& e = m_frame->Module(i);
      if (UINT(e.commandId) == m_id && e.button != nullptr) icon = e.button->EntryIcon();
    }
    DrawIconFace(icon, false);
    return true;
  }
  return false;
}

void CMainWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  // Lets the text colour and background mode set while drawing be undone in one step, before the
  // item is passed on.
  int saved = ::SaveDC(item->hDC);
  ::SetBkMode(item->hDC, TRANSPARENT);
  bool drawn;
  {
    // The frame's pictures are the resource library's, also while a module's modal dialog
    // runs with the module's state (its resource handle is then the module's library).
    AFX_MANAGE_STATE(AfxGetAppModuleState());
    drawn = CItemPainter(this, UINT(id), item).Draw();
  }
  ::RestoreDC(item->hDC, saved);
  if (drawn) return;
  // Owner-drawn menu item 1 belongs to the schedule module.
  if (id == 0 && item->CtlType == ODT_MENU && item->itemID == 1) {
    SendToModule(kScheduleModule, m_hWnd, WM_DRAWITEM, WPARAM(id), LPARAM(item));
    return;
  }
  Default();
}
