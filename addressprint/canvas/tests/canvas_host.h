// A host for the layout canvas: a window holding the form-save, font and fine-adjustment
// buttons and a form-page canvas on an ordinary postcard, with the PDF printer as the
// library's printer. It keeps every selection notice the canvas sends, and answers the item
// dialogs from a script.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "addressprint/canvas/canvas.h"
#include "addressprint/tests/print_host.h"

// Answers of the item dialogs, in order; no answer left means Cancel.
struct ScriptedItemDialogs : CanvasItemDialogs {
  struct Answer {
    int kind = 0;
    int vertical = 0;
    std::string text;
  };
  std::deque<Answer> answers;
  std::vector<bool> verticalAllowed;  // what each kind dialog was told

  bool EditItemKind(CWnd* owner, int* kind, int* vertical, bool allowVertical) override;
  bool EditItemText(CWnd* owner, char* text, int* vertical) override;
};

class CanvasTest : public PrintHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The canvas on the form of category and paper (1-based) with these items.
  void Open(std::vector<FormItem> items, int category = 1, int paper = 1);

  // Mouse input as the window system delivers it to the canvas, in its client pixels.
  void Press(POINT at, WPARAM keys = 0);
  void MoveTo(POINT at, WPARAM keys = 0);
  void Release(POINT at, WPARAM keys = 0);
  void DoubleClick(POINT at);
  // Press, a few moves on the way, release.
  void Drag(POINT from, POINT to, WPARAM keys = 0);

  // The item's frame centre and a handle's position, in window pixels.
  POINT Centre(int index) const;
  POINT HandlePoint(int index, int handle) const;
  // The items as StoreItems writes them.
  std::vector<FormItem> Stored();
  // The paper's 0.1 mm in window pixels along x (from the paper picture's left edge).
  double PixelsPerTenthMm();

  HWND hostWindow_ = 0;
  std::unique_ptr<CWnd> parent_;
  std::unique_ptr<CCanvas> canvas_;
  FormContext context_;
  ScriptedItemDialogs dialogs_;
  std::vector<WPARAM> notices_;  // wParam of each WM_CANVAS_SELCHANGE
};
