// A small window that hosts the layout view as the address-image window does: the view over
// the placeholder, the coordinates beside it, the layout keys translated for the view. The
// test's data file has a postcard chosen and the PDF printer as the program's printer.
#pragma once

#include <vector>

#include "addressprint/forms/form_records.h"
#include "addressprint/layout/draw_view.h"
#include "addressprint/tests/print_host.h"
#include "platform/afx/afx.h"

class LayoutHostWnd : public CWnd {
 public:
  CDrawView* view = nullptr;
  BOOL PreTranslateMessage(MSG* msg) override;
};

class LayoutViewTest : public PrintHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The items as the current form of the chosen postcard, shown as the window shows a form:
  // the old objects deleted, the new ones loaded, the whole paper in the view.
  void ShowForm(const std::vector<FormItem>& items);
  // The view's document and its object of a form item.
  CDrawDoc* Doc() const { return view_->GetDocument(); }
  CDrawObj* Object(int itemIndex) const;
  // The current form's item, as the form holds it (0.1 mm).
  RECT StoredRect(int itemIndex) const;
  // Client points of the view: of a point of the paper in 0.01 mm, and of an object's handle.
  POINT ClientOf(int xHundredths, int yHundredths) const;
  POINT ClientOfHandle(int itemIndex, int handle) const;
  POINT ClientOfCentre(int itemIndex) const;
  void SetGrid(bool snap, int stepMm);
  // Runs a message loop of the window, as the program's does, while `act` gives input; the
  // loop ends when the input has been handled.
  void WithMessageLoop(const std::function<void()>& act);
  std::string CoordinatesShown() const;

  LayoutHostWnd host_;
  CDrawView* view_ = nullptr;
  AddressRecord record_{};
  HGLOBAL recordBlock_ = 0;
};
