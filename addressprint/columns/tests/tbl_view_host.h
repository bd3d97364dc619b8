// A host for the column-table editor: a window with the list page's form combo, delete, font
// and magnify buttons and the editor over a placeholder, on a list form of the PDF printer's
// papers. Mouse input goes to the editor as the window system delivers it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addressprint/columns/tbl_view.h"
#include "addressprint/tests/print_host.h"

CTblColumn Column(int field, int width, const char* caption, int wrap = 0);
FormFontBlock ListFont(int points);

class TblViewTest : public PrintHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The editor on a list form of that paper (from 1) with these columns (0.1 mm), margins (mm)
  // and row height (0.1 mm); title "住所録", page text "ﾍﾟｰｼﾞ", fonts of 9 points.
  void Open(std::vector<CTblColumn> columns, int paper = 1, int margins = 10, int rowHeight = 80);

  // Mouse input in the editor's client pixels as the window shows them.
  void Press(POINT at);
  void MoveTo(POINT at);
  void Release(POINT at);
  void Drag(POINT from, POINT to);
  void Click(POINT at);
  void DoubleClick(POINT at);

  // Points of the unmagnified editor: the middle of column i at the height of the first row,
  // its boundary with the column before it, and the heading line at x.
  POINT InColumn(int index) const;
  POINT OnBoundary(int index) const;
  POINT OnHeadingLine(int x) const;
  // The editor's columns as stored into the form.
  std::vector<CTblColumn> Stored();
  // Width (0.1 mm) of the table between the margins.
  int TableWidth() const;
  // Pixels of the unmagnified page per 0.1 mm across and down.
  double AcrossScale() const;
  double DownScale() const;
  std::string SnapshotName(const std::string& what) const { return "columns_" + what; }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(hostWindow_, id)) != FALSE; }

  HWND hostWindow_ = 0;
  std::unique_ptr<CWnd> parent_;
  std::unique_ptr<CTblView> view_;
  FormContext form_;
  static constexpr RECT kPlaceholder{10, 40, 330, 480};
};
