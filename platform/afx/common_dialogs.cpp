/*
 * Runs the system's open and save, colour and font dialogs behind CDialog classes. Each
 * constructor fills a public parameter block that the caller may still change; DoModal then adds
 * the owner window, shows the dialog and turns the answer into IDOK or IDCANCEL. Results stay in
 * the object: the path in m_szFileName, the colour in m_cc, the font in m_lf. The font dialog also
 * has a hook that passes its messages on to the object.
 */
#include "platform/afx/common_dialogs.h"

#include <cstring>

#include "platform/afx/cwinapp.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/cp932.h"

namespace {

// Without a parent the main window becomes the owner; with neither, the dialog has none.
HWND OwnerOf(CWnd* parent) {
  if (parent != nullptr) return parent->m_hWnd;
  CWnd* main = AfxGetMainWnd();
  return main != nullptr ? main->m_hWnd : 0;
}

// The part of a path after its last separator.
const char* NameOf(const char* path) {
  const char* name = path;
  // Steps by whole characters, since the second byte of a two-byte CP932 character can be 0x5C,
  // the same as a backslash.
  for (const char* p = path; *p != '\0'; p += Cp932CharLength(p)) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  return name;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : CDialog(UINT(0), parent), m_bOpenFileDialog(openFileDialog) {
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.Flags = flags | OFN_EXPLORER;
  // The block points into this object's own buffers, so the object must stay in place while the
  // block is used.
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = sizeof m_szFileName;
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
  if (defaultExtension != nullptr) {
    m_strDefExt = defaultExtension;
    m_ofn.lpstrDefExt = m_strDefExt;
  }
  // The buffer starts zeroed and its last byte is never written, so a name that is too long is cut
  // but still ends in NUL.
  if (fileName != nullptr) std::strncpy(m_szFileName, fileName, sizeof m_szFileName - 1);
  if (filter != nullptr) {
    m_strFilter = filter;
    // The strings' NULs mark the ends; a filter without the closing "||" still ends there.
    m_strFilter += "||";
    char* text = m_strFilter.GetBuffer();
    for (char* p = text; *p != '\0';) {
      // The length is taken before '|' is overwritten, and the step then passes the new NUL, so
      // the loop ends only at the string's own end. "A|*.A" becomes "A", "*.A" and an empty
      // string, each closed by a NUL. A 0x7C that is the second byte of a character is stepped
      // over.
      int length = Cp932CharLength(p);
      if (*p == '|') *p = '\0';
      p += length;
    }
    m_ofn.lpstrFilter = text;
  }
}

INT_PTR CFileDialog::DoModal() {
  m_ofn.hwndOwner = OwnerOf(m_pParentWnd);
  BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
  return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const { return NameOf(m_szFileName); }

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  // The last dot divides the name: "a.b.txt" has the extension "txt" and, in GetFileTitle, the
  // title "a.b".
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : CDialog(UINT(0), parent) {
  m_cc.lStructSize = sizeof m_cc;
  m_cc.rgbResult = initial;
  // Black (0) needs no CC_RGBINIT, as the dialog starts on black without it.
  m_cc.Flags = flags | (initial != 0 ? CC_RGBINIT : 0);
  m_cc.lpCustColors = GetSavedCustomColors();
}

COLORREF* CColorDialog::GetSavedCustomColors() {
  static COLORREF colours[kCustomColorCount] = {
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  return colours;
}

INT_PTR CColorDialog::DoModal() {
  m_cc.hwndOwner = OwnerOf(m_pParentWnd);
  return ChooseColorA(&m_cc) ? IDOK : IDCANCEL;
}

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, CDC* printer, CWnd* parent)
    : CDialog(UINT(0), parent) {
  m_cf.lStructSize = sizeof m_cf;
  m_cf.lpLogFont = &m_lf;
  // This flag needs lpfnHook, which DoModal sets. A caller that replaces Flags must keep it, or
  // the object gets no messages.
  m_cf.Flags = flags | CF_ENABLEHOOK;
  m_cf.hDC = printer != nullptr ? printer->m_hDC : 0;
  if (initial != nullptr) {
    m_lf = *initial;
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
}

INT_PTR CFontDialog::DoModal() {
  m_cf.hwndOwner = OwnerOf(m_pParentWnd);
  m_cf.lpfnHook = HookProcedure;
  // Carries the object to HookProcedure, which is static and has no other way to find it.
  m_cf.lCustData = LPARAM(this);
  BOOL chosen = ChooseFontA(&m_cf);
  return chosen ? IDOK : IDCANCEL;
}

void CFontDialog::GetCurrentFont(LPLOGFONTA font) {
  // While there is a window, the dialog is asked for its present choice; otherwise the font stored
  // in m_lf is copied.
  if (m_hWnd != 0) SendMessage(WM_CHOOSEFONT_GETLOGFONT, 0, LPARAM(font));
  else *font = m_lf;
}

UINT_PTR CFontDialog::HookProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_INITDIALOG brings the CHOOSEFONTA block in lParam, so the object is taken from it
  // then; for other messages null is passed on.
  CDialog* starting = message == WM_INITDIALOG
                          ? reinterpret_cast<CFontDialog*>(reinterpret_cast<CHOOSEFONTA*>(lParam)->lCustData)
                          : nullptr;
  return CommonDialogHook(starting, dialog, message, wParam, lParam);
}
