// CItemPainter: draws one owner-drawn control of the main frame (a toolbar, navigation,
// paging, function or side-bar button, the status strip or the clock button) for one
// WM_DRAWITEM, from the bitmaps and icons of the resource library.
#pragma once

#include "main/main_wnd.h"

class CItemPainter {
 public:
  CItemPainter(CMainWnd* frame, UINT id, const DRAWITEMSTRUCT* item) : m_frame(frame), m_id(id), m_item(item) {}

  // Draws the item; false when it is none of the frame's own (the framework draws it).
  bool Draw();

  // The symbol column and the face row of a toolbar button; false for any other control.
  bool GetToolbarCell(int* column, int* row) const;
  // The aqua highlight: the button of the screen or view that is shown.
  BOOL IsCurrentButton() const;

 private:
  void Paint(UINT imageId, int column, int row);
  void DrawCaption(int height);
  void BlitResourceBitmap(UINT bitmapId, int x, int y, int width, int height, int sourceX, int sourceY);
  void DrawStatusStrip();
  // The date and time, until the clock of its own thread paints the button.
  void DrawClock();
  void DrawIconButton(UINT icon, bool withCurrent);
  void DrawIconFace(HICON icon, bool withCurrent);
  bool IsPressed() const { return (m_item->itemState & ODS_SELECTED) != 0; }
  bool IsDisabled() const { return (m_item->itemState & ODS_DISABLED) != 0; }
  int Width() const { return m_item->rcItem.right - m_item->rcItem.left; }
  int Height() const { return m_item->rcItem.bottom - m_item->rcItem.top; }

  CMainWnd* m_frame;
  UINT m_id;
  const DRAWITEMSTRUCT* m_item;
};
