/*
 * Draws a paper button for a page that shows a run of consecutive papers from one category. The
 * background is painted first and tells the chosen paper from the rest; the template pictures or
 * the outline then go over it. A button with no paper behind it is still filled white, so nothing
 * of an earlier page stays on it.
 */
#include "addressprint/templates/paper_buttons.h"

#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/templates/paper_template.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/rect.h"

namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The paper behind the button, filled cyan when chosen, else white; false, filled white, when
// no paper of the category falls on it.
bool PaperOf(const DRAWITEMSTRUCT& item, int chosenPaper, int firstPaper, int categoryIndex, int paperCount,
             PaperRecord* paper) {
  const int index = firstPaper + int(item.CtlID) - kFirstPaperButton;
  // With `firstPaper` 8 and 11 papers, button 4065 gives index 11 and is left blank. The count
  // check precedes the lookup, whose result is 0 on success.
  if (index < 0 || index >= paperCount || GetPaperInfo(categoryIndex, index, paper) != 0) {
    Fill(item.hDC, item.rcItem, RGB(255, 255, 255));
    return false;
  }
  Fill(item.hDC, item.rcItem, index == chosenPaper ? kChosenPaperColour : RGB(255, 255, 255));
  return true;
}

// The template fitted and centred into the button 2 pixels inside.
void PlayFitted(HDC dc, int templateNumber, const RECT& button) {
  HENHMETAFILE metafile = LoadTemplateMetafile(TemplateIdOf(templateNumber));
  // A template number without a picture ends here, leaving only the background.
  if (metafile == 0) return;
  ENHMETAHEADER header{};
  if (GetEnhMetaFileHeader(metafile, sizeof header, &header) != 0) {
    const RECT frame{header.rclFrame.left, header.rclFrame.top, header.rclFrame.right, header.rclFrame.bottom};
    // The fit centres from 0, so the target starts at the origin, 4 pixels smaller than the
    // button, and is moved into place afterwards.
    RECT target{0, 0, button.right - button.left - 4, button.bottom - button.top - 4};
    FitRectKeepAspect(frame, &target, true, true);
    OffsetRect(&target, button.left + 2, button.top + 2);
    PlayEnhMetaFile(dc, metafile, &target);
  }
  DeleteEnhMetaFile(metafile);
}

}  // namespace

int DrawPaperButton(const DRAWITEMSTRUCT& item, int chosenPaper, int firstPaper, int categoryIndex, int paperCount) {
  PaperRecord paper{};
  if (!PaperOf(item, chosenPaper, firstPaper, categoryIndex, paperCount, &paper)) return -1;
  PlayFitted(item.hDC, paper.frontTemplate, item.rcItem);
  // Papers whose two template numbers agree need one pass; otherwise the second picture is laid
  // over the first.
  if (paper.secondTemplate != paper.frontTemplate) PlayFitted(item.hDC, paper.secondTemplate, item.rcItem);
  return 0;
}

int DrawPaperPicture(const DRAWITEMSTRUCT& item, int chosenPaper, int firstPaper, int categoryIndex, int paperCount) {
  PaperRecord paper{};
  if (!PaperOf(item, chosenPaper, firstPaper, categoryIndex, paperCount, &paper)) return -1;
  // 450 mm of paper would fill the button's width.
  const int buttonWidth = item.rcItem.right - item.rcItem.left;
  // The first operand is widened so that the whole product is computed in 64 bits. A paper 297
  // wide on a 150-pixel button comes out 99 pixels wide.
  const int width = int(int64_t(paper.width) * 10 * buttonWidth / 4500);
  const int height = int(int64_t(paper.height) * 10 * buttonWidth / 4500);
  const int centreX = (item.rcItem.left + item.rcItem.right) / 2, centreY = (item.rcItem.top + item.rcItem.bottom) / 2;
  // Right and bottom are built from left and top plus the size, so halving an odd size loses no
  // pixel: width 43 runs from centre - 21 to centre + 22.
  const RECT outline{centreX - width / 2, centreY - height / 2, centreX - width / 2 + width, centreY - height / 2 + height};
  HDC dc = item.hDC;
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
  Rectangle(dc, outline.right, outline.top + 2, outline.right + 2, outline.bottom + 2);
  Rectangle(dc, outline.left + 2, outline.bottom, outline.right + 2, outline.bottom + 2);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, outline.left, outline.top, outline.right, outline.bottom);
  // The caller's brush and pen go back into the DC; the stock objects used here need no deletion.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  return 0;
}
