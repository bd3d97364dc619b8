#include "addressprint/canvas/canvas_item.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "addressprint/canvas/kind_samples.h"
#include "addressprint/forms/item_kinds.h"
#include "addressprint/templates/illust_drawer.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"
#include "platform/ui/system_metrics.h"

namespace {

constexpr char kTextFace[] = "ＭＳ 明朝";
constexpr int kTextPoints = 12;
constexpr int kEnvelopes = 1;

CRectTracker MakeTracker(const RECT& rect, bool selected) {
  CRectTracker tracker(&rect, kCanvasTrackerStyle);
  tracker.m_nHandleSize = selected ? kTrackerHandleSize : 0;
  return tracker;
}


// The item's font, in the logical units of a paper drawn at the screen's resolution.
HFONT MakeFont(const CanvasItem& item, bool atFace, int escapement) {
  LOGFONTA font{};
  font.lfHeight = -ScreenFontHeight(item.font.pointSize);
  font.lfWeight = item.font.bold ? FW_BOLD : FW_DONTCARE;
  font.lfItalic = item.font.italic;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfEscapement = font.lfOrientation = escapement;
  char face[LF_FACESIZE] = {};
  std::memcpy(face, item.font.faceName, sizeof item.font.faceName);
  face[sizeof item.font.faceName - 1] = '\0';
  if (atFace) {
    font.lfFaceName[0] = '@';
    CopyIntoField(font.lfFaceName + 1, LF_FACESIZE - 1, face);
  } else {
    CopyIntoField(font.lfFaceName, LF_FACESIZE, face);
  }
  return CreateFontIndirectA(&font);
}

// Sets the mapping under which the paper's screen pixels fill the paper picture and gives the
// frame in those units.
RECT MapToPaper(HDC dc, SIZE paperPixels, SIZE picturePixels, const RECT& frame) {
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExtEx(dc, std::max<LONG>(1, paperPixels.cx), std::max<LONG>(1, paperPixels.cx), nullptr);
  SetViewportExtEx(dc, std::max<LONG>(1, picturePixels.cx), std::max<LONG>(1, picturePixels.cx), nullptr);
  POINT corners[2] = {{frame.left, frame.top}, {frame.right, frame.bottom}};
  DPtoLP(dc, corners, 2);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

int FontHeight(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return std::abs(int(metrics.tmHeight));
}

// A free text in columns from the right, one per line; empty lines keep their column.
void DrawVerticalText(HDC dc, const char* text, const RECT& rect) {
  const int height = FontHeight(dc);
  int column = 0;
  size_t start = 0, i = 0;
  for (;; ++i) {
    const char c = i < 256 ? text[i] : '\0';
    if (c == '\0' || c == '\r') {
      if (i > start) {
        ExtTextOutA(dc, rect.right - column * height, rect.top, ETO_CLIPPED, &rect, text + start, UINT(i - start),
                    nullptr);
      }
      if (c == '\0') return;
      ++column;
      if (i + 1 < 256 && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
}

}  // namespace

void CopyIntoField(char* to, size_t size, const char* from) {
  if (size == 0) return;
  const size_t length = strnlen(from, size - 1);
  std::memcpy(to, from, length);
  std::memset(to + length, 0, size - length);
}

CanvasItem CanvasItem::FromFormItem(const FormItem& form, const std::string& picture, const RECT& rect,
                                    const RECT& box) {
  CanvasItem item;
  item.kind = form.kind;
  item.font = form.font;
  item.font.underline = item.font.strikeOut = 0;
  item.vertical = form.vertical;
  if (form.kind == kIllustrationItem) {
    CopyIntoField(item.text, sizeof item.text, form.text);
    item.picture = picture;
  } else if (form.kind == kFreeTextItem) {
    std::memcpy(item.text, form.text, sizeof item.text);
  }
  item.tracker = MakeTracker(rect, false);
  item.box = box;
  return item;
}

CanvasItem CanvasItem::NewItem(int categoryIndex, int paperIndex, int kind, bool vertical, const char* text,
                               const RECT& rect, const RECT& box) {
  CanvasItem item;
  item.selected = 1;
  item.kind = kind;
  item.vertical = vertical ? 1 : 0;
  if (kind == kFreeTextItem) {
    CopyIntoField(item.font.faceName, sizeof item.font.faceName, kTextFace);
    item.font.pointSize = kTextPoints;
    if (text != nullptr) CopyIntoField(item.text, sizeof item.text, text);
  } else if (kind == kIllustrationItem) {
    if (text != nullptr) CopyIntoField(item.text, sizeof item.text, text);
  } else {
    CopyIntoField(item.font.faceName, sizeof item.font.faceName, DefaultKindFace(kind));
    item.font.pointSize = int16_t(DefaultKindSize(categoryIndex, paperIndex, kind));
  }
  item.font.colour = GetSysColor(COLOR_WINDOWTEXT);
  item.tracker = MakeTracker(rect, true);
  item.box = box;
  return item;
}

CanvasItem CanvasItem::NewCellItem(int kind, bool vertical, const RECT& rect, const RECT& box) {
  CanvasItem item;
  item.selected = 1;
  item.kind = kind;
  item.vertical = vertical ? 1 : 0;
  CopyIntoField(item.font.faceName, sizeof item.font.faceName, DefaultKindFace(kind));
  item.font.pointSize = int16_t(KindSampleTable[7].size);
  item.font.colour = GetSysColor(COLOR_WINDOWTEXT);
  item.tracker = MakeTracker(rect, true);
  item.box = box;
  return item;
}

CanvasItem CanvasItem::NewReplyCardItem(int kind, bool vertical, const RECT& rect, const RECT& box, bool bold) {
  CanvasItem item;
  item.selected = 1;
  item.kind = kind;
  item.vertical = vertical ? 1 : 0;
  CopyIntoField(item.font.faceName, sizeof item.font.faceName, DefaultKindFace(kind));
  item.font.pointSize = int16_t(kind >= 0 && kind < kKindSampleCount ? ReplyCardSampleTable[kind].size : 0);
  item.font.bold = bold ? 1 : 0;
  item.font.colour = GetSysColor(COLOR_WINDOWTEXT);
  item.tracker = MakeTracker(rect, true);
  item.box = box;
  return item;
}

CanvasItem CanvasItem::NewIllustration(std::string picture, bool selected, const RECT& rect, const RECT& box) {
  CanvasItem item;
  item.selected = selected ? 1 : 0;
  item.kind = kIllustrationItem;
  item.picture = std::move(picture);
  item.tracker = MakeTracker(rect, selected);
  item.box = box;
  return item;
}

void CanvasItem::Select(bool on) {
  selected = on ? 1 : 0;
  tracker.m_nHandleSize = on ? kTrackerHandleSize : 0;
}

void CanvasItem::SetRectAndBox(const RECT& rect, const RECT& newBox) {
  tracker.m_rect = rect;
  if (!EqualRect(&box, &newBox)) placedFromLayout = false;
  box = newBox;
}

bool CanvasItem::IsInside(const RECT& outer) const {
  const RECT& r = tracker.m_rect;
  return r.left > outer.left && r.top > outer.top && r.right < outer.right && r.bottom < outer.bottom;
}

int CanvasItem::HitTest(POINT point) const { return tracker.HitTest(CPoint(point)); }

void CanvasItem::Draw(HDC dc, SIZE paperPixels, SIZE picturePixels, int categoryIndex) const {
  if (kind == kIllustrationItem || kind < 0) return;
  const bool envelope = categoryIndex == kEnvelopes;
  bool atFace = false;
  int escapement = 0;
  if (vertical) {
    if (kind < kFreeTextItem && IsPostcodeKind(kind)) {
      escapement = envelope ? 2700 : 900;
    } else {
      atFace = true;
      escapement = 2700;
    }
  }
  HFONT handle = MakeFont(*this, atFace, escapement);
  const int saved = SaveDC(dc);
  HGDIOBJ previous = SelectObject(dc, handle);
  SetTextColor(dc, font.colour);
  SetBkMode(dc, TRANSPARENT);
  RECT rect = MapToPaper(dc, paperPixels, picturePixels, tracker.m_rect);

  if (kind == kFreeTextItem) {
    char line[257] = {};
    std::memcpy(line, text, sizeof text);
    if (vertical) {
      DrawVerticalText(dc, line, rect);
    } else {
      DrawTextA(dc, line, -1, &rect, DT_LEFT | DT_NOPREFIX);
    }
  } else if (kind < kKindSampleCount) {
    const char* sample = KindSampleText(kind);
    const int t = FontHeight(dc);
    const int n = KindSampleLength(kind);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (!vertical) {
      DrawTextA(dc, sample, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else if (IsPostcodeKind(kind)) {
      int x = rect.left + (width - t) / 2;
      int y;
      if (envelope) {
        y = rect.top + (height - t * n / 2) / 2;
        x += t;
      } else {
        y = rect.bottom - (height - t * n / 2) / 2;
      }
      ExtTextOutA(dc, x, y, ETO_CLIPPED, &rect, sample, UINT(std::min<size_t>(n, std::strlen(sample))), nullptr);
    } else {
      const int x = rect.left + (width - t) / 2 + t;
      const int y = rect.top + (height - t * n / 2) / 2;
      RECT clip{x - t, y, x, y + t * n / 2};
      IntersectRect(&clip, &clip, &rect);
      ExtTextOutA(dc, x, y, ETO_CLIPPED, &clip, sample, UINT(std::min<size_t>(n, std::strlen(sample))), nullptr);
    }
  }
  SelectObject(dc, previous);
  RestoreDC(dc, saved);
  DeleteObject(handle);
}

void CanvasItem::DrawPicture(HDC dc) const {
  if (kind != kIllustrationItem || picture.empty()) return;
  const int saved = SaveDC(dc);
  SetMapMode(dc, MM_TEXT);
  CIllustDrawer drawer;
  drawer.Draw(dc, picture, tracker.m_rect, true);
  RestoreDC(dc, saved);
}

void CanvasItem::DrawTracker(HDC dc) const {
  const int saved = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  CDC* cdc = CDC::FromHandle(dc);
  tracker.Draw(cdc);
  RestoreDC(dc, saved);
}

void CanvasItem::DrawMoveOutline(HDC dc, POINT start, POINT previous, POINT current) const {
  if (previous.x != start.x || previous.y != start.y) EraseMoveOutline(dc, start, previous);
  RECT moved = tracker.m_rect;
  OffsetRect(&moved, current.x - start.x, current.y - start.y);
  DrawFocusRect(dc, &moved);
}

void CanvasItem::EraseMoveOutline(HDC dc, POINT start, POINT last) const {
  RECT moved = tracker.m_rect;
  OffsetRect(&moved, last.x - start.x, last.y - start.y);
  DrawFocusRect(dc, &moved);
}

void CanvasItem::ToFormItem(const RECT& rect, FormItem* out, std::string* outPicture) const {
  *out = FormItem{};
  out->kind = kind;
  out->left = rect.left;
  out->top = rect.top;
  out->right = rect.right;
  out->bottom = rect.bottom;
  out->font = font;
  out->vertical = vertical;
  std::memcpy(out->text, text, sizeof text);
  out->text[sizeof out->text - 1] = '\0';
  if (kind == kIllustrationItem) *outPicture = picture;
  else outPicture->clear();
  out->pictureSize = kind == kIllustrationItem ? int32_t(picture.size()) : 0;
}
