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
    const RECT frame{header.rclFrame.left, header.rclFrame.top, header.rclFrame.right, header.rclFrame.bottom};
    FitRectKeepAspect(frame, &target, true, true);
    OffsetRect(&target, inner.left, inner.top);
    PlayEnhMetaFile(dc, metafile, &target);
  }
  DeleteEnhMetaFile(metafile);
}

}  // namespace

int DrawPaperButton(const DRAWITEMSTRUCT* draw, int selectedIndex, int firstIndex, int categoryIndex, int paperCount) {
  if (draw == nullptr) return -1;
  const int index = firstIndex + (int(draw->CtlID) - kFirstPaperButton);
  PaperRecord paper{};
  if (index < 0 || index >= paperCount || GetPaperInfo(categoryIndex, index, &paper) != 0) {
    Fill(draw->hDC, draw->rcItem, RGB(255, 255, 255));
    return -1;
  }
  Fill(draw->hDC, draw->rcItem, index == selectedIndex ? RGB(0, 255, 255) : RGB(255, 255, 255));
  const RECT inner{draw->rcItem.left + 2, draw->rcItem.top + 2, draw->rcItem.right - 2, draw->rcItem.bottom - 2};
  PlayCentred(draw->hDC, paper.frontTemplate, inner);
  if (paper.secondTemplate != paper.frontTemplate) PlayCentred(draw->hDC, paper.secondTemplate, inner);
  return 0;
}
