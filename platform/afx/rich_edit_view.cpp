/*
 * Makes a view whose own window is the rich edit. PreCreateWindow swaps in the control's class,
 * OnCreate lends the window's handle to control_, and from then until OnDestroy the view's text,
 * format and print calls go through that object. Page size, margins and wrap mode are plain
 * members that may be set before the window exists; WrapChanged carries them to the control.
 * Lengths are in twips, 1440 to the inch.
 */
#include "platform/afx/rich_edit_view.h"

#include <algorithm>
#include <cstring>

#include "platform/afx/common_dialogs.h"
#include "platform/afx/gdi_classes.h"

IMPLEMENT_DYNAMIC(CRichEditView, CView)

BEGIN_MESSAGE_MAP(CRichEditView, CView)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CRichEditView::~CRichEditView() {
  // The control object shares the view's window without owning it.
  control_.m_hWnd = 0;
}

BOOL CRichEditView::PreCreateWindow(CREATESTRUCTA& cs) {
  // With this class the window's original procedure is the rich edit's, so Default() in the
  // handlers reaches the control's own painting and clean-up.
  cs.lpszClass = RICHEDIT_CLASSA;
  cs.style |= ES_MULTILINE | ES_NOHIDESEL | ES_SAVESEL | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL;
  return CView::PreCreateWindow(cs);
}

int CRichEditView::OnCreate(LPCREATESTRUCTA create) {
  if (CView::OnCreate(create) == -1) return -1;
  control_.m_hWnd = m_hWnd;
  // A document's text is not held to the control's small default limit.
  control_.LimitText(long(kMaxRichEditStream));
  // WrapChanged did nothing while there was no window, so a wrap mode or page set earlier takes
  // effect here.
  WrapChanged();
  return 0;
}

void CRichEditView::OnDestroy() {
  // The handle is dropped before the window goes, so control_ does not keep a dead one.
  control_.m_hWnd = 0;
  Default();
}

void CRichEditView::SetPaperSize(CSize size) {
  m_sizePaper = size;
  if (m_nWordWrap == WrapToTargetDevice) WrapChanged();
}

void CRichEditView::SetMargins(const CRect& margins) {
  m_rectMargin = margins;
  if (m_nWordWrap == WrapToTargetDevice) WrapChanged();
}

void CRichEditView::WrapChanged() {
  if (m_hWnd == 0) return;
  switch (m_nWordWrap) {
    case WrapNone:
      control_.SetTargetDevice(0, 1);
      break;
    case WrapToTargetDevice:
      // A4 with inch margins gives 11906 - 1440 - 1440 = 9026 twips. The floor of 2 matters when
      // the margins use up the paper: 0 and 1 would mean window wrap and no wrap.
      control_.SetTargetDevice(0, std::max<long>(2, m_sizePaper.cx - m_rectMargin.left - m_rectMargin.right));
      break;
    default:
      control_.SetTargetDevice(0, 0);
      break;
  }
}

long CRichEditView::PrintPage(CDC* dc, long first, long last) {
  HDC h = dc->GetSafeHdc();
  int dpiX = std::max(1, GetDeviceCaps(h, LOGPIXELSX)), dpiY = std::max(1, GetDeviceCaps(h, LOGPIXELSY));
  // Device pixels become twips: an offset of 100 pixels at 600 dpi is 100 * 1440 / 600 = 240. The
  // context's origin is the printable area's corner, not the sheet's, so a left margin of 1440 is
  // drawn at 1200.
  LONG offsetX = LONG(GetDeviceCaps(h, PHYSICALOFFSETX)) * 1440 / dpiX;
  LONG offsetY = LONG(GetDeviceCaps(h, PHYSICALOFFSETY)) * 1440 / dpiY;
  FORMATRANGE range{};
  range.hdc = h;
  range.hdcTarget = h;
  range.rcPage = RECT{-offsetX, -offsetY, m_sizePaper.cx - offsetX, m_sizePaper.cy - offsetY};
  range.rc = RECT{m_rectMargin.left - offsetX, m_rectMargin.top - offsetY,
                  m_sizePaper.cx - m_rectMargin.right - offsetX, m_sizePaper.cy - m_rectMargin.bottom - offsetY};
  range.chrg = CHARRANGE{LONG(first), LONG(last)};
  return control_.FormatRange(&range, TRUE);
}

