// The view's find command: the simple and the detailed search dialog in turn, then the hits
// narrow the table (extract) or go to the search results window (search); and the release of
// the narrowed table.
#include <cstring>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/display_list.h"
#include "address/data/search_run.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/printing_library.h"
#include "address/search/search_dlg.h"
#include "address/search/search_progress_dlg.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "address/view/adrs_view.h"
#include "platform/afx/cmdui.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr char kNoHits[] = "該当の住所録は存在しません。";

// All zero, and the group key blocks the rows hold freed.
void ClearSearchConditions(SearchConditions& conditions) {
  for (SearchConditionRow* row : {&conditions.row1, &conditions.row2})
    if (row->groupKeys != 0) GlobalFree(row->groupKeys);
  conditions = SearchConditions{};
}

void DropWorkingList() {
  int16_t count = 0;
  if (HGLOBAL list = GetWorkingResultList(&count); list != 0) GlobalFree(list);
  SetWorkingResultList(0, -1);
}

// The list a new search starts from: the open results, else a copy of the kept result, else
// every loaded record. False when memory fails.
bool PrepareWorkingList() {
  int16_t count = 0;
  if (GetWorkingResultList(&count) != 0 && count >= 0) return true;
  int16_t keptCount = 0;
  HGLOBAL kept = GetSearchResultList(&keptCount);
  bool fromKept = kept != 0 && keptCount >= 0;
  int16_t entries = fromKept ? keptCount : GetRecordCount();
  if (entries <= 0) {
    SetWorkingResultList(0, 0);
    return true;
  }
  HGLOBAL list = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(entries) * sizeof(DisplayListEntry));
  bool filled = false;
  {
    LockedBlock<DisplayListEntry> to(list, size_t(entries));
    if (fromKept) {
      LockedBlock<const DisplayListEntry> from(kept, size_t(entries));
      if (to.size() == size_t(entries) && from.size() == size_t(entries)) {
        for (int16_t i = 0; i < entries; ++i) to[i] = {from[i].recordIndex, 0, 0};
        filled = true;
      }
    } else if (to.size() == size_t(entries)) {
      for (int16_t i = 0; i < entries; ++i) to[i] = {i, 0, 0};
      filled = true;
    }
  }
  if (!filled) {
    if (list != 0) GlobalFree(list);
    return false;
  }
  SetWorkingResultList(list, entries);
  return true;
}

// Runs a test over the working list with the progress window up; the new count, -1 when the
// user stopped it.
template <typename Run>
int16_t RunWithProgress(CWnd* owner, Run run) {
  int16_t count = 0;
  HGLOBAL list = GetWorkingResultList(&count);
  if (list == 0 || count <= 0) return 0;
  LockedBlock<DisplayListEntry> entries(list, size_t(count));
  if (entries.size() < size_t(count)) return 0;
  CSearchProgressDlg progress(owner);
  progress.Open(owner);
  int16_t found = run(entries.begin(), count);
  progress.Close();
  return found;
}

// Shrinks the working list to its first `count` entries; a failure keeps the longer block.
void ShrinkWorkingList(int16_t count) {
  int16_t old = 0;
  HGLOBAL list = GetWorkingResultList(&old);
  HGLOBAL smaller = GlobalReAlloc(list, SIZE_T(count) * sizeof(DisplayListEntry), GMEM_MOVEABLE);
  if (smaller == 0) {
    SetWorkingResultList(list, count);
    ShowMemoryError();
    return;
  }
  SetWorkingResultList(smaller, count);
}

}  // namespace

