// The frame's commands that open the address entry dialog: a new address, and a change of the
// current one with the display list to browse.
#include <cstring>

#include "address/data/address_book.h"
#include "address/entry/adrs_entry_dlg.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "util/records/prefs_tables.h"

namespace {

// The picture tab of a kind: the shop's second tab, the fifth of the others.
int PictureTab(const AddressRecord& record) { return record.division == kShopDivision ? 1 : 4; }

}  // namespace

void CMainWnd::ShowSavedRecord(const RecKey& key) {
  m_pendingKey = key;
  if (m_view == nullptr) return;
  // The view is given a pointer, so the key is first kept in a member that outlives this call. A
  // key whose first two words are both zero is passed as null.
  m_view->SetRecordToShow(key.word[0] != 0 || key.word[1] != 0 ? &m_pendingKey : nullptr);
  m_view->SendMessage(WM_COMMAND, kShowAddressBook, 0);
}

void CMainWnd::OnNewEntry() {
  RecKey saved{};
  const INT_PTR result = RunAddressEntry(this, kNewEntry, 1, 0, 0, 0, -1, [this] {
    InitZipDictionary();
    return IsZipDictionaryLoaded() != FALSE;
  }, &saved);
  if (result == IDOK) ShowSavedRecord(saved);
}

void CMainWnd::OnChangeEntry() {
  AddressBook& book = TheAddressBook();
  if (book.currentRecord < 0 || book.currentRecord >= book.recordCount) return;
  const int16_t count = book.displayCount;
  HGLOBAL copy = 0;
  int16_t start = 0;
  // The list is copied only if its block really holds count entries. An empty, missing or too
  // short list leaves copy at 0, and the dialog is not opened.
  if (count > 0 && book.displayList != 0 && GlobalSize(book.displayList) >= size_t(count) * sizeof(DisplayListEntry)) {
    copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t(count) * sizeof(DisplayListEntry));
    LockedBlock<DisplayListEntry> to(copy, size_t(count));
    LockedBlock<const DisplayListEntry> from(book.displayList, size_t(count));
    if (to.size() == size_t(count) && from.size() == size_t(count)) {
      std::memcpy(to.begin(), from.begin(), size_t(count) * sizeof(DisplayListEntry));
      // Finds the row to start on: with current record 7 and a list of records 3, 7, 9, start
      // becomes 1. If the record is not in the list, start stays 0.
      for (int16_t row = 0; row < count; ++row)
        if (to[row].recordIndex == book.currentRecord) {
          start = row;
          break;
        }
    }
  }
  if (copy == 0) return;
  int startTab = 0;
  AddressRecord current{};
  {
    LockedBlock<const AddressRecord> records(book.records, size_t(book.recordCount));
    if (size_t(book.currentRecord) < records.size()) current = records[book.currentRecord];
  }
  if (const DataPrefs* prefs = CurrentDataPrefs()) {
    // Both words zero select the picture tab, 4 or for a shop 1. Otherwise word2806 decides: 0 or
    // 1 gives the first tab, 2 the second. Without preferences it is the first tab.
    if (prefs->addressEntry[0] == 0 && prefs->word2806 == 0)
      startTab = PictureTab(current);
    else
      startTab = prefs->word2806 <= 1 ? 0 : 1;
  }
  RecKey saved{};
  const INT_PTR result = RunAddressEntry(this, kChangeEntry, 1, copy, count, start, startTab, [this] {
    InitZipDictionary();
    return IsZipDictionaryLoaded() != FALSE;
  }, &saved);
  if (result == IDOK) ShowSavedRecord(saved);
}
