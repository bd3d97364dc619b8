// CCanvas: the child window in which the user lays out the items of an item form (postcards,
// envelopes, courier slips, the cell of a label sheet). It shows the paper with its template
// picture, the items with sample texts and illustrations, and lets the user add, select, move,
// resize, re-type, re-font and delete items with the mouse. It knows nothing of form files: the
// host hands it a FormContext, asks it to load the items and later to store them back, and
// saves the form itself.
//
// Items are kept in window pixels (their frames) and in logical units, the printer dots of the
// form's paper (their boxes). LoadItems and StoreItems convert from and to the form's 0.1 mm on
// the paper, so the context never holds anything else.
#pragma once

#include <vector>

#include "addressprint/canvas/canvas_item.h"
#include "addressprint/forms/form_context.h"
#include "addressprint/units/layout_units.h"
#include "platform/afx/cwnd.h"

// To the parent after a completed gesture, a pasted illustration or a delete: wParam 1 when
// exactly one item is selected, else 0.
inline constexpr UINT WM_CANVAS_SELCHANGE = WM_USER + 114;
// From the host on WM_PALETTECHANGED or WM_QUERYNEWPALETTE: realise an illustration's palette.
inline constexpr UINT WM_LAYOUT_PALETTE = 11007;

inline constexpr UINT kCanvasId = 1100;
// Controls of the host the canvas reaches: the form-save button (focus on a press), the cell
// dialog's OK, the font button and the fine-adjustment button.
inline constexpr int kHostSaveButton = 1031;
inline constexpr int kHostFontButton = 1034;
inline constexpr int kHostFineAdjustButton = 1168;

// The editing states.
enum CanvasMode {
  kCanvasNone = 0,        // nothing selected
  kCanvasOne = 1,         // one item selected
  kCanvasSeveral = 2,     // several selected
  kCanvasAddField = 11,   // the next band adds an address item
  kCanvasAddText = 12,    // the next band adds a free text
  kCanvasPressed = 21,    // pressed on the selection, not moved yet
  kCanvasMoving = 22,
  kCanvasBand = 31,       // rubber band
  kCanvasResizing = 41,
};

// What the host's font button is for: nothing selected, a free text, an address item, only
// illustrations.
enum CanvasFontState { kFontNone = 0, kFontText = 1, kFontField = 2, kFontIllustrations = 3 };

// The item dialogs the canvas runs: the kind and writing direction of an address item, and a
// free text with its direction. Each changes its values in place and returns false for Cancel.
class CanvasItemDialogs {
 public:
  virtual ~CanvasItemDialogs() = default;
  virtual bool EditItemKind(CWnd* owner, int* kind, int* vertical, bool allowVertical) = 0;
  // `text` holds 256 bytes, NUL included.
  virtual bool EditItemText(CWnd* owner, char* text, int* vertical) = 0;
};

class CCanvas : public CWnd {
 public:
  // A form-page canvas; the context comes with SetContext.
  CCanvas(CWnd* parent, UINT id, const RECT& rect);
  // A label-cell canvas of a cell of the given size (mm).
  CCanvas(CWnd* parent, UINT id, const RECT& rect, int cellWidthMm, int cellHeightMm, FormContext* context);
  ~CCanvas() override;

  // The context stays the host's; it must outlive the canvas or the next SetContext.
  void SetContext(FormContext* context);
  void SetContextReadOnly(FormContext* context, bool readOnly);
  // The context's items afresh; the edits made since are dropped.
  void LoadItems();
  // The canvas items into the context. The new list is built whole before it replaces the old
  // one: on failure (no printer resolution to convert with, or the memory message) the context
  // keeps its items and the result is false.
  bool StoreItems();

  int GetItemCount() const { return int(items_.size()); }
  const CanvasItem& GetItem(int index) const { return items_[size_t(index)]; }
  // The box (logical units) of the lowest selected item; `box` unchanged when none is.
  void GetSelectedBox(RECT* box) const;
  // The rectangle (0.1 mm on the paper) of the lowest selected item, as StoreItems writes it;
  // false, `tenths` unchanged, when none is selected.
  bool GetSelectedLayout(RECT* tenths);
  // An item's rectangle in 0.1 mm on the paper: the one it was placed from while it stays there;
  // after a move or resize, the edges left where they were keep their place.
  RECT ItemLayout(const CanvasItem& item);
  // A rectangle in 0.1 mm on the paper as a box in logical units.
  RECT LayoutToBox(RECT tenths);
  // A box in logical units as 0.1 mm on the paper, as StoreItems writes it.
  RECT BoxToLayout(const RECT& box);

  void BeginAddField();
  void BeginAddText();
  void EndInsertMode();
  // The font dialog for the selected items. Leave any insertion mode first.
  void EditFont();
  // Lets the user pick an illustration and places it 30 x 30 mm at the top-left corner of
  // `rect` (window pixels).
  void PasteIllustration(const RECT& rect);
  void DeleteSelection();
  void DeselectAll();
  // Repaints both (grown by 1) unless both are empty, then tells the parent.
  void InvalidatePair(const RECT& first, const RECT& second);

