// The sender command of the frame: the dialog runs, and a confirmed one has the address image
// drawn again with the sender now used.
#include "address/frame/frame_layout.h"
#include "address/frame/main_wnd.h"
#include "address/frame/postal_dictionary.h"
#include "address/frame/printing_library.h"
#include "address/settings/sender_dlg.h"
#include "util/records/prefs_tables.h"

void CMainWnd::OnSender() {
  CSenderDlg dialog(this, &EnsurePostalDictionary);
  if (dialog.DoModal() == IDOK) {
    ThePrintingLibrary().ImageShow(1);
    return;
  }
  const DataPrefs* prefs = CurrentDataPrefs();
  if (m_view != nullptr && prefs != nullptr && prefs->activeFunction == kAddressFunction) m_view->SetFocus();
}
