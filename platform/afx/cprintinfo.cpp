/*
 * Keeps a print job's page limits in its dialog's PRINTDLGA, so the dialog and the printing steps
 * read the same numbers.
 */
#include "platform/afx/cprintinfo.h"

#include "platform/afx/cprintdialog.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_HIDEPRINTTOFILE)) {
  SetMinPage(1);
  SetMaxPage(0xFFFF);
}

CPrintInfo::~CPrintInfo() {
  // The dialog holds the handle, so the context goes before it.
  if (m_pPD->m_pd.hDC != 0) ::DeleteDC(m_pPD->m_pd.hDC);
  delete m_pPD;
}

// PRINTDLGA keeps pages in 16 bits, so page must not exceed 65535.
void CPrintInfo::SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = WORD(page); }
void CPrintInfo::SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = WORD(page); }
UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }

UINT CPrintInfo::GetFromPage() const { return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage(); }

UINT CPrintInfo::GetToPage() const { return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage(); }
