// The settings commands of the frame: the dialog runs, and a confirmed one has the view
// rebuilt from the changed preferences.
#include "address/data/prefs_tables.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/main_wnd.h"
#include "address/frame/printing_library.h"
#include "address/settings/item_names_dlg.h"

void CMainWnd::OnItemNames() {
  CItemNamesDlg dialog(this);
  if (dialog.DoModal() == IDOK) {
    if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, kItemNamesCommand, 0);
    // The address image shows names and telephone items too.
    ThePrintingLibrary().ImageShow(1);
    return;
  }
  const DataPrefs* prefs = CurrentDataPrefs();
  if (m_view != nullptr && prefs != nullptr && prefs->activeFunction == kAddressFunction) m_view->SetFocus();
}
