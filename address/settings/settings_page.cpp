/*
 * Creates settings pages as modeless children of their dialog, routes their keys and cancel
 * command to it, and replaces preference tables.
 */
#include "address/settings/settings_page.h"

#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"

BOOL CSettingsPage::Make(CWnd* dialog) {
  m_pParentWnd = dialog;
  return CreateDialogIndirectParamA(0, m_lpDialogTemplate, dialog->m_hWnd, AfxDialogProc, LPARAM(this)) != 0;
}

BOOL CSettingsPage::PreTranslateMessage(MSG* msg) {
  if (m_pParentWnd != nullptr && m_pParentWnd->PreTranslateMessage(msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

// Posted, not sent, so that the dialog closes only after this handler has returned.
void CSettingsPage::OnCancel() { ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, IDCANCEL, 0); }

PrefsTable ReplaceTable(PrefsTable old, const void* entries, size_t entryCount, size_t entrySize) {
  if (entryCount == 0) {
    if (old.block != 0) GlobalFree(old.block);
    return {0, 0};
  }
  // Allocated before the old block is freed: on failure the old count and block go back unchanged.
  HGLOBAL table = NewBlockOf(entries, entryCount * entrySize);
  if (table == 0) return old;
  if (old.block != 0) GlobalFree(old.block);
  return {uint16_t(entryCount), table};
}
