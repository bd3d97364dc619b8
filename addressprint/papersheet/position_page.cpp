/*
 * Lets the user set how far the print moves up and left, through two number fields, two scroll
 * bars and a picture of the result. The fields count up and left as positive while the bars count
 * down and right, so a value changes sign whenever it passes between them. Typing moves a bar at
 * once, whereas scrolling writes the field only when the scroll ends. The fields are what ShiftUp
 * and ShiftLeft report, and the bars are what the picture is drawn from. While the code itself
 * fills a field, showing_ keeps the resulting change notice from being taken for typing.
 */
#include "addressprint/papersheet/position_page.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "addressprint/dialogs/library_help.h"
#include "addressprint/papersheet/sheet_link.h"
#include "addressprint/templates/paper_template.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

constexpr int kPaperPictureId = 151, kPrintPictureId = 150;
constexpr int kBarThickness = 18, kBarGap = 5;
constexpr int kLineStep = 1, kPageStep = 5;
constexpr DWORD kShiftEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The picture is an owner-drawn button, so its painting arrives as WM_DRAWITEM; being disabled, it
// takes neither clicks nor the focus.
const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 320, 210, "印字位置調整",
    {
        {kShiftPicture, "Button", "", BS_OWNERDRAW | WS_DISABLED, 20, 14, 120, 150},
        {4071, "ScrollBar", "", SBS_HORZ, 20, 168, 120, 10, 0, true},
        {4072, "ScrollBar", "", SBS_VERT, 144, 14, 10, 150, 0, true},
        {1000, "Static", "上に", SS_LEFT, 180, 40, 22, 8},
        {kShiftUpEdit, "Edit", "0", kShiftEditStyle, 204, 38, 30, 12},
        {1029, "Static", "mmずらす", SS_LEFT, 238, 40, 40, 8},
        {1088, "Static", "左に", SS_LEFT, 180, 62, 22, 8},
        {kShiftLeftEdit, "Edit", "0", kShiftEditStyle, 204, 60, 30, 12},
        {1030, "Static", "mmずらす", SS_LEFT, 238, 62, 40, 8},
        {kShiftResetButton, "Button", "初期位置に戻す(&R)", kPush, 180, 90, 96, 14},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kHelpPairs[] = {kShiftPicture, 2131, 4071, 2131, 4072, 2131, kShiftLeftEdit, 2132, kShiftUpEdit, 2133,
                                 kShiftResetButton, 2134, 1088, 2132, 1000, 2133, 1029, DWORD(-1), 1030, DWORD(-1), 0, 0};

// A whole number of at most three digits with an optional sign, else false.
bool ParseShift(const char* text, int* value) {
  const char* at = text;
  if (*at == '-' || *at == '+') ++at;
  // The sign is not counted, so "-120" passes, which is also the longest text the fields accept.
  // An empty text or a lone sign fails, and value is then left untouched.
  if (*at == '\0' || std::strlen(at) > 3) return false;
  for (const char* c = at; *c != '\0'; ++c) {
    // Without the cast, a byte of a Japanese character could reach isdigit as a negative number,
    // which it does not allow.
    if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
  }
  *value = std::atoi(text);
  return true;
}

// Zero is the middle of the range, so an unshifted print has its thumb centred.
HWND MakeBar(HWND page, DWORD style, const RECT& rect) {
  HWND bar = ::CreateWindowExA(0, WC_SCROLLBARA, "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, page, 0, 0, nullptr);
  ::SetScrollRange(bar, SB_CTL, -kLargestShift, kLargestShift, FALSE);
  ::SetScrollPos(bar, SB_CTL, 0, TRUE);
  return bar;
}

}  // namespace

CPrintPosPage::CPrintPosPage() : CPropertyPage(&kTemplate) { m_psp.dwFlags |= PSP_HASHELP; }

BOOL CPrintPosPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The template is laid out in dialog units that depend on the font, so the bars are placed from
  // the picture's real pixel rectangle, which exists only after the base call.
  RECT picture{};
  ::GetWindowRect(::GetDlgItem(m_hWnd, kShiftPicture), &picture);
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&picture.left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&picture.right));
  horizontal_ = MakeBar(m_hWnd, SBS_HORZ,
                        {picture.left, picture.bottom + kBarGap, picture.right, picture.bottom + kBarGap + kBarThickness});
  vertical_ = MakeBar(m_hWnd, SBS_VERT,
                      {picture.right + kBarGap, picture.top, picture.right + kBarGap + kBarThickness, picture.bottom});
  ::SendDlgItemMessageA(m_hWnd, kShiftUpEdit, EM_LIMITTEXT, 4, 0);
  ::SendDlgItemMessageA(m_hWnd, kShiftLeftEdit, EM_LIMITTEXT, 4, 0);
  return TRUE;
}

