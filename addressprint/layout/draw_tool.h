// The mouse tools of the layout view: the selection tool selects, moves and resizes items,
// the rectangle tool draws a new rectangle. One instance of each; the view hands its mouse
// events to the tool of the current shape. A drag's state is shared by both.
#pragma once

#include "platform/afx/afx.h"

class CDrawView;

inline constexpr int kSelectShape = 0;
inline constexpr int kRectShape = 1;

enum class SelectMode { none, netSelect, move, size };

class CDrawTool {
 public:
  explicit CDrawTool(int shape) : m_shape(shape) {}
  virtual ~CDrawTool() = default;

  virtual void OnLButtonDown(CDrawView* view, UINT flags, const CPoint& point);
  virtual void OnLButtonDblClk(CDrawView* view, UINT flags, const CPoint& point) { (void)view, (void)flags, (void)point; }
  virtual void OnLButtonUp(CDrawView* view, UINT flags, const CPoint& point);
  virtual void OnMouseMove(CDrawView* view, UINT flags, const CPoint& point);
  virtual void OnCancel();

  // The tool of a shape, or null.
  static CDrawTool* FindTool(int shape);

  static int currentShape;
  static SelectMode selectMode;
  static int dragHandle;
  static CPoint downPoint;         // client coordinates
  static CPoint lastPoint;         // client coordinates
  static CPoint lastLogicalPoint;  // printer pixels
  static UINT downFlags;

  const int m_shape;
};

class CSelectTool : public CDrawTool {
 public:
  CSelectTool() : CDrawTool(kSelectShape) {}
  void OnLButtonDown(CDrawView* view, UINT flags, const CPoint& point) override;
  void OnLButtonDblClk(CDrawView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDrawView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDrawView* view, UINT flags, const CPoint& point) override;
};

class CRectTool : public CDrawTool {
 public:
  CRectTool() : CDrawTool(kRectShape) {}
  void OnLButtonDown(CDrawView* view, UINT flags, const CPoint& point) override;
  void OnLButtonDblClk(CDrawView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDrawView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDrawView* view, UINT flags, const CPoint& point) override;
};