  // direction 1: window pixels to logical units; 0: back.
  void MapRect(int direction, RECT* rect);
  // Logical units to 0.1 mm and back, on the printer of the context's paper.
  void DeviceToLayout(RECT* rect);
  void LayoutToDevice(RECT* rect);
  // After the paper changed.
  void ResetMapping();
  // The paper picture of a cell canvas.
  void GetCellPaperRect(RECT* rect) const;
  // Where the paper picture lies (window pixels), as last painted or computed.
  RECT GetPaperBox();

  // Moved and resized items end on this grid of the paper (steps in mm, a step of 0 counting
  // as 10); without snapping on whole 0.1 mm.
  void SetGrid(const GridSteps& grid) { grid_ = grid; }
  void SetItemDialogs(CanvasItemDialogs* dialogs) { dialogs_ = dialogs; }

  int GetMode() const { return mode_; }
  int GetFontState() const { return fontState_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The paper's size in mm: the paper record's (one card of the four-card sheets), the cell's,
  // or 100 x 148 when the paper is not found.
  struct Paper {
    int widthMm = 100;
    int heightMm = 148;
    bool found = false;
  };
  void Construct(CWnd* parent, UINT id, const RECT& rect);
  Paper PaperSize() const;
  int CategoryIndex() const;
  int PaperIndex() const;
  bool PrepareMapping();
  // A length in window pixels in logical units.
  LONG MapLength(LONG pixels);
  void UseItemsPrinter() const;

  void OnPaint();
  void OnLButtonDown(UINT flags, POINT point);
  void OnMouseMove(UINT flags, POINT point);
  void OnLButtonUp(UINT flags, POINT point);
  void OnLButtonDblClk(UINT flags, POINT point);
  LRESULT OnLayoutPalette();

  int HitTest(POINT point) const;
  bool HitTestPreferSelected(POINT point, int* index) const;
  void ToggleAt(POINT point);
  void StartBand(POINT point, int mode);
  void StartMoveOrResize(int index, int hit, POINT point);
  void StartMove(POINT point);
  void SelectItem(int index, bool on);
  void DeselectAllForGesture();
  int SelectedCount() const;
  void DrawBand(POINT from, POINT to);
  RECT ResizedRect(POINT point) const;
  bool Acceptable(const RECT& rect) const;
  void EndBand(POINT point);
  void EndMove(POINT point);
  void EndResize(POINT point);
  void AddField(RECT band);
  void AddText(RECT band);
  void PickIllustration(const RECT& band, const RECT* box);
  // The fixed sizes of postal-code boxes and barcodes, on a box in logical units; `anchor` is
  // the handle that moved (the opposite corner stays). False after the message of a paper
  // picture of no size.
  bool FixPostcodeSize(int kind, bool vertical, int anchor, RECT* box);
  bool FixBarcodeSize(int kind, bool vertical, int anchor, RECT* box);
  bool FixToSize(int widthHundredths, int heightHundredths, int anchor, RECT* box);
  // Moves a box (logical units) that its fixed size pushed past the paper back onto it; false
  // when it is larger than the paper.
  bool MoveInsidePaper(RECT* box);
  bool AllowsVerticalPostcode() const;
  void SnapItem(int index, int handle);
  void Warn(const char* text);
  void NotifySelection(bool one);
  void UpdateFontButton();
  void RepaintGrown(const RECT& rect);
  void FreeItems();

  std::vector<CanvasItem> items_;
  FormContext* context_ = nullptr;
  CanvasItemDialogs* dialogs_ = nullptr;
  GridSteps grid_{};
  POINT pressPoint_{0, 0};
  POINT lastPoint_{0, 0};
  int mode_ = kCanvasNone;
  int fontState_ = kFontNone;
  bool formPage_ = true;
  int cellWidth_ = 0, cellHeight_ = 0;
  RECT clientBox_{0, 0, 0, 0};
  RECT selectionBox_{0, 0, 0, 0};
  int resizeIndex_ = -1;
  int resizeHandle_ = -1;
  bool firstResizeDraw_ = true;
  RECT resizeStartBox_{0, 0, 0, 0};
  int savedMode_ = kCanvasNone;
  SIZE mapExtent_{0, 0};
  SIZE mapViewport_{0, 0};
  RECT paperBox_{0, 0, 0, 0};
  bool readOnly_ = false;
  RECT printableBox_{0, 0, 0, 0};
  RECT printAreaMm_{0, 0, 0, 0};  // the printer's printable area, 0.01 mm, with the mapping
  bool bandDrawn_ = false;
};

// The rectangle the paper's template picture takes in the window of a form-page canvas, the
// window shrunk by 2 and the picture fitted into it; without a picture the paper's size fitted
// the same way. FALSE, and `rect` unchanged, when the paper is not found.
BOOL GetTemplateFrameRect(CWnd* window, const FormContext& context, RECT* rect);