BOOL CPrintPosPage::OnSetActive() {
  CPropertyPage::OnSetActive();
  const PaperSheetValues* values = PaperSheetValuesFor(m_hWnd, kPositionPageKind);
  // Without values from the sheet the page shows no shift.
  const int up = values != nullptr ? values->shiftUp : 0, left = values != nullptr ? values->shiftLeft : 0;
  // True only on the first activation. The shifts found then are what the reset button and Cancel
  // return to; later activations show new values but leave these alone.
  if (std::exchange(first_, false)) {
    resetUp_ = up;
    resetLeft_ = left;
  }
  ShowShifts(up, left);
  return TRUE;
}

BOOL CPrintPosPage::OnKillActive() { return LeavePaperSheetPage(m_hWnd, kPositionPageKind); }

// Text that is no number counts as 0, and a number beyond the limit is cut to it, so the sheet
// gets a usable shift even from a half-typed field.
int CPrintPosPage::EditValue(int edit) const {
  char text[16] = {};
  ::GetDlgItemTextA(m_hWnd, edit, text, sizeof text);
  int value = 0;
  if (!ParseShift(text, &value)) return 0;
  return std::clamp(value, -kLargestShift, kLargestShift);
}

int CPrintPosPage::ShiftUp() const { return EditValue(kShiftUpEdit); }
int CPrintPosPage::ShiftLeft() const { return EditValue(kShiftLeftEdit); }

// Brings fields, bars and picture into step. A shift of 5 up shows as 5 in the field and puts the
// vertical bar at -5, above its middle.
void CPrintPosPage::ShowShifts(int up, int left) {
  showing_ = true;
  ::SetDlgItemInt(m_hWnd, kShiftUpEdit, UINT(up), TRUE);
  ::SetDlgItemInt(m_hWnd, kShiftLeftEdit, UINT(left), TRUE);
  showing_ = false;
  ::SetScrollPos(horizontal_, SB_CTL, -left, TRUE);
  ::SetScrollPos(vertical_, SB_CTL, -up, TRUE);
  ::InvalidateRect(::GetDlgItem(m_hWnd, kShiftPicture), nullptr, TRUE);
}

void CPrintPosPage::OnScroll(HWND bar, WORD code, int thumb) {
  int position = ::GetScrollPos(bar, SB_CTL);
  switch (code) {
    case SB_LINEUP: position -= kLineStep; break;
    case SB_LINEDOWN: position += kLineStep; break;
    case SB_PAGEUP: position -= kPageStep; break;
    case SB_PAGEDOWN: position += kPageStep; break;
    case SB_TOP: position = -kLargestShift; break;
    case SB_BOTTOM: position = kLargestShift; break;
    // Dragging moves the thumb right away; the final clamp applies here as to the other steps.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = thumb; break;
    // Sent once the mouse or key is let go. Only now do the field and picture follow: a horizontal
    // bar at -7 writes 7 as the shift to the left.
    case SB_ENDSCROLL:
      showing_ = true;
      ::SetDlgItemInt(m_hWnd, bar == horizontal_ ? kShiftLeftEdit : kShiftUpEdit, UINT(-::GetScrollPos(bar, SB_CTL)), TRUE);
      showing_ = false;
      ::InvalidateRect(::GetDlgItem(m_hWnd, kShiftPicture), nullptr, TRUE);
      return;
    default: return;
  }
  ::SetScrollPos(bar, SB_CTL, std::clamp(position, -kLargestShift, kLargestShift), TRUE);
}

