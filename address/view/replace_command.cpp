// The view's replace command: the replace dialog in its own form, then the table refreshed.
#include "address/data/address_book.h"
#include "address/frame/address_commands.h"
#include "address/search/replace_dlg.h"
#include "address/view/adrs_view.h"
#include "platform/base/message_box.h"
#include "platform/ui/ui.h"

void CAdrsView::OnReplace() {
  if (GetRecordCount() <= 0) {
    MessageBoxA(m_hWnd, "対象データがありません。", "置換", MB_OK);
    return;
  }
  CReplaceDlg dialog(m_book, this, 1);
  if (dialog.DoModal() != kReplaceRun) return;
  SetRecordToShow(nullptr);
  SendMessage(WM_COMMAND, kShowAddressBook, 0);
}