void CAdrsView::OnFind() {
  ClearSearchConditions(m_book.Conditions());
  if (!PrepareWorkingList()) {
    ShowMemoryError();
    return;
  }
  CSimpleSearchDlg simple(this);
  CSearchDlg detailed(this);
  simple.m_conditions = detailed.m_conditions = &m_book.Conditions();
  INT_PTR result = simple.DoModal();
  // The user may go between the two forms any number of times; the starting list stays.
  while (result == kMoreConditions || result == kFewerConditions)
    result = result == kMoreConditions ? detailed.DoModal() : simple.DoModal();
  const DataPrefs* prefs = CurrentDataPrefs();
  const uint16_t kinds = prefs != nullptr ? prefs->addressDivisionFlags : 0;
  const int32_t byName = RowsByName() ? 1 : 0;
  const int32_t hideSecret = prefs != nullptr && prefs->showSecret == 0 ? 1 : 0;
  // The open results window holds the working list: it lets go of it before the list changes
  // hands, and is finished when the list goes.
  auto dropWorkingList = [this] {
    if (m_resultDlg != nullptr && m_resultDlg->HoldsList()) m_resultDlg->Finish();
    else DropWorkingList();
  };

  if (result == kSimpleExtractButton || result == kDetailExtractButton) {
    int16_t found = RunWithProgress(this, [&](DisplayListEntry* entries, int16_t count) {
      return RunSearchOnList(kinds, byName, kAllTabs, hideSecret, entries, count, 0);
    });
    if (found > 0) {
      ShrinkWorkingList(found);
      int16_t count = 0;
      HGLOBAL list = GetWorkingResultList(&count);
      int16_t keptCount = 0;
      if (HGLOBAL kept = GetSearchResultList(&keptCount); kept != 0) GlobalFree(kept);
      if (m_resultDlg != nullptr) m_resultDlg->Release();
      SetSearchResultList(list, count);
      SetWorkingResultList(0, -1);
      m_table->m_savedFilterMode = m_table->m_filterMode;
      m_table->m_filterMode = 1;
      RefreshAll();
      ClearSearchConditions(m_book.Conditions());
    } else if (found == 0) {
      dropWorkingList();
      ShowAddressError(kNoHits);
    } else if (m_resultDlg == nullptr || !m_resultDlg->HoldsList()) {
      DropWorkingList();
    }
    return;
  }
  if (result == kSimpleSearchButton || result == kDetailSearchButton) {
    if (m_resultDlg == nullptr) {
      m_resultDlg = std::make_unique<CSearchResultDlg>(m_book, this);
      m_resultDlg->Make(GetParent());
      m_resultDlg->m_refreshView = [this](const RecKey* key) {
        SetRecordToShow(key);
        SendMessage(WM_COMMAND, kShowAddressBook, 0);
      };
      m_resultDlg->m_loadZipDictionary = [] { return IsZipDictionaryLoaded() != 0; };
      m_resultDlg->m_print = [](HWND owner) { ThePrintingLibrary().Print(owner, 1); };
      m_resultDlg->m_research = [this] { PostMessage(WM_COMMAND, kFindCommand, 0); };
      SetSearchResultDlg(m_resultDlg.get());
    }
    int16_t found = RunWithProgress(this, [&](DisplayListEntry* entries, int16_t count) {
      return RunSearchOnAll(kinds, byName, kAllTabs, hideSecret, entries, count);
    });
    if (found < 0) {
      if (!m_resultDlg->HoldsList()) DropWorkingList();
      return;
    }
    if (found == 0) {
      dropWorkingList();
      ShowAddressError(kNoHits);
      return;
    }
    ShrinkWorkingList(found);
    ClearSearchConditions(m_book.Conditions());
    int16_t count = 0;
    HGLOBAL list = GetWorkingResultList(&count);
    m_resultDlg->TakeList(list, count);
    CSearchProgressDlg progress(this);
    progress.Open(this);
    bool filled = m_resultDlg->FillList();
    progress.Close();
    if (!filled) {
      m_resultDlg->Finish();
      return;
    }
    m_resultDlg->ShowWindow(SW_SHOW);
    // Above the module window, which takes the activation back from the search dialogs.
    m_resultDlg->SetForegroundWindow();
    m_resultDlg->PostMessage(kRaiseResults);
    return;
  }
  // Cancel: the working list is the open results' or goes.
  if (m_resultDlg == nullptr || !m_resultDlg->HoldsList()) DropWorkingList();
  if (prefs != nullptr && prefs->activeFunction == kAddressFunction) SetFocus();
}

void CAdrsView::OnReleaseFilter() {
  m_table->m_filterMode = m_table->m_savedFilterMode = 0;
  int16_t keptCount = 0;
  if (HGLOBAL kept = GetSearchResultList(&keptCount); kept != 0) GlobalFree(kept);
  SetSearchResultList(0, -1);
  RefreshAll();
}

void CAdrsView::OnUpdateReleaseFilter(CCmdUI* ui) { ui->Enable(m_table->m_filterMode != 0); }
