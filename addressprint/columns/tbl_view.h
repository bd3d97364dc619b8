// CTblView: the editor of a list form's column table. It shows the list page scaled into the
// form page's placeholder with its margins, the printer's printable area, the title, the page
// text and the table (a heading row, then as many rows as fit). A click selects the title, the
// page text or a column; dragging moves a column, moves the boundary between two columns or
// the line under the heading row (the row height); a double click edits the entry in
// "項目選択". Columns are added and deleted through the page's buttons.
//
// The form keeps its lengths in 0.1 mm all the time: the editor draws them scaled and turns
// what is dragged back into 0.1 mm at once, so what is stored is what is shown and a form
// attached and stored again is unchanged. It edits a copy of the columns (StoreColumns writes
// them back, the last column taking the width the table leaves); the title, the page text
// and the row height it changes in the form itself.
#pragma once

#include <vector>

#include "addressprint/columns/list_form_scale.h"
#include "addressprint/forms/form_context.h"
#include "platform/afx/cwnd.h"

inline constexpr UINT kTblViewId = 1100;
// Controls of the page the editor reaches.
inline constexpr int kPageFormCombo = 4869;
inline constexpr int kPageDeleteButton = 1027;
inline constexpr int kPageTitleFontButton = 1028;
inline constexpr int kPageHeadingFontButton = 1029;
inline constexpr int kPageDetailFontButton = 1030;
inline constexpr int kPageMagnifyButton = 1163;

inline constexpr int kSelectedTitle = 101;
inline constexpr int kSelectedPage = 102;

// What the left button is doing.
enum TblDragMode {
  kTblDragNone = 0,
  kTblColumnPressed = 1,
  kTblBoundaryPressed = 2,
  kTblLinePressed = 3,
  kTblTitlePressed = 4,
  kTblPagePressed = 5,
  kTblColumnMoving = 10,
  kTblBoundaryMoving = 11,
  kTblLineMoving = 12,
};

class CTblView : public CWnd {
 public:
  CTblView() = default;
  ~CTblView() override;

  // A bordered child over `rect` of the parent.
  BOOL Create(CWnd* parent, UINT id, const RECT& rect);

  // The form stays the caller's and must outlive the editor or the next AttachForm. Its
  // category and paper (from 1) give the page; the printer's printable area on that paper is
  // read once here.
  void AttachForm(FormContext* form);
  // The columns into the form, fitted between its margins. False after the memory message, the
  // form's columns then unchanged.
  bool StoreColumns();

  // The scaled page in the window (unmagnified).
  RECT GetPreviewRect() const;
  // Adds a column right of the selected one (or the last), halving it; warns and adds nothing
  // while the title or page text is selected or that column is narrower than two characters.
  void InsertColumn(int fieldId, int lineBreak, const char* heading);
  // Asks first; a column's width goes to its right neighbour (to the left one for the last).
  void DeleteSelected();
  // 101 the title, 102 the page text are had when not empty.
  BOOL HasField(int fieldId) const;
  // Pixels of the unmagnified page: what the last column would get with those margins (mm),
  // and the height left for rows with those margins and that title font.
  int RemainingWidth(int leftMm, int rightMm) const;
  int RemainingHeight(int topMm, int bottomMm, const FormFontBlock& titleFont) const;
  // A character of the font on the unmagnified page.
  int CharWidth(const FormFontBlock& font) const;
  // The form's row height on the unmagnified page.
  int RowPixels() const { return Layout().row; }
  // TRUE (after its warning) when a column before the last would be narrower than a
  // character of the font.
  BOOL CheckDetailFont(const FormFontBlock& font) const;
  void ToggleMagnified();
  void ResetMagnified();
  BOOL HasSelection() const { return selected_ != -1; }
  // After the page changed the form's margins or fonts.
  void Redraw();

  int selected() const { return selected_; }
  int dragMode() const { return dragMode_; }
  bool magnified() const { return magnified_; }
  const std::vector<CTblColumn>& columns() const { return columns_; }
  // Where things are drawn, in the unmagnified window: the column's cell from the top of the
  // heading row to the table's bottom, the x of the boundary left of column i (i from 1), the
  // line under the heading row, and the frames of the title and the page text.
  RECT ColumnRect(int index) const;
  int BoundaryX(int index) const;
  int HeadingLineY() const;
  RECT TitleRect() const { return titleRect_; }
  RECT PageRect() const { return pageRect_; }
  // An unmagnified point as the window shows it now, and back.
  POINT ToWindow(POINT point) const;
  POINT FromWindow(POINT point) const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The table's frame: left and top of the heading row, right edge and bottom.
  struct Table {
    int left = 0, top = 0, right = 0, bottom = 0;
    int row = 1;  // the row height in pixels
  };
  ListPageSize Page() const;
  // The printer's printable area on the form's paper, 0.01 mm; empty without a printer.
  RECT ReadPrintArea() const;
  // 0.1 mm across or down as pixels of the unmagnified page, and back.
  int AcrossPixels(long long tenths) const;
  int DownPixels(long long tenths) const;
  int AcrossTenths(int pixels) const;
  int DownTenths(int pixels) const;
  // The font of a part on the unmagnified page, in pixels of its em height.
  int FontPixels(const FormFontBlock& font) const;
  bool ShowsTitleBand() const;
  Table Layout() const;
  int ColumnLeft(int index) const;
  int ColumnRight(int index) const;
  int ColumnAt(POINT point) const;

  void OnPaint();
  void PaintPrintArea(HDC dc, const RECT& paper) const;
  void PaintTable(HDC dc, const Table& table) const;
  void PaintTitle(HDC dc, const RECT& paper);
  void PaintPageText(HDC dc, const RECT& paper, const Table& table);
  void PaintHeadings(HDC dc, const Table& table) const;
  void PaintSelection(HDC dc, const Table& table) const;
  void PaintDrag(HDC dc) const;
  void UpdateParentButtons() const;
  HFONT MakeFont(const FormFontBlock& font, int pixels) const;
  RECT ToWindow(const RECT& rect) const;

  void OnLButtonDown(POINT point);
  void OnMouseMove(UINT flags, POINT point);
  void OnLButtonUp(POINT point);
  void OnLButtonDblClk();
  void Select(int selected);
  void EndLineDrag(POINT point);
  void EndBoundaryDrag(POINT point);
  void EndColumnMove(POINT point);
  void EditColumn();
  void EditTitleOrPage();
  void Warn(const char* text) const;
  void Repaint();

  std::vector<CTblColumn> columns_;
  FormContext* form_ = nullptr;
  int paperWidthMm_ = 0, paperHeightMm_ = 0;
  bool paperKnown_ = false;
  POINT dragStart_{0, 0};
  POINT dragCurrent_{0, 0};
  int dragMode_ = kTblDragNone;
  RECT printAreaMm_{0, 0, 0, 0};  // 0.01 mm of the paper; empty without a printer
  RECT windowRect_{0, 0, 0, 0};
  int selected_ = -1;
  int boundary_ = -1;
  RECT dragRect_{0, 0, 0, 0};
  RECT pairRect_{0, 0, 0, 0};
  RECT pageRect_{0, 0, 0, 0};
  RECT titleRect_{0, 0, 0, 0};
  bool magnified_ = false;
};
