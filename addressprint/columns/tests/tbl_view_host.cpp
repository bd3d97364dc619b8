/*
 * Builds a real window with the controls the column-table editor works with, and drives the editor
 * through window messages. SetUp makes the window, and Open then puts a fresh editor on form_, so
 * it must come before any mouse input and may be called again within a test. Editor and test share
 * form_: the editor is attached to its address, and the tests read edits back from it. Points and
 * scales are taken from the editor's current layout, so they have to be asked for again after a
 * change.
 */
#include "addressprint/columns/tests/tbl_view_host.h"

#include <cstring>

#include "platform/ui/ui.h"

CTblColumn Column(int field, int width, const char* caption, int wrap) {
  CTblColumn column{};
  column.field = field;
  column.width = width;
  column.wrap = wrap;
  // The record starts out zeroed and its last byte is never written, so a caption that is too long
  // is cut and still terminated. The zeroed rest also lets tests compare records with memcmp.
  std::strncpy(column.caption, caption, sizeof column.caption - 1);
  return column;
}

FormFontBlock ListFont(int points) {
  FormFontBlock font{};
  std::strcpy(font.faceName, "ＭＳ 明朝");
  font.pointSize = int16_t(points);
  return font;
}

void TblViewTest::SetUp() {
  PrintHostTest::SetUp();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "TblViewHost";
  // Later tests in the same process find the class already registered; the call then fails without
  // effect, and its result is not needed.
  RegisterClassA(&windowClass);
  hostWindow_ = CreateWindowExA(0, "TblViewHost", "columns", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 520, 520, 0, 0,
                                0, nullptr);
  CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 8, 200, 200, hostWindow_,
                  HMENU(intptr_t(kPageFormCombo)), 0, nullptr);
  const struct {
    int id;
    const char* caption;
  } buttons[] = {{kPageDeleteButton, "項目の削除(&K)"},
                 {kPageTitleFontButton, "ﾀｲﾄﾙのﾌｫﾝﾄ(&F)..."},
                 {kPageHeadingFontButton, "見出しのﾌｫﾝﾄ(&M)..."},
                 {kPageDetailFontButton, "明細のﾌｫﾝﾄ(&I)..."},
                 {kPageMagnifyButton, "拡大(&W)"}};
  // The buttons stand at 40, 74, 108 and so on, to the right of the placeholder, which ends at
  // 330.
  int top = 40;
  for (const auto& button : buttons) {
    CreateWindowExA(0, "BUTTON", button.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 340, top, 160, 26, hostWindow_,
                    HMENU(intptr_t(button.id)), 0, nullptr);
    top += 34;
  }
  parent_ = std::make_unique<CWnd>();
  parent_->Attach(hostWindow_);
}

void TblViewTest::TearDown() {
  // The editor goes first, while its parent window and form_ still exist. Detaching then takes the
  // handle out of parent_, leaving the window and its remaining children to DestroyWindow.
  view_.reset();
  parent_->Detach();
  parent_.reset();
  DestroyWindow(hostWindow_);
  PrintHostTest::TearDown();
}

void TblViewTest::Open(std::vector<CTblColumn> columns, int paper, int margins, int rowHeight) {
  Prefs().printSelection.category = 5;
  Prefs().printSelection.paper = uint16_t(paper);
  form_ = FormContext{};
  form_.category = 5;
  form_.paper = paper;
  form_.form = 1;
  ListFormHeader& h = form_.list.header;
  h.top = h.bottom = h.left = h.right = margins;
  h.titleFont = ListFont(14);
  h.headingFont = h.detailFont = ListFont(9);
  std::strcpy(h.title, "住所録");
  std::strcpy(h.pageSuffix, "ﾍﾟｰｼﾞ");
  h.rowHeight = rowHeight;
  // Counted before the columns are moved into the form on the next line, which leaves the
  // parameter without its contents.
  h.count = int32_t(columns.size());
  form_.list.columns = std::move(columns);
  view_ = std::make_unique<CTblView>();
  ASSERT_TRUE(view_->Create(parent_.get(), kTblViewId, kPlaceholder));
  view_->AttachForm(&form_);
}

void TblViewTest::Press(POINT at) { SendMessageA(view_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
void TblViewTest::MoveTo(POINT at) { SendMessageA(view_->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
void TblViewTest::Release(POINT at) { SendMessageA(view_->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y)); }

void TblViewTest::Drag(POINT from, POINT to) {
  Press(from);
  for (int step = 1; step <= 4; ++step) {
    MoveTo({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
  }
  Release(to);
}

void TblViewTest::Click(POINT at) {
  Press(at);
  Release(at);
}

void TblViewTest::DoubleClick(POINT at) {
  Click(at);
  // Windows sends a double click as down, up, double click, up, so the editor sees an ordinary
  // click first and has the item selected by then.
  SendMessageA(view_->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  Release(at);
}

POINT TblViewTest::InColumn(int index) const {
  const RECT cell = view_->ColumnRect(index);
  return {(cell.left + cell.right) / 2, view_->HeadingLineY() + 8};
}

POINT TblViewTest::OnBoundary(int index) const {
  return {view_->BoundaryX(index) - 1, view_->HeadingLineY() + 8};
}

POINT TblViewTest::OnHeadingLine(int x) const { return {x, view_->HeadingLineY()}; }

std::vector<CTblColumn> TblViewTest::Stored() {
  // Writes the editor's columns into form_ before copying them, so a call also updates the form
  // the test holds.
  EXPECT_TRUE(view_->StoreColumns());
  return form_.list.columns;
}

int TblViewTest::TableWidth() const {
  // For A4 with margins of 10 mm this is 2100 - 200 = 1900.
  return ListTableWidth(ListFormPageSize(form_.paper).widthMm, form_.list.header);
}

double TblViewTest::AcrossScale() const {
  const RECT p = view_->GetPreviewRect();
  // A preview 304 pixels wide for a 210 mm page gives 304 / 2100, about 0.145 pixels per 0.1 mm.
  return double(p.right - p.left) / (ListFormPageSize(form_.paper).widthMm * 10.0);
}

double TblViewTest::DownScale() const {
  const RECT p = view_->GetPreviewRect();
  return double(p.bottom - p.top) / (ListFormPageSize(form_.paper).heightMm * 10.0);
}
