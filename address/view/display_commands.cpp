// The commands that change what the view shows of the records: the kind filter, the secret
// display, the detail formats and the address tabs over the detail list.
#include "address/view/adrs_view.h"

#include "address/data/display_list.h"
#include "address/detail/adrs_detail_pane.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "data/store/record_bookkeeping.h"
#include "platform/afx/cmdui.h"
#include "util/records/prefs_tables.h"

void CAdrsView::OnKindFilter() {
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) m_kindFilter = prefs->addressDivisionFlags;
  m_table->SetIndexTab(m_currentTab);
  SetEntrySelection(3, 0, 0);
  RefreshAll();
}

void CAdrsView::OnSecret() {
  m_table->SetIndexTab(m_currentTab);
  RefreshAll();
  InvalidateRect(&m_layout.status, FALSE);
  if (AddressBookCurrent()) m_table->SetFocus();
}

void CAdrsView::OnDetailFormat(UINT command) {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  uint8_t& detail = prefs->addressEntry[0];
  uint8_t& picture = prefs->addressEntry[1];
  uint16_t& cardOrLabel = prefs->word2806;
  // Something stays on: turning the last format off turns the detail list or the picture on.
  switch (command) {
    case kDetailListCommand:
      if (detail != 0) {
        detail = 0;
        if (cardOrLabel == 0 && picture == 0) picture = 1;
      } else {
        detail = 1;
      }
      break;
    case kPictureCommand:
      if (picture != 0) {
        picture = 0;
        if (cardOrLabel == 0 && detail == 0) detail = 1;
      } else {
        picture = 1;
        cardOrLabel = 0;
      }
      break;
    case kCardCommand:
    case kLabelCommand: {
      uint16_t value = command == kCardCommand ? 1 : 2;
      if (value == 2 && !m_printingAvailable) return;
      if (cardOrLabel == value) {
        cardOrLabel = 0;
        if (detail == 0) detail = 1;
      } else {
        picture = 0;
        cardOrLabel = value;
      }
      break;
    }
    default: return;
  }
  SetFileDirty(99, 1);
  OnSize(0, m_clientWidth, m_clientHeight);
  Invalidate(FALSE);
}

void CAdrsView::OnUpdateDetailFormat(CCmdUI* ui) {
  ViewSettings s = Settings();
  switch (ui->m_nID) {
    case kDetailListCommand: ui->SetCheck(s.detailList); break;
    case kPictureCommand: ui->SetCheck(s.picture); break;
    case kCardCommand: ui->SetCheck(s.cardOrLabel == 1); break;
    case kLabelCommand:
      ui->Enable(m_printingAvailable);
      ui->SetCheck(s.cardOrLabel == 2);
      break;
    default: break;
  }
}

void CAdrsView::OnAddressTab(UINT command) {
  m_detail->SetFormOverride(command == kHomeAddressTab ? 1 : (command == kWorkAddressTab ? 2 : 0));
  m_detail->Rebuild();
  PlaceAddressTabs(m_layout.detailArea && Settings().detailList);
}
