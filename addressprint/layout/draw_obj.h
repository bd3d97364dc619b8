// The objects of the layout document: one per form item, its rectangle in printer pixels with
// a copy of the item's font, eight handles to resize it by, hit testing, moving, and resizing
// that snaps to the grid and keeps an item at least its smallest size and on the paper.
#pragma once

#include "addressprint/forms/form_records.h"
#include "platform/afx/afx.h"

class CDrawDoc;
class CDrawView;

inline constexpr int kDrawHandles = 8;

class CDrawObj : public CObject {
  DECLARE_DYNAMIC(CDrawObj)

 public:
  // `position` in printer pixels; `itemIndex` the form item's (-1: none).
  CDrawObj(const RECT& position, int itemIndex);

  virtual int GetHandleCount() const { return kDrawHandles; }
  // Handles 1 to 8 (any other number is handle 8): corners and edge centres of `position`.
  virtual CPoint GetHandle(int handle) const;
  virtual HCURSOR GetHandleCursor(int handle) const;
  virtual void Draw(CDC* dc, int pass) { (void)dc, (void)pass; }
  // State 1 or 2: the handles inverted on the context.
  virtual void DrawTracker(CDC* dc, int state);
  // Moves to `rect` (printer pixels), repainting the old and new areas through `view` (null:
  // every view of the document), and marks the document modified.
  virtual void MoveTo(const RECT& rect, CDrawView* view);
  // Not selected: 1 when the point lies in the object, else 0. Selected: the handle under the
  // point, else 0.
  virtual int HitTest(POINT point, CDrawView* view, BOOL selected);
  virtual BOOL Intersects(const RECT& rect);
  // Moves the edges of a handle to `point` (printer pixels), on the grid, at least the item's
  // smallest size; a result off the paper or inside out is refused without a change.
  virtual void MoveHandleTo(int handle, POINT point, CDrawView* view);
  // The font dialog for the item, the result written into the form.
  virtual void EditFont(CDrawView* view);
  virtual CDrawObj* Clone(CDrawDoc* doc);
  // Deletes the object.
  virtual void Remove() { delete this; }

  // A square of 2 mm centred on a handle.
  CRect GetHandleRect(int handle) const;
  // Repaints the object in every view of its document.
  void Invalidate();

  CDrawDoc* document = nullptr;
  CRect position;
  FormFontBlock fontBlock{};
  int drawnSelected = 0;  // drawn with its handles
  int changed = 0;        // written back into its item after an edit
  // Still where its item's rectangle placed it: the rectangle in 0.1 mm is the item's own, not
  // one read back from printer pixels.
  bool placedFromItem = false;
  int itemIndex = -1;
  int readOnly = 0;  // the document's mode when added
  int hasPen = 1;
  LOGPEN pen{PS_DOT, POINT{1, 1}, RGB(0, 0, 0)};
  int hasBrush = 0;
  LOGBRUSH brush{BS_SOLID, RGB(128, 128, 128), 0};
};

class CDrawRect : public CDrawObj {
  DECLARE_DYNAMIC(CDrawRect)

 public:
  CDrawRect(const RECT& position, int itemIndex);
  // The item drawn with the document's record, with its dotted frame when frames are shown or
  // it is selected.
  void Draw(CDC* dc, int pass) override;
  CDrawObj* Clone(CDrawDoc* doc) override;

  int shape = 0;  // 0: a rectangle, the only shape there is
};