BOOL CRichEditView::FindTextSimple(LPCSTR text, BOOL matchCase, BOOL wholeWord) {
  CHARRANGE selection{};
  control_.GetSel(selection);
  // Searching from the selection's end lets repeated calls move on: after a match at 3 to 6 the
  // next search starts at 6. The -1 runs it to the end of the text; it does not wrap round to the
  // start.
  FINDTEXTEXA find{{selection.cpMax, -1}, text, {0, 0}};
  DWORD flags = FR_DOWN | (matchCase ? FR_MATCHCASE : 0) | (wholeWord ? FR_WHOLEWORD : 0);
  if (control_.FindText(flags, &find) < 0) return FALSE;
  control_.SetSel(find.chrgText);
  SendMessage(EM_SCROLLCARET);
  return TRUE;
}

CHARFORMAT& CRichEditView::GetCharFormatSelection() {
  // The result refers to this member, so the next call overwrites it; a caller who needs the
  // values longer must copy them, as OnFormatFont does.
  charFormat_ = CHARFORMAT{};
  control_.GetSelectionCharFormat(charFormat_);
  return charFormat_;
}

void CRichEditView::SetCharFormat(CHARFORMAT format) { control_.SetSelectionCharFormat(format); }

PARAFORMAT& CRichEditView::GetParaFormatSelection() {
  paraFormat_ = PARAFORMAT{};
  control_.GetParaFormat(paraFormat_);
  return paraFormat_;
}

void CRichEditView::SetParaFormat(PARAFORMAT& format) { control_.SetParaFormat(format); }

void CRichEditView::OnFormatFont() {
  CHARFORMAT now = GetCharFormatSelection();
  LOGFONTA initial{};
  // Twips become pixels at 96 dpi: 240 twips (12 points) give 16. The minus sign asks for
  // character height rather than cell height.
  initial.lfHeight = -LONG(now.yHeight * 96 / 1440);
  initial.lfWeight = (now.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  initial.lfItalic = (now.dwEffects & CFE_ITALIC) ? 1 : 0;
  initial.lfUnderline = (now.dwEffects & CFE_UNDERLINE) ? 1 : 0;
  initial.lfStrikeOut = (now.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
  initial.lfCharSet = now.bCharSet;
  initial.lfPitchAndFamily = now.bPitchAndFamily;
  std::memcpy(initial.lfFaceName, now.szFaceName, sizeof initial.lfFaceName);
  CFontDialog dialog(&initial, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, nullptr, this);
  dialog.m_cf.rgbColors = (now.dwEffects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : now.crTextColor;
  if (dialog.DoModal() != IDOK) return;
  CHARFORMAT chosen{};
  // Effects named in the mask but absent from dwEffects are switched off, which is how clearing
  // Bold in the dialog removes it. Without CFE_AUTOCOLOR in dwEffects the control uses
  // crTextColor.
  chosen.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
  std::memcpy(chosen.szFaceName, dialog.m_lf.lfFaceName, sizeof chosen.szFaceName);
  chosen.szFaceName[LF_FACESIZE - 1] = '\0';
  chosen.bCharSet = dialog.m_lf.lfCharSet;
  chosen.bPitchAndFamily = dialog.m_lf.lfPitchAndFamily;
  chosen.yHeight = LONG(dialog.GetSize()) * 2;  // tenths of a point in twips
  chosen.dwEffects = (dialog.IsBold() ? CFE_BOLD : 0) | (dialog.IsItalic() ? CFE_ITALIC : 0) |
                     (dialog.IsUnderline() ? CFE_UNDERLINE : 0) | (dialog.IsStrikeOut() ? CFE_STRIKEOUT : 0);
  chosen.crTextColor = dialog.GetColor();
  SetCharFormat(chosen);
}

void CRichEditView::OnColorPick(COLORREF color) {
  CHARFORMAT format{};
  // Colour alone is in the mask, so face, size and the other effects of the selection stay as they
  // are.
  format.dwMask = CFM_COLOR;
  format.crTextColor = color;
  SetCharFormat(format);
}
