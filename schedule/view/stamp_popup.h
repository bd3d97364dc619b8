// The small window that follows the mouse while a stamp is dragged, from the palette or from a
// day of a screen, and that carries out the drop: onto a day it puts the stamp first there
// (moving it from its day, or copying with Ctrl held), onto the host's delete target it takes
// a day's stamp off or deletes a registered icon.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/stamp_records.h"

class CStampPopup : public CWnd {
 public:
  // The stamp dragged, the day it comes from (null: from the palette) and its slot there.
  void SetStamp(const StampEntry* entry, const CTime* sourceDate, int slot);
  // Makes the pop-up over `cell` (screen coordinates, the picture's size) under `parent`,
  // shows it without activating it and gives it the mouse.
  BOOL StartDrag(CWnd* parent, const RECT& cell);
  // Takes the dragged stamp off its source day; the undo store is emptied.
  void RemoveFromDay();

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  // The drop at a screen point, with the keys held at the release.
  void Drop(POINT screen, UINT flags);

  StampEntry m_entry{};
  bool m_fromDay = false;
  CTime m_sourceDate;
  POINT m_grab{};
  int m_slot = 0;
};
