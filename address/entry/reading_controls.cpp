#include "address/entry/reading_controls.h"

#include <algorithm>
#include <string>

#include "address/entry/entry_ids.h"
#include "data/core/sjis_bytes.h"
#include "platform/ui/input_method.h"
#include "platform/ui/input_method_opening.h"

namespace {

// The most bytes of a reading taken from the input method at once.
constexpr DWORD kReadingBufferBytes = 512;

// The conversion mode of a kind: hiragana and katakana keep the mode's other bits, Latin and
// romaji input start from none, and an unknown kind gives Latin input with the others kept.
ConversionChange ConversionOf(int kind, int fullShape) {
  const DWORD shape = fullShape != 0 ? IME_CMODE_FULLSHAPE : 0;
  switch (kind) {
    case kHiraganaConversion: return {kConversionCharacterBits, IME_CMODE_NATIVE | shape};
    case kKatakanaConversion: return {kConversionCharacterBits, IME_CMODE_NATIVE | IME_CMODE_KATAKANA | shape};
    case kAlphanumericConversion: return {kWholeConversionMode, IME_CMODE_ALPHANUMERIC | shape};
    case kRomanConversion: return {kWholeConversionMode, IME_CMODE_ROMAN | shape};
    default: return {kConversionCharacterBits, shape};
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CReadingEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

LRESULT CReadingEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_IME_COMPOSITION && (DWORD(lParam) & GCS_RESULTCLAUSE) != 0) InsertReading(GCS_RESULTREADSTR);
  return CEdit::WindowProc(message, wParam, lParam);
}

void CReadingEdit::InsertReading(DWORD index) {
  if (m_readingTarget == nullptr || m_readingTarget->m_hWnd == 0) return;
  HWND contextWindow = ::GetParent(m_hWnd);
  HIMC context = ImmGetContext(contextWindow);
  if (context == 0) return;
  char buffer[kReadingBufferBytes];
  const LONG copied = ImmGetCompositionStringA(context, index, buffer, sizeof buffer);
  ImmReleaseContext(contextWindow, context);
  // The count is the input method's answer: never trust it beyond the buffer.
  if (copied <= 0) return;
  const std::string reading(buffer, size_t(std::min<LONG>(copied, LONG(sizeof buffer))));
  CString old;
  m_readingTarget->GetWindowText(old);
  std::string text = std::string(LPCSTR(old)) + reading;
  const UINT limit = UINT(m_readingTarget->SendMessage(EM_GETLIMITTEXT));
  if (limit > 0 && text.size() > limit) text.resize(CharBoundaryWithin(text.c_str(), limit));
  m_readingTarget->SendMessage(EM_SETSEL, 0, -1);
  m_readingTarget->SendMessage(EM_SCROLLCARET);
  m_readingTarget->SendMessage(EM_REPLACESEL, FALSE, LPARAM(text.c_str()));
}

void CReadingEdit::OnSetFocus(CWnd*) {
  Default();
  // The context is the thread's: the parent's is this edit's.
  HWND contextWindow = ::GetParent(m_hWnd);
  if (m_imeOnFocus == 1)
    OpenInputMethodInMode(contextWindow, ConversionOf(m_conversionKind, m_fullShape));
  else
    CloseInputMethod(contextWindow);
}

void CReadingEdit::OnKillFocus(CWnd*) {
  const DWORD selection = DWORD(SendMessage(EM_GETSEL));
  m_savedStart = LOWORD(selection);
  m_savedEnd = HIWORD(selection);
  Default();
  CloseInputMethod(::GetParent(m_hWnd));
}

BEGIN_MESSAGE_MAP(CReadingCombo, CComboBox)
  ON_WM_SETFOCUS()
  ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnEditKillFocus)
END_MESSAGE_MAP()

void CReadingCombo::PreSubclassWindow() {
  if (HWND edit = ::GetWindow(m_hWnd, GW_CHILD); edit != 0 && m_edit.m_hWnd == 0) m_edit.SubclassWindow(edit);
  CComboBox::PreSubclassWindow();
}

void CReadingCombo::OnSetFocus(CWnd*) {
  Default();
  CopySettingsToEdit();
}

void CReadingCombo::CopySettingsToEdit() {
  m_edit.SetReadingTarget(m_readingTarget);
  const int kind = m_conversionKind >= 0 && m_conversionKind <= 3 ? m_conversionKind : m_edit.ConversionKind();
  m_edit.SetInputMode(m_imeOnFocus, kind, m_fullShape);
}

void CReadingCombo::OnEditKillFocus() {
  HWND focus = ::GetFocus();
  HWND parent = ::GetParent(m_hWnd);
  HWND grandparent = parent != 0 ? ::GetParent(parent) : 0;
  const bool inside = focus != 0 && ((grandparent != 0 && (focus == grandparent || ::IsChild(grandparent, focus))) ||
                                     (parent != 0 && (focus == parent || ::IsChild(parent, focus))));
  if (!inside) SendMessage(CB_SETEDITSEL, 0, LPARAM(m_edit.SavedSelection()));
}

BEGIN_MESSAGE_MAP(CForwardEdit, CReadingEdit)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CForwardEdit::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_UP || key == VK_DOWN) {
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, key == VK_UP ? kForwardUpCommand : kForwardDownCommand, 0);
    return;
  }
  Default();
}

BEGIN_MESSAGE_MAP(CLookupListBox, CListBox)
  ON_WM_KEYDOWN()
  ON_WM_LBUTTONDOWN()
  ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CLookupListBox::OnKeyDown(UINT key, UINT, UINT) {
  HWND parent = ::GetParent(m_hWnd);
  switch (key) {
    case VK_RETURN:
      if (GetCurSel() != LB_ERR) {
        ::SendMessageA(parent, WM_COMMAND, kLookupTakeCommand, 0);
        return;
      }
      break;
    case VK_TAB: ::SendMessageA(parent, WM_COMMAND, kLookupTabCommand, 0); return;
    case VK_ESCAPE: ::SendMessageA(parent, WM_COMMAND, kLookupEscapeCommand, 0); return;
    default: break;
  }
  Default();
}

void CLookupListBox::OnLButtonDown(UINT, CPoint) {
  Default();
  if (GetCurSel() != LB_ERR) ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, kLookupTakeCommand, 0);
}

UINT CLookupListBox::OnGetDlgCode() { return DLGC_WANTALLKEYS; }
