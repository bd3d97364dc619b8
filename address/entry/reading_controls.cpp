#include "address/entry/reading_controls.h"

#include <algorithm>
#include <string>

#include "address/entry/entry_ids.h"
#include "data/core/sjis_bytes.h"
#include "platform/ui/input_method.h"

namespace {

// The most bytes of a reading taken from the input method at once.
constexpr DWORD kReadingBufferBytes = 512;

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
  if (m_imeOnFocus == 1) {
    SetImeOpen(1);
    SetConversionMode();
  } else {
    SetImeOpen(0);
  }
}

void CReadingEdit::OnKillFocus(CWnd*) {
  const DWORD selection = DWORD(SendMessage(EM_GETSEL));
  m_savedStart = LOWORD(selection);
  m_savedEnd = HIWORD(selection);
  Default();
  SetImeOpen(0);
}

void CReadingEdit::SetImeOpen(int open) {
  HWND contextWindow = ::GetParent(m_hWnd);
  HIMC context = ImmGetContext(contextWindow);
  if (context == 0) return;
  const BOOL isOpen = ImmGetOpenStatus(context);
  if (open != 0 && !isOpen) ImmSetOpenStatus(context, TRUE);
  if (open == 0 && isOpen) ImmSetOpenStatus(context, FALSE);
  ImmReleaseContext(contextWindow, context);
}

void CReadingEdit::SetConversionMode() {
  HWND contextWindow = ::GetParent(m_hWnd);
  HIMC context = ImmGetContext(contextWindow);
  if (context == 0) return;
  DWORD conversion = 0;
  DWORD sentence = 0;
  if (ImmGetOpenStatus(context) && ImmGetConversionStatus(context, &conversion, &sentence)) {
    conversion &= ~(IME_CMODE_NATIVE | IME_CMODE_KATAKANA);
    switch (m_conversionKind) {
      case kHiraganaConversion: conversion |= IME_CMODE_NATIVE; break;
      case kKatakanaConversion: conversion |= IME_CMODE_NATIVE | IME_CMODE_KATAKANA; break;
      case kAlphanumericConversion: conversion = 0; break;
      case kRomanConversion: conversion = IME_CMODE_ROMAN; break;
      default: break;
    }
    if (m_fullShape != 0)
      conversion |= IME_CMODE_FULLSHAPE;
    else
      conversion &= ~IME_CMODE_FULLSHAPE;
    ImmSetConversionStatus(context, conversion, sentence);
  }
  ImmReleaseContext(contextWindow, context);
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
