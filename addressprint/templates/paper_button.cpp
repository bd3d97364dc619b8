/*
 * Paints one owner-drawn paper button from its draw request, either with the paper's template
 * pictures or with its scaled outline. Both ways start by turning the control id into a catalogue
 * paper and filling the background, and draw on top only if that succeeded. No state is kept
 * between calls: the chosen paper, the scroll position and the category come in as arguments.
 */
#include "addressprint/templates/paper_button.h"

#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/templates/paper_template.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"

namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The picture fitted and centred into `inner`: the fit centres from 0, so it works on a
// rectangle at the origin and moves the result.
void PlayCentred(HDC dc, int templateNumber, const RECT& inner) {
  HENHMETAFILE metafile = LoadTemplateMetafile(TemplateIdOf(templateNumber));
  if (metafile == 0) return;
  RECT target{0, 0, inner.right - inner.left, inner.bottom - inner.top};
  ENHMETAHEADER header{};
  if (GetEnhMetaFileHeader(metafile, sizeof header, &header) != 0) {
    // The frame is in 0.01 mm while the target is in device units; that is harmless because the
    // fit uses only the frame's ratio.
    const RECT frame{header.rclFrame.left, header.rclFrame.top, header.rclFrame.right, header.rclFrame.bottom};
    FitRectKeepAspect(frame, &target, true, true);
    OffsetRect(&target, inner.left, inner.top);
    PlayEnhMetaFile(dc, metafile, &target);
  }
  DeleteEnhMetaFile(metafile);
}

// The paper of the button, its background cyan when chosen and white otherwise; false, white,
// past the last paper or for a paper that cannot be read.
bool PaperOf(const DRAWITEMSTRUCT& draw, int selectedIndex, int firstIndex, int categoryIndex, int paperCount,
             PaperRecord* paper) {
  // With `firstIndex` 4, button 4064 shows paper 6.
  const int index = firstIndex + (int(draw.CtlID) - kFirstPaperButton);
  // The range is tested first, so the catalogue is asked only for indices below `paperCount`; a
  // nonzero result from it means failure.
  if (index < 0 || index >= paperCount || GetPaperInfo(categoryIndex, index, paper) != 0) {
    Fill(draw.hDC, draw.rcItem, RGB(255, 255, 255));
    return false;
  }
  Fill(draw.hDC, draw.rcItem, index == selectedIndex ? kChosenPaperColour : RGB(255, 255, 255));
  return true;
}

}  // namespace

int DrawPaperButton(const DRAWITEMSTRUCT* draw, int selectedIndex, int firstIndex, int categoryIndex, int paperCount) {
  PaperRecord paper{};
  if (draw == nullptr || !PaperOf(*draw, selectedIndex, firstIndex, categoryIndex, paperCount, &paper)) return -1;
  const RECT inner{draw->rcItem.left + 2, draw->rcItem.top + 2, draw->rcItem.right - 2, draw->rcItem.bottom - 2};
  PlayCentred(draw->hDC, paper.frontTemplate, inner);
  // The second picture goes over the first without clearing it, and is skipped when it would be
  // the same one again.
  if (paper.secondTemplate != paper.frontTemplate) PlayCentred(draw->hDC, paper.secondTemplate, inner);
  return 0;
}

int DrawPaperPicture(const DRAWITEMSTRUCT* draw, int selectedIndex, int firstIndex, int categoryIndex, int paperCount) {
  PaperRecord paper{};
  if (draw == nullptr || !PaperOf(*draw, selectedIndex, firstIndex, categoryIndex, paperCount, &paper)) return -1;
  const RECT& button = draw->rcItem;
  const int64_t buttonWidth = button.right - button.left;
  // The factor 10 brings the size to 0.1 mm: on a button 90 pixels wide, a paper 210 wide gives
  // 210 * 10 * 90 / 4500 = 42 pixels.
  const int width = int(int64_t(paper.width) * 10 * buttonWidth / 4500);
  const int height = int(int64_t(paper.height) * 10 * buttonWidth / 4500);
  const int left = (button.left + button.right) / 2 - width / 2, top = (button.top + button.bottom) / 2 - height / 2;
  HDC dc = draw->hDC;
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
  // The two strips start 2 pixels in from the outline's corner, which sets the shadow off to the
  // lower right.
  Rectangle(dc, left + width, top + 2, left + width + 2, top + height + 2);
  Rectangle(dc, left + 2, top + height, left + width + 2, top + height + 2);
  // An empty brush keeps the background colour visible inside the outline.
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, left, top, left + width, top + height);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  return 0;
}