void CPrintPosPage::OnEditChanged(int edit) {
  if (showing_) return;
  char text[16] = {};
  ::GetDlgItemTextA(m_hWnd, edit, text, sizeof text);
  int value = 0;
  // Unfinished or too large input leaves the bar and the picture where they were; the text itself
  // is not corrected until the field loses the focus.
  if (!ParseShift(text, &value) || value < -kLargestShift || value > kLargestShift) return;
  ::SetScrollPos(edit == kShiftLeftEdit ? horizontal_ : vertical_, SB_CTL, -value, TRUE);
  ::InvalidateRect(::GetDlgItem(m_hWnd, kShiftPicture), nullptr, TRUE);
}

// Rewrites the field with the value that will really be used: "+07" becomes 7 and a lone "-"
// becomes 0.
void CPrintPosPage::OnEditLeft(int edit) {
  showing_ = true;
  ::SetDlgItemInt(m_hWnd, edit, UINT(EditValue(edit)), TRUE);
  showing_ = false;
}

void CPrintPosPage::OnReset() { ShowShifts(resetUp_, resetLeft_); }

void CPrintPosPage::DrawPicture(const DRAWITEMSTRUCT& item) {
  // Requests that only report a change of focus or selection are skipped, as the picture looks the
  // same in each state.
  if ((item.itemAction & ODA_DRAWENTIRE) == 0) return;
  ::FillRect(item.hDC, &item.rcItem, HBRUSH(::GetStockObject(WHITE_BRUSH)));
  // Starts as the whole control and is passed by address to the paper's drawing; the print then
  // uses the same rectangle as its frame. The metafiles are loaded for each painting and deleted
  // after it, and one that can't be loaded is left out.
  RECT card = item.rcItem;
  if (HENHMETAFILE paper = LoadTemplateMetafile(kPaperPictureId)) {
    PlayTemplateMetafile(item.hDC, paper, &card, true, true);
    DeleteEnhMetaFile(paper);
  }
  if (HENHMETAFILE print = LoadTemplateMetafile(kPrintPictureId)) {
    // The print is drawn on the card's frame, moved by the shift. Fitted itself it would be
    // centred from the origin whatever the shift, and never move.
    RECT moved = card;
    ::OffsetRect(&moved, ::GetScrollPos(horizontal_, SB_CTL), ::GetScrollPos(vertical_, SB_CTL));
    PlayTemplateMetafile(item.hDC, print, &moved, false, false);
    DeleteEnhMetaFile(print);
  }
}

BOOL CPrintPosPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kShiftUpEdit || id == kShiftLeftEdit) {
    if (code == EN_CHANGE) OnEditChanged(id);
    if (code == EN_KILLFOCUS) OnEditLeft(id);
    return TRUE;
  }
  if (id == kShiftResetButton && code == BN_CLICKED) {
    // Goes back to the shifts first shown, which need not be zero.
    ShowShifts(resetUp_, resetLeft_);
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CPrintPosPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Help requests are answered before anything else; WM_HELP expects TRUE when handled.
  if (AnswerControlHelp(message, wParam, lParam, kHelpPairs)) return message == WM_HELP ? TRUE : 0;
  switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
      // lParam carries the bar's handle, so scrolling from any other source goes on to the base
      // class.
      if (HWND(lParam) == horizontal_ || HWND(lParam) == vertical_) {
        // The thumb position arrives as an unsigned 16-bit half, where -5 reads as 65531; the cast
        // to short restores the sign that the left and upper halves of the range need.
        OnScroll(HWND(lParam), LOWORD(wParam), short(HIWORD(wParam)));
        return 0;
      }
      break;
    case WM_DRAWITEM:
      if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); item != nullptr && item->CtlID == kShiftPicture) {
        DrawPicture(*item);
        return TRUE;
      }
      break;
    case WM_PAPERSHEET_HELP:
      WinHelp(m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, 6430);
      return 0;
    default: break;
  }
  return CPropertyPage::WindowProc(message, wParam, lParam);
}
