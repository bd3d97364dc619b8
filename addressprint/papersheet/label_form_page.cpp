/*
 * Edits the grid of a label sheet as ten numbers and draws the sheet from them. LoadForm fills
 * working_, ShowForm copies its grid into numbers_, and from then on the numbers run ahead of
 * working_ until TakeEdits writes them back; FormChanged and SaveForm look at working_ alone, so
 * they see typed numbers only after TakeEdits. While validating_ is on, a typed number is kept
 * only if LabelGeometryValid accepts the whole grid with it, and a kept number redraws the
 * preview.
 */
#include "addressprint/papersheet/label_form_page.h"
#include "addressprint/dialogs/library_help.h"

#include <cstring>

#include "addressprint/dialogs/label_form_dlg.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/papersheet/sheet_link.h"
#include "addressprint/templates/paper_template.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/ui.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 320, 210, "ﾌｫｰﾑ設定",
    {
        {1088, "Static", "ﾌｫｰﾑ名(&N)：", SS_LEFT, 8, 9, 52, 8},
        {kFormNameCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 62, 7, 130, 120},
        {kLabelPreview, "Button", "", BS_OWNERDRAW | WS_DISABLED, 8, 24, 140, 180},
        {1001, "Static", "列(&F)：", SS_LEFT, 160, 28, 30, 8},
        {kLabelColumnsEdit, "Edit", "", kNumberStyle, 192, 26, 28, 12},
        {1072, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1002, "Static", "行(&C)：", SS_LEFT, 236, 28, 30, 8},
        {kLabelRowsEdit, "Edit", "", kNumberStyle, 268, 26, 28, 12},
        {1073, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1003, "Button", "余白", BS_GROUPBOX, 156, 44, 156, 48},
        {1004, "Static", "上(&T)：", SS_LEFT, 162, 58, 28, 8},
        {kLabelTopEdit, "Edit", "", kNumberStyle, 192, 56, 28, 12},
        {1051, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1005, "Static", "下(&B)：", SS_LEFT, 236, 58, 28, 8},
        {kLabelBottomEdit, "Edit", "", kNumberStyle, 268, 56, 28, 12},
        {1068, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1006, "Static", "左(&L)：", SS_LEFT, 162, 76, 28, 8},
        {kLabelLeftEdit, "Edit", "", kNumberStyle, 192, 74, 28, 12},
        {1021, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1007, "Static", "右(&R)：", SS_LEFT, 236, 76, 28, 8},
        {kLabelRightEdit, "Edit", "", kNumberStyle, 268, 74, 28, 12},
        {1023, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1008, "Button", "内側の余白", BS_GROUPBOX, 156, 96, 156, 48},
        {1009, "Static", "上(&Y)：", SS_LEFT, 162, 110, 28, 8},
        {kLabelInnerTopEdit, "Edit", "", kNumberStyle, 192, 108, 28, 12},
        {1037, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1010, "Static", "下(&K)：", SS_LEFT, 236, 110, 28, 8},
        {kLabelInnerBottomEdit, "Edit", "", kNumberStyle, 268, 108, 28, 12},
        {1039, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1011, "Static", "左(&Z)：", SS_LEFT, 162, 128, 28, 8},
        {kLabelInnerLeftEdit, "Edit", "", kNumberStyle, 192, 126, 28, 12},
        {1041, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1013, "Static", "右(&J)：", SS_LEFT, 236, 128, 28, 8},
        {kLabelInnerRightEdit, "Edit", "", kNumberStyle, 268, 126, 28, 12},
        {1071, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {kLabelItemsButton, "Button", "ｼｰﾙﾌｫｰﾑの設定(&P)...", kPush, 156, 152, 156, 14},
        {kLabelRevertButton, "Button", "復帰(&U)", kPush, 156, 172, 40, 14},
        {kFormSaveButton, "Button", "ﾌｫｰﾑ保存(&S)", kPush, 200, 172, 56, 14},
        {kFormDeleteButton, "Button", "ﾌｫｰﾑ削除(&D)", kPush, 260, 172, 52, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// An edit and its up-down share a topic. The up-downs go by bare ids here, in the template and in
// the constructor's table, so a changed id has to change in all three.
constexpr DWORD kHelpPairs[] = {kFormNameCombo, 2000, kLabelColumnsEdit, 2001, 1072, 2001, kLabelRowsEdit, 2002, 1073, 2002,
    kLabelTopEdit, 2003, 1051, 2003, kLabelBottomEdit, 2004, 1068, 2004, kLabelLeftEdit, 2005, 1021, 2005,
    kLabelRightEdit, 2006, 1023, 2006, kLabelInnerTopEdit, 2007, 1037, 2007, kLabelInnerBottomEdit, 2008, 1039, 2008,
    kLabelInnerLeftEdit, 2009, 1041, 2009, kLabelInnerRightEdit, 2010, 1071, 2010, kLabelPreview, 2011,
    kLabelItemsButton, 2012, kLabelRevertButton, 2013, kFormSaveButton, 2014, kFormDeleteButton, 2015, 0, 0};

// The label sheet with its margins, in a fresh order: LabelGeometry's.
LabelGeometry GeometryOf(const LabelFormHeader& h) {
  return {h.columns, h.rows, h.top, h.bottom, h.left, h.right, h.innerTop, h.innerBottom, h.innerLeft, h.innerRight};
}

void PutGeometry(const LabelGeometry& g, LabelFormHeader* h) {
  h->columns = g.columns;
  h->rows = g.rows;
  h->top = g.top;
  h->bottom = g.bottom;
  h->left = g.left;
  h->right = g.right;
  h->innerTop = g.innerTop;
  h->innerBottom = g.innerBottom;
  h->innerLeft = g.innerLeft;
  h->innerRight = g.innerRight;
}

// Lets the ten numbers be handled in a loop. The order must be that of numbers_ in the
// constructor, or a typed margin lands in another field; index must be below 10.
int* FieldOf(LabelGeometry& g, size_t index) {
  int* fields[] = {&g.columns, &g.rows, &g.top, &g.bottom, &g.left, &g.right,
                   &g.innerTop, &g.innerBottom, &g.innerLeft, &g.innerRight};
  return fields[index];
}

// The paper's place in the preview in pixels, its proportions kept. One pixel is left free on each
// side: a preview 200 wide gives an area of 198, moved right by 1.
RECT FittedPaper(int widthMm, int heightMm, const RECT& preview) {
  RECT area{0, 0, preview.right - preview.left - 2, preview.bottom - preview.top - 2};
  FitRectKeepAspect({0, 0, widthMm, heightMm}, &area, true, true);
  OffsetRect(&area, preview.left + 1, preview.top + 1);
  return area;
}

}  // namespace

// Works in whole mm, as DrawPreview does, so both cut the labels alike. Paper 210 wide with
// margins of 10 and 10 and 3 columns gives 190 / 3 = 63 mm a label; inner margins of 30 and 33
// still fit, 30 and 34 do not.
bool LabelGeometryValid(const LabelGeometry& g, int paperWidthMm, int paperHeightMm, const RECT& preview) {
  // Comes first because the divisions below need columns and rows above zero.
  if (g.columns <= 0 || g.rows <= 0 || paperWidthMm <= 0 || paperHeightMm <= 0) return false;
  const int labelWidth = (paperWidthMm - g.left - g.right) / g.columns;
  const int labelHeight = (paperHeightMm - g.top - g.bottom) / g.rows;
  // Tested on the undivided rest, since integer division rounds toward zero: margins 2 mm too wide
  // over 3 columns give -2 / 3 = 0, which would pass the next test when the inner margins are 0.
  if (paperWidthMm - g.left - g.right < 0 || paperHeightMm - g.top - g.bottom < 0) return false;
  if (labelWidth < g.innerLeft + g.innerRight || labelHeight < g.innerTop + g.innerBottom) return false;
  const RECT fitted = FittedPaper(paperWidthMm, paperHeightMm, preview);
  return !IsRectEmpty(&fitted);
}

// Each entry is edit, up-down, smallest and largest value. Columns and rows start at 1 because the
// label size is divided by them; margins may be 0.
CPrintForm2::CPrintForm2()
    : CFormPage(&kTemplate, kLabelFormPageType, kLabelRevertButton),
      numbers_{{{kLabelColumnsEdit, 1072, 1, 9},
                {kLabelRowsEdit, 1073, 1, 50},
                {kLabelTopEdit, 1051, 0, 99},
                {kLabelBottomEdit, 1068, 0, 99},
                {kLabelLeftEdit, 1021, 0, 99},
                {kLabelRightEdit, 1023, 0, 99},
                {kLabelInnerTopEdit, 1037, 0, 99},
                {kLabelInnerBottomEdit, 1039, 0, 99},
                {kLabelInnerLeftEdit, 1041, 0, 99},
                {kLabelInnerRightEdit, 1071, 0, 99}}} {}

BOOL CPrintForm2::OnInitDialog() {
  CFormPage::OnInitDialog();
  // The controls exist only after the base call. EN_CHANGE is still ignored here, as validating_
  // stays off until ShowForm.
  for (const KeptNumber& number : numbers_) number.Prepare(m_hWnd);
  return FALSE;
}

FormFileStatus CPrintForm2::LoadForm(const std::string& fileName) {
  // Read into a local first, so that a failed read leaves the working form as it was.
  LabelForm read;
  FormFileStatus status = LoadLabelFormFile(PaperIndex() + 1, FormNumber(), fileName, &read);
  if (!status.ok) return status;
  working_ = FormContext{};
  working_.category = 3;
  // PaperIndex counts from 0, the form files and the context from 1.
  working_.paper = PaperIndex() + 1;
  working_.form = FormNumber();
  working_.label = read.header;
  working_.items = std::move(read.form);
  return status;
}

// Writes the grid as of the last TakeEdits, not what the edits show at this moment.
FormFileStatus CPrintForm2::SaveForm(const std::string& fileName) {
  LabelForm form;
  form.header = working_.label;
  form.form = working_.items;
  return SaveLabelFormFile(PaperIndex() + 1, fileName, form);
}

// Writes the default form to the file; working_ is not touched and takes the new form only through
// LoadForm.
FormFileStatus CPrintForm2::CreateForm(const std::string& fileName) {
  return SaveLabelFormFile(PaperIndex() + 1, fileName, DefaultLabelForm());
}

bool CPrintForm2::FormChanged() const {
  LabelFormHeader a = working_.label, b = saved_.label;
  a.count = b.count = 0;  // the item count is compared with the items
  // The header is compared as raw bytes, so a difference in any of its other fields counts as a
  // change.
  return std::memcmp(&a, &b, sizeof a) != 0 || ItemFormChanged(working_.items, saved_.items);
}

void CPrintForm2::DropForms() {
  ResetFormContext(&working_);
  ResetFormContext(&saved_);
}

// Built from the kept values, not from the edits' text, so a refused entry never reaches the
// preview or the form.
LabelGeometry CPrintForm2::Shown() const {
  LabelGeometry g{};
  for (size_t i = 0; i < numbers_.size(); ++i) *FieldOf(g, i) = numbers_[i].Value();
  return g;
}

void CPrintForm2::TakeEdits() {
  // Without a window the numbers still hold their starting zeros, or those of an earlier showing,
  // and would overwrite the loaded grid. A negative category means there is no form to write to.
  if (m_hWnd == 0 || working_.category < 0) return;
  PutGeometry(Shown(), &working_.label);
}

void CPrintForm2::ShowForm() {
  // Each Show below raises EN_CHANGE. With checking on, a mix of the old form's and the new form's
  // numbers would be judged as one grid; off, OnCommand swallows the messages and the preview is
  // redrawn once.
  validating_ = false;
  LabelGeometry g = GeometryOf(working_.label);
  for (size_t i = 0; i < numbers_.size(); ++i) numbers_[i].Show(m_hWnd, *FieldOf(g, i));
  ::InvalidateRect(::GetDlgItem(m_hWnd, kLabelPreview), nullptr, TRUE);
  ::SetFocus(::GetDlgItem(m_hWnd, kFormNameCombo));
  validating_ = true;
}

BOOL CPrintForm2::OnKillActive() {
  if (!CFormPage::OnKillActive()) return FALSE;
  // Switched off only after the base page agreed to leave; a refused leave keeps the checks
  // running. ShowForm turns them on again.
  validating_ = false;
  return TRUE;
}

void CPrintForm2::PaperSize(int* width, int* height) const {
  PaperRecord paper{};
  if (GetPaperInfo(CategoryIndex(), PaperIndex(), &paper) == 0) {
    *width = paper.width;
    *height = paper.height;
    return;
  }
  // Without its record: the landscape A4 sheet is the fourth paper, the others stand upright.
  *width = PaperIndex() == 3 ? 297 : 210;
  *height = PaperIndex() == 3 ? 210 : 297;
}

// The same client rectangle that WM_DRAWITEM hands to DrawPreview, so a number is checked against
// the area it will be drawn in.
RECT CPrintForm2::PreviewArea() const {
  RECT area{};
  ::GetClientRect(::GetDlgItem(m_hWnd, kLabelPreview), &area);
  return area;
}

void CPrintForm2::DrawPreview(const DRAWITEMSTRUCT& item) {
  if ((item.itemAction & ODA_DRAWENTIRE) == 0) return;
  int width = 0, height = 0;
  PaperSize(&width, &height);
  const LabelGeometry g = Shown();
  HDC dc = item.hDC;
  HBRUSH grey = ::CreateSolidBrush(RGB(192, 192, 192));
  ::FillRect(dc, &item.rcItem, grey);
  ::DeleteObject(grey);
  // An impossible grid leaves the plain grey area. The test also guards the divisions by columns,
  // rows and paper size below.
  if (!LabelGeometryValid(g, width, height, item.rcItem)) return;
  const RECT paper = FittedPaper(width, height, item.rcItem);
  const int pw = paper.right - paper.left, ph = paper.bottom - paper.top;
  // Turns mm on the paper into pixels, multiplying before dividing: with the paper drawn 140
  // pixels wide for 210 mm, 63 mm lies 140 * 63 / 210 = 42 pixels from its left edge. Positions
  // are converted rather than sizes, so rounding does not add up from label to label.
  auto x = [&](int mm) { return paper.left + pw * mm / width; };
  auto y = [&](int mm) { return paper.top + ph * mm / height; };
  const HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
  const HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(WHITE_BRUSH));
  ::Rectangle(dc, paper.left, paper.top, paper.right, paper.bottom);
  // Whole mm, so a remainder stays beyond the last label: 3 columns of 63 mm take 189 of 190 mm.
  const int labelWidth = (width - g.left - g.right) / g.columns;
  const int labelHeight = (height - g.top - g.bottom) / g.rows;
  HPEN dotted = ::CreatePen(PS_DOT, 1, ::GetSysColor(COLOR_WINDOWTEXT));
  auto line = [&](int x1, int y1, int x2, int y2) {
    // The dotted pen is selected for one line and the former pen put back, so the label rectangles
    // keep their solid outline and the dotted pen can be deleted at the end.
    const HGDIOBJ pen = ::SelectObject(dc, dotted);
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    ::SelectObject(dc, pen);
  };
  for (int column = 0; column < g.columns; ++column) {
    for (int row = 0; row < g.rows; ++row) {
      // The printable part of one label, inside its inner margins. With labels 63 mm wide, a left
      // margin of 10 and inner margins of 2, column 1 runs from 63 + 10 + 2 = 75 to 126 + 10 - 2 =
      // 134 mm.
      const int left = column * labelWidth + g.left + g.innerLeft, top = row * labelHeight + g.top + g.innerTop;
      const int right = (column + 1) * labelWidth + g.left - g.innerRight;
      const int bottom = (row + 1) * labelHeight + g.top - g.innerBottom;
      ::Rectangle(dc, x(left), y(top), x(right), y(bottom));
      // The line above a row crosses the whole paper, so it is drawn once, during the first
      // column.
      if (column == 0) line(paper.left, y(row * labelHeight + g.top), paper.right, y(row * labelHeight + g.top));
    }
    line(x(column * labelWidth + g.left), paper.top, x(column * labelWidth + g.left), paper.bottom);
  }
  // The loops draw the left and upper edges of the labels; these two lines close the grid at the
  // right and at the bottom.
  line(x(g.columns * labelWidth + g.left), paper.top, x(g.columns * labelWidth + g.left), paper.bottom);
  line(paper.left, y(g.rows * labelHeight + g.top), paper.right, y(g.rows * labelHeight + g.top));
  ::DeleteObject(dotted);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
}

void CPrintForm2::OnLabelItems() {
  int width = 0, height = 0;
  PaperSize(&width, &height);
  // Taken from the numbers, because working_.label may still hold the grid from before the last
  // typing.
  const LabelGeometry g = Shown();
  // The inside of one label: 63 mm less inner margins of 2 and 2 leaves 59. Without columns the
  // size is -1, which leads to the warning instead of a division by zero; a size of exactly 0
  // passes.
  const int cellWidth = g.columns > 0 ? (width - g.left - g.right) / g.columns - g.innerLeft - g.innerRight : -1;
  const int cellHeight = g.rows > 0 ? (height - g.top - g.bottom) / g.rows - g.innerTop - g.innerBottom : -1;
  if (cellWidth < 0 || cellHeight < 0) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    ::MessageBoxA(m_hWnd, kLabelSizeInvalid, "警告", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The dialog is handed working_ itself, so the items it edits are those SaveForm writes. The
  // sheet is asked to collect only after OK.
  CLabelFormDlg dialog(this, cellWidth, cellHeight, &working_);
  if (dialog.DoModal() == IDOK) AskPaperSheet(m_hWnd, WM_PAPERSHEET_COLLECT, kFormPageKind, kLabelFormPageType);
}

BOOL CPrintForm2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_CHANGE) {
    for (size_t i = 0; i < numbers_.size(); ++i) {
      if (numbers_[i].Edit() != id) continue;
      // While the page fills its own edits the message counts as handled, without a check or a
      // redraw.
      if (!validating_) return TRUE;
      int width = 0, height = 0;
      PaperSize(&width, &height);
      const RECT preview = PreviewArea();
      // The typed number is tried together with the nine kept ones. On 210 mm paper with margins
      // of 10 and 10 and inner margins of 15 and 15, changing 3 columns to 9 leaves 190 / 9 = 21
      // mm a label, less than 30, so the edit goes back to 3.
      const bool kept = numbers_[i].Changed(m_hWnd, [&](int value) {
        LabelGeometry g = Shown();
        *FieldOf(g, i) = value;
        return LabelGeometryValid(g, width, height, preview);
      });
      if (kept) ::InvalidateRect(::GetDlgItem(m_hWnd, kLabelPreview), nullptr, TRUE);
      return TRUE;
    }
  }
  if (id == kLabelItemsButton && HIWORD(wParam) == BN_CLICKED) {
    OnLabelItems();
    return TRUE;
  }
  return CFormPage::OnCommand(wParam, lParam);
}

LRESULT CPrintForm2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Help comes before the other messages; WM_HELP is answered with TRUE, a context menu request
  // with 0.
  if (AnswerControlHelp(message, wParam, lParam, kHelpPairs)) return message == WM_HELP ? TRUE : 0;
  if (message == WM_DRAWITEM) {
    if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); item != nullptr && item->CtlID == UINT(kLabelPreview)) {
      DrawPreview(*item);
      return TRUE;
    }
  }
  if (message == WM_PAPERSHEET_HELP) {
    OpenHelp(6380);
    return 0;
  }
  return CFormPage::WindowProc(message, wParam, lParam);
}
