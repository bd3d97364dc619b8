// The list of PDA links that the synchronisation-information dialogs share: one row per slot of
// the data file's PDA table that the dialog's filter lets through, with the link's name and its
// last synchronisation time; the row's item data is the PDA type.
#pragma once

#include "platform/afx/afx.h"

class CMainWnd;

// Which slots a dialog lists.
enum class PdaLinkFilter {
  kOutsideLinks,    // every type but 0 and 1
  kCheckableLinks,  // as kOutsideLinks, less types whose link entry exists with a flag other than 1
  kEveryLink,       // every type but 0
};

// Gives the report list its two columns and a row per listed slot, in slot order.
void FillPdaLinkList(HWND list, const CMainWnd* frame, PdaLinkFilter filter);
// The PDA type of the first selected row, 0 when none is selected.
int SelectedPdaType(HWND list);
// The link's name as the frame's menu shows it, cut at its first "(" or tab; "不明なPDA接続"
// when the frame has no entry for the type.
CString PdaLinkName(const CMainWnd* frame, int pdaType);
