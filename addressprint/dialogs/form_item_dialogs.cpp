/*
 * Each call builds a dialog on the caller's own pointers, runs it modally and returns true only
 * when it ended with IDOK.
 */
#include "addressprint/dialogs/form_item_dialogs.h"

#include "addressprint/dialogs/free_text_dlg.h"
#include "addressprint/dialogs/item_kind_dlg.h"

bool FormItemDialogs::EditItemKind(CWnd* owner, int* kind, int* vertical, bool allowVertical) {
  CItemKindDlg dialog(owner, kind, vertical, allowVertical ? 1 : 0);
  return dialog.DoModal() == IDOK;
}

bool FormItemDialogs::EditItemText(CWnd* owner, char* text, int* vertical) {
  CFreeTextDlg dialog(owner, text, vertical);
  return dialog.DoModal() == IDOK;
}
