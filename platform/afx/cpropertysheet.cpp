/*
 * Runs a system property sheet over a list of page objects and ties the object to the sheet's
 * window. DoModal builds a description for each entry of m_pages, hooks the window as it is made
 * so that AfxWndProc receives its messages, and maps the sheet's result to a command id. AddPage,
 * RemovePage and SetActivePage work on the stored list or start page before the window exists, and
 * message the sheet once it does.
 */
#include "platform/afx/cpropertysheet.h"

#include <algorithm>

#include "platform/afx/cwinapp.h"

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption != nullptr ? caption : ""), m_pParentWnd(parent) {
  m_psh.dwSize = sizeof m_psh;
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(static_cast<LPCSTR>(nullptr), parent, selectPage) {
  m_strCaption.LoadString(captionId);
}

PROPSHEETPAGEA CPropertySheet::Description(CPropertyPage* page) {
  PROPSHEETPAGEA description = page->m_psp;
  description.pfnDlgProc = AfxPropertyPageProc;
  description.lParam = LPARAM(static_cast<CDialog*>(page));
  return description;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr || GetPageIndex(page) >= 0) return;
  m_pages.push_back(page);
  if (m_hWnd == 0) return;
  PROPSHEETPAGEA description = Description(page);
  if (HPROPSHEETPAGE handle = CreatePropertySheetPageA(&description)) {
    // The sheet owns the handle once it accepts the page; a refused one must be destroyed here.
    if (!SendMessage(PSM_ADDPAGE, 0, LPARAM(handle))) DestroyPropertySheetPage(handle);
  }
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  if (m_hWnd != 0) SendMessage(PSM_REMOVEPAGE, WPARAM(index));
  m_pages.erase(m_pages.begin() + index);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it != m_pages.end() ? int(it - m_pages.begin()) : -1;
}

int CPropertySheet::GetActiveIndex() const {
  if (m_hWnd == 0) return int(m_psh.nStartPage);
  HWND shown = HWND(SendMessage(PSM_GETCURRENTPAGEHWND));
  for (int i = 0; i < GetPageCount(); ++i) {
    // A page not made yet has a null m_hWnd, so a null handle from the sheet must not be compared
    // with it.
    if (shown != 0 && m_pages[size_t(i)]->m_hWnd == shown) return i;
  }
  return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (m_hWnd == 0) {
    m_psh.nStartPage = UINT(index);
    return TRUE;
  }
  return BOOL(SendMessage(PSM_SETCURSEL, WPARAM(index)));
}

INT_PTR CPropertySheet::DoModal() {
  AfxInstallModalFilter();
  std::vector<PROPSHEETPAGEA> descriptions;
  for (CPropertyPage* page : m_pages) descriptions.push_back(Description(page));
  m_psh.dwFlags |= PSH_PROPSHEETPAGE;
  m_psh.pszCaption = m_strCaption;
  m_psh.nPages = UINT(descriptions.size());
  // Taken only after the last push_back, since growth moves the array; it is cleared below because
  // the vector ends with this call.
  m_psh.ppsp = descriptions.data();
  CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
  m_psh.hwndParent = owner != nullptr ? owner->m_hWnd : 0;
  // The object takes the sheet's messages from its first one on.
  SetNextWindowHook([this](HWND hwnd) {
    Attach(hwnd);
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // If AfxWndProc was already in place, storing it would make default handling call back into
    // itself.
    if (previous != &AfxWndProc) m_pfnSuper = previous;
  });
  INT_PTR result = PropertySheetA(&m_psh);
  // If no window was made, the hook is still set and would seize the next one.
  SetNextWindowHook(nullptr);
  m_psh.ppsp = nullptr;
  if (result < 0) return -1;
  if (result == 0) return IDCANCEL;
  return (m_psh.dwFlags & PSH_WIZARD) ? ID_WIZFINISH : IDOK;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return CWnd::WindowProc(message, wParam, lParam);
  // The sheet sets itself up and shows its first page before the object's own setting up.
  LRESULT result = DefWindowProc(message, wParam, lParam);
  // Its return value is dropped: the sheet's own answer about the focus stands.
  OnInitDialog();
  return result;
}
