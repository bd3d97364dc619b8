#include "address/entry/entry_page.h"

int16_t g_entryForm = 1;

void CEntryPage::OnCancel() { ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, IDCANCEL, 0); }
