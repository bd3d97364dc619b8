// The class library's common dialogs over the window layer's: CFileDialog (open and save),
// CColorDialog and CFontDialog. The blocks they pass (m_ofn, m_cc, m_cf) are public, as
// callers set fields of them before DoModal.
#pragma once

#include "platform/afx/cdialog.h"
#include "platform/afx/cstring.h"

class CDC;

class CFileDialog : public CDialog {
 public:
  // `filter` is the class library's form: pairs of name and patterns separated by "|", ending
  // in "||" ("住所録(*.VR4)|*.VR4|すべて(*.*)|*.*||").
  explicit CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                       CWnd* parent = nullptr);
  // IDOK with the chosen path, IDCANCEL when cancelled or failed (CommDlgExtendedError tells).
  INT_PTR DoModal() override;

  CString GetPathName() const { return m_szFileName; }
  // The name with its extension, the extension alone and the name without it.
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;

  OPENFILENAMEA m_ofn{};

 private:
  BOOL m_bOpenFileDialog;
  char m_szFileName[MAX_PATH] = {};
  char m_szFileTitle[MAX_PATH] = {};
  CString m_strFilter;  // the filter with NULs in place of "|"
  CString m_strDefExt;
};

class CColorDialog : public CDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_cc.rgbResult; }
  // The custom colours every colour dialog of the program shares.
  static COLORREF* GetSavedCustomColors();

  CHOOSECOLORA m_cc{};
};

// The font dialog. Its messages go through the object's message map too, so a derived class
// can change the dialog in OnInitDialog (after the lists are filled) and handle its controls.
class CFontDialog : public CDialog {
 public:
  explicit CFontDialog(const LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* printer = nullptr, CWnd* parent = nullptr);
  INT_PTR DoModal() override;

  void GetCurrentFont(LPLOGFONTA font);
  CString GetFaceName() const { return m_lf.lfFaceName; }
  int GetSize() const { return m_cf.iPointSize; }  // tenths of a point
  COLORREF GetColor() const { return m_cf.rgbColors; }
  int GetWeight() const { return int(m_lf.lfWeight); }
  BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
  BOOL IsItalic() const { return m_lf.lfItalic != 0; }
  BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
  BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

  CHOOSEFONTA m_cf{};
  LOGFONTA m_lf{};

 private:
  static UINT_PTR HookProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};
