// CPrintInfo: what a view's printing steps share about a print job or a preview: its print
// dialog (with the printer's context and the pages), the page being drawn, whether printing
// goes on, and the part of the page to draw in.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/geometry.h"

class CPrintDialog;

struct CPrintInfo {
  CPrintInfo();
  // Deletes the dialog and the printer's context it holds.
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page);
  void SetMaxPage(UINT page);
  UINT GetMinPage() const;
  UINT GetMaxPage() const;
  // The pages to print: the range chosen in the dialog, else the minimum and maximum.
  UINT GetFromPage() const;
  UINT GetToPage() const;

  CPrintDialog* m_pPD;
  BOOL m_bDirect = FALSE;           // print without the print dialog
  BOOL m_bPreview = FALSE;          // the pages go to the print preview
  BOOL m_bContinuePrinting = TRUE;  // cleared by OnPrepareDC or OnPrint after the last page
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 0;      // pages the preview shows side by side (0: its choice)
  CString m_strPageDesc;            // how the preview names one page and a range ("%u" forms)
  LPVOID m_lpUserData = nullptr;    // the program's own
  CRect m_rectDraw;                 // the printable area of the page, in logical units
};
