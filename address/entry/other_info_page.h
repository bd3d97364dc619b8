// The "other" tab of the address entry dialog: the three classifications, the addressee (home
// or work), the honorific, the maiden name and the notes. Every kind but the shop has it.
#pragma once

#include "address/entry/entry_host.h"
#include "address/entry/entry_page.h"
#include "address/entry/reading_controls.h"
#include "util/records/address_record.h"

class COtherInfoPage : public CEntryPage {
 public:
  COtherInfoPage();
  void SetEntry(AddressEntryHost* host, int16_t mode, AddressRecord* record) {
    m_host = host;
    m_mode = mode;
    m_record = record;
  }
  void LoadFields();
  BOOL SaveFields();
  // The addressee radios, set by the dialog as the kind changes.
  void CheckAddressee(bool work);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OnClassChanged(int slot);
  void OnAddressee(bool work);
  // The classification id of the slot's selected line (0 for the blank line), or -1 for none.
  long SelectedClass(int slot) const;
  void Refuse(const char* text);

  AddressEntryHost* m_host = nullptr;
  int16_t m_mode = 1;
  AddressRecord* m_record = nullptr;
  CReadingCombo m_honorific;
  CReadingEdit m_maidenName;
  CReadingEdit m_notes;
};
