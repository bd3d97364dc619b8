#include "address/entry/adrs_entry_dlg.h"

#include <cstring>

INT_PTR RunAddressEntry(CWnd* parent, int16_t mode, int16_t singleRecord, HGLOBAL browseList, int16_t browseCount,
                        int16_t startPos, int startTab, std::function<bool()> loadZipDictionary, RecKey* saved) {
  CAdrsEntryDlg dialog(parent);
  dialog.m_mode = mode;
  dialog.m_singleRecord = singleRecord;
  dialog.m_browseList = browseList;
  dialog.m_browseCount = browseCount;
  dialog.m_startPos = startPos;
  dialog.m_startTab = startTab;
  dialog.m_loadZipDictionary = std::move(loadZipDictionary);
  const INT_PTR result = dialog.DoModal();
  // The key's bytes: the packed record does not align it.
  if (saved != nullptr) std::memcpy(saved, &dialog.Record(), sizeof *saved);
  return result;
}
