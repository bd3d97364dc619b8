// The layout document of an address-image window: one object per item of the current form,
// drawn with the address record the window shows, in list order (the tail on top). Edits go
// back into the current form; the window saves the form from there. Nothing is stored through
// the document itself.
#pragma once

#include "addressprint/layout/draw_obj.h"
#include "platform/afx/afx.h"
#include "platform/base/global_memory.h"

inline constexpr int kLayoutEditable = 0;
inline constexpr int kLayoutReadOnly = 1;

// View hints of the document's changes.
inline constexpr LPARAM kHintAll = 0;
inline constexpr LPARAM kHintObject = 1;       // hint object: a CDrawObj
inline constexpr LPARAM kHintObjects = 2;      // hint object: a CObList of them, or null
inline constexpr LPARAM kHintDeleting = 3;     // hint object: a CObList of them

// An object's rectangle in 0.01 mm: each edge still on the pixel of its item's stored edge is
// that edge, the others are read back from the printer pixels.
RECT ObjectHundredths(const CDrawObj& object);
// An object's rectangle in 0.1 mm as its item takes it: the item's own while the object is
// where the item placed it, else as ObjectHundredths gives it.
RECT ObjectTenths(const CDrawObj& object);

class CDrawDoc : public CDocument {
  DECLARE_DYNAMIC(CDrawDoc)

 public:
  // `mode` kLayoutEditable or kLayoutReadOnly. Outside the postcard wizard, when no other layout
  // document is alive, the current and second forms are emptied first; then the objects of the
  // current form are made.
  explicit CDrawDoc(int mode);
  // Deletes every object and, outside the wizard, when it is the last layout document alive,
  // empties the current and second forms.
  ~CDrawDoc() override;

  // Appends an object per item of the current form and takes the current paper's size
  // (repainting the views when it changed). The old objects must be gone first.
  void LoadItems();
  // Every object takes its rectangle and font from its item again.
  void ReloadGeometry();
  // Every object changed by an edit writes its rectangle (0.1 mm) and font into its item.
  void WriteBackChanged();
  // Pass 0 draws everything but placeable-metafile illustrations, pass 1 only those; each
  // object the view has selected gets its handles (not when printing or inactive).
  void Draw(CDC* dc, CDrawView* view, int pass);
  void Add(CDrawObj* object);
  // Takes the object out of the list and every view's selection; it is not deleted.
  void Remove(CDrawObj* object);
  // The topmost object at a point (printer pixels), or null.
  CDrawObj* ObjectAt(POINT point);
  BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }

  HGLOBAL recordHandle = 0;  // the shown AddressRecord's block; the window owns it
  int mode;
  CObList objects{10};
  int paperWidthMm = 0, paperHeightMm = 0;
};
