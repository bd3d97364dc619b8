// The frame's answers to the private messages that the host and the other modules send the
// address book: show, select or find an address, pick a link target, fill a link source, the
// keys of the addresses to send, the view's place, the two sender records and the address-image
// window's messages.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/display_list.h"
#include "address/data/list_exports.h"
#include "address/entry/adrs_entry_dlg.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/frame/printing_library.h"
#include "address/link/adrs_link_pane.h"
#include "address/link/adrs_link_select_dlg.h"
#include "address/search/search_result_dlg.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "address/view/address_image_frame.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/program_names.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/mbstring.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_tree.h"
#include "util/module_messages.h"
#include "util/records/prefs_tables.h"

namespace {

// Counted in bytes, without the terminator.
constexpr size_t kLongestName = 511;

// A copy of the loaded records, so that nothing below holds the block locked while it sends.
std::vector<AddressRecord> LoadedRecords() { return CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount()); }

// Rows come in display order, and each names its record by an index from 0 into the loaded
// records. The two copies are taken separately, so users of both check that index against the
// record count.
std::vector<DisplayListEntry> DisplayEntries() {
  return CopyOfBlock<DisplayListEntry>(GetDisplayListHandle(), GetDisplayCount());
}

// Gives an index from 0, or -1 for a key that is not loaded. The table's CurrentRecord and
// SelectRow count from 1, so callers convert between the two.
int FindRecordByKey(const std::vector<AddressRecord>& records, const RecKey& key) {
  for (size_t i = 0; i < records.size(); ++i)
    if (SameKey(records[i].key, key)) return int(i);
  return -1;
}

bool Listed(const std::vector<DisplayListEntry>& entries, int index) {
  return std::any_of(entries.begin(), entries.end(), [&](const DisplayListEntry& e) { return e.recordIndex == index; });
}

// The kind filter shows the record's kind, alone when it did not show it.
void ShowKindOf(const AddressRecord& record) {
  DataPrefs* prefs = CurrentDataPrefs();
  // A filter that already lets the record through stays as it is, so the user's choice of several
  // kinds survives.
  if (prefs == nullptr || PassesKindMask(prefs->addressDivisionFlags, record.division)) return;
  DWORD division = record.division;
  // The mask is replaced, not added to: with persons alone shown, a company record leaves just
  // kCompanyBit set and the persons disappear. A division that is none of the three named ones
  // counts as a group.
  prefs->addressDivisionFlags = division == kShopDivision     ? kShopBit
                                : division == kPersonDivision  ? kPersonBit
                                : division == kCompanyDivision ? kCompanyBit
                                                               : kGroupBit;
}

// The command of the index tab that holds the record.
UINT TabCommandOf(const std::vector<AddressRecord>& records, int index) {
  int tab = GetIndexTabOfRecord(RowsByName() ? 1 : 0, records.data(), index);
  // Tabs 1 to 12 map to array places 0 to 11, so tab 3 takes kIndexTabCommands[2]. Any other
  // number falls back to the tab that shows everything.
  return tab >= 1 && tab <= 12 ? kIndexTabCommands[tab - 1] : kAllTabCommand;
}

// A disabled frame counts as not current even with the address function on screen, as happens
// while a modal dialog runs over it.
bool AddressBookCurrent(HWND frame) {
  const DataPrefs* prefs = CurrentDataPrefs();
  return prefs != nullptr && prefs->activeFunction == kAddressFunction && ::IsWindowEnabled(frame);
}

std::string TrimmedName(const char* text) {
  // At most 512 bytes are looked at, so a text without a terminator in that range does not run on.
  // A text of 511 bytes and one space loses the space and keeps its 511 bytes; one of 600 letters
  // is read to 512 and cut to 511.
  std::string name(text, strnlen(text, kLongestName + 1));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.size() > kLongestName) name.resize(kLongestName);
  return name;
}

bool NameContains(const AddressRecord& record, const std::string& text) {
  // A name may fill its whole field without a terminator, so the copy has one zero byte more.
  char name[sizeof record.name + 1] = {};
  std::memcpy(name, record.name, sizeof record.name);
  // The multibyte search steps by characters, so a match cannot begin at the second byte of a
  // double-byte character. An empty text is found in any name.
  return _mbsstr(reinterpret_cast<const unsigned char*>(name), reinterpret_cast<const unsigned char*>(text.c_str())) != nullptr;
}

bool NameEquals(const AddressRecord& record, const std::string& text) {
  // The comparison is byte for byte, so case and character width count, as do trailing spaces
  // stored in the record.
  return std::string(record.name, strnlen(record.name, sizeof record.name)) == text;
}

// A key list: the pairs followed by {0, 0}, the receiver's to free; null on a memory failure.
HGLOBAL KeyList(const std::vector<RecKey>& keys, size_t room) {
  // The block holds room pairs and one more, zeroed on allocation, so the end mark needs no
  // writing. With 3 keys and a room of 5 it has 6 pairs, the last 3 of them zero.
  room = std::max(room, keys.size());
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (room + 1) * sizeof(RecKey));
  {
    // The inner scope ends the lock before the handle is given away.
    LockedBlock<RecKey> pairs(block);
    if (pairs.data() == nullptr) {
      if (block != 0) GlobalFree(block);
      return 0;
    }
    std::copy(keys.begin(), keys.end(), pairs.begin());
  }
  return block;
}

// Whether a window may be handed the sender records: a live window whose top-level window is
// one of this system's programs' windows.
bool IsWindowOfTheSystem(HWND window) {
  if (window == 0 || !::IsWindow(window)) return false;
  // The receiver may be a child window, so the class compared is that of the window at the top of
  // its parent chain.
  HWND root = ::GetAncestor(window, GA_ROOT);
  char className[64] = {};
  if (root == 0 || ::GetClassNameA(root, className, sizeof className) <= 0) return false;
  const int kinds[][2] = {{0, 0}, {1, 0}, {1, 2}, {2, 0}};
  for (const auto& kind : kinds) {
    // Cleared in each round, so that a name from the round before cannot be compared again if the
    // call writes nothing.
    char known[64] = {};
    GetAppWndCalssName(kind[0], kind[1], known);
    if (known[0] != '\0' && std::strcmp(known, className) == 0) return true;
  }
  return false;
}

}  // namespace

// The index counts from 0 and must be valid in records. A listed record is just selected, while
// one that the table does not show needs the table filled again.
void CMainWnd::SelectShownRecord(const std::vector<AddressRecord>& records, int index, bool focus) {
  if (m_view == nullptr) return;
  // The key is copied to a member because the view and m_lastCommandParam keep pointers to it
  // after this call, when the caller's vector may be gone.
  m_shownKey = records[size_t(index)].key;
  m_lastCommandParam = LPARAM(&m_shownKey);
  CAdrsListPane* table = m_view->Table();
  if (Listed(DisplayEntries(), index)) {
    m_view->SetRecordToShow(&m_shownKey);
    // SelectRow counts records from 1, so index 0 is passed as 1.
    table->SelectRow(index + 1, FALSE);
  } else {
    // The filters changed under the table: it is rebuilt with the record selected.
    m_view->SetRecordToShow(&m_shownKey);
    // This goes to the view directly, not through the frame's command, so the view is not placed
    // again.
    m_view->SendMessage(WM_COMMAND, kShowAddressBook, 0);
  }
  if (focus) table->SetFocus();
}

// The key and flag are set before the command is sent, because that command may itself arrive in
// WindowProc, which takes the key and clears the flag. Otherwise the key waits for the next
// command that does arrive.
void CMainWnd::ParkRecord(const RecKey& key) {
  m_pendingKey = key;
  m_hasPending = 1;
  ::SendMessageA(m_hWnd, WM_COMMAND, kShowAddressBook, LPARAM(&m_pendingKey));
}

// Widens the filters if the record is not listed, then selects it, or parks its key if the address
// book is not on screen. The answer is 0 in each case, so the sender cannot tell whether the
// record was found.
LRESULT CMainWnd::OnShowRecordRequest(WPARAM, LPARAM lParam) {
  const auto* wanted = reinterpret_cast<const RecKey*>(lParam);
  if (wanted == nullptr || m_view == nullptr) return 0;
  // Copied at once, because the pointer may lead to m_shownKey or m_pendingKey, which are
  // overwritten below, and because commands are sent in between.
  const RecKey key = *wanted;
  std::vector<AddressRecord> records = LoadedRecords();
  int index = FindRecordByKey(records, key);
  if (index < 0) return 0;
  if (!Listed(DisplayEntries(), index)) {
    ShowKindOf(records[size_t(index)]);
    // The tab for all records holds this one too, so it is left alone; another tab gives way to
    // the record's own.
    if (m_view->Table()->IndexTab() != kAllTabCommand)
      ::SendMessageA(m_hWnd, WM_COMMAND, TabCommandOf(records, index), 0);
    // Set before the command below, whose lParam points to it and is kept by WindowProc.
    m_shownKey = key;
    ::SendMessageA(m_hWnd, WM_COMMAND, kShowAddressBook, LPARAM(&m_shownKey));
  }
  // Tested after the commands above, since they may have changed the function on screen.
  if (!AddressBookCurrent(m_hWnd)) {
    ParkRecord(key);
    return 0;
  }
  SelectShownRecord(records, index, true);
  return 0;
}

// Runs the dialog on the caller's link record and answers 1 after OK, 0 otherwise. The record must
// stay in place until the dialog closes.
LRESULT CMainWnd::OnEditLinkRequest(WPARAM wParam, LPARAM lParam) {
  auto* link = reinterpret_cast<LinkRecord*>(wParam);
  if (link == nullptr) return 0;
  // A dialog that asks (the schedule's link list) names itself: the dialog runs over it, as it
  // is the window the user works in and the frame is disabled under it.
  HWND requester = HWND(lParam);
  CAdrsLinkSelectDlg dialog(requester != 0 && ::IsWindow(requester) ? CWnd::FromHandle(requester) : this);
  dialog.m_link = link;
  dialog.m_mainWindow = m_hWnd;
  // A function set from outside wins; the module's own entry dialog is used when it is empty.
  dialog.m_runNewAddress = m_runNewAddress;
  if (!dialog.m_runNewAddress) {
    // One record, no browsing, the kind's first tab.
    dialog.m_runNewAddress = [this](CWnd* parent, RecKey* saved) {
      // The postal dictionary is loaded through the callback, when the entry dialog asks for it,
      // not when the link dialog opens.
      return RunAddressEntry(parent, kNewEntry, 2, 0, 0, 0, -1, [this] {
        InitZipDictionary();
        return IsZipDictionaryLoaded() != FALSE;
      }, saved);
    };
  }
  if (dialog.DoModal() != IDOK) return 0;
  // The link pane gets the command of its present kind again, so that it shows the link just
  // changed.
  if (m_view != nullptr) m_view->Links()->SendMessage(WM_COMMAND, m_view->CurrentLinkKind(), 0);
  return 1;
}

// Looks for an exact name before a partial one, each time first in the rows on screen and then in
// all loaded records. For "Sato" with "Sato Ken" on screen and "Sato" filtered out, pass 0 finds
// nothing and pass 1 takes the hidden "Sato", ahead of the partial match on screen.
LRESULT CMainWnd::OnFindByNameRequest(WPARAM, LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  if (text == nullptr || m_view == nullptr) return 0;
  const std::string name = TrimmedName(text);
  std::vector<AddressRecord> records = LoadedRecords();
  std::vector<DisplayListEntry> entries = DisplayEntries();
  const DataPrefs* prefs = CurrentDataPrefs();
  // Without preferences the secret records count as hidden.
  const int32_t hideSecret = prefs == nullptr || prefs->showSecret == 0 ? 1 : 0;
  const int32_t byName = RowsByName() ? 1 : 0;
  int found = -1;
  bool fromAll = false;
  for (int pass = 0; pass < 4 && found < 0; ++pass) {
    const bool exact = pass == 0 || pass == 1;
    auto matches = [&](const AddressRecord& record) { return exact ? NameEquals(record, name) : NameContains(record, name); };
    if (pass == 0 || pass == 2) {
      // The rows are walked in display order, so the topmost match wins. The index is checked
      // because rows and records are separate copies.
      for (const DisplayListEntry& entry : entries)
        if (entry.recordIndex >= 0 && size_t(entry.recordIndex) < records.size() && matches(records[size_t(entry.recordIndex)])) {
          found = entry.recordIndex;
          break;
        }
    } else {
      // Here the order is that of the loaded records, and the rules are applied for all tabs
      // instead of the one on screen.
      for (size_t i = 0; i < records.size(); ++i)
        if (PassesListRules(records[i], byName, kAllTabs, hideSecret) && matches(records[i])) {
          found = int(i);
          fromAll = true;
          break;
        }
    }
  }
  if (found < 0) {
    ShowAddressError("一致する氏名はありません。");
    return 0;
  }
  // A match among the listed rows is visible already, so the kind filter and the tab change just
  // for one from the wider search.
  if (fromAll) {
    ShowKindOf(records[size_t(found)]);
    if (m_view->Table()->IndexTab() != kAllTabCommand) ::SendMessageA(m_hWnd, WM_COMMAND, TabCommandOf(records, found), 0);
  }
  if (!AddressBookCurrent(m_hWnd)) {
    ParkRecord(records[size_t(found)].key);
    return 0;
  }
  // The focus stays where it is, unlike in OnShowRecordRequest, which moves it to the table.
  SelectShownRecord(records, found, false);
  return 0;
}

LRESULT CMainWnd::OnGetLinkSourceRequest(WPARAM wParam, LPARAM) {
  auto* link = reinterpret_cast<LinkRecord*>(wParam);
  if (link == nullptr) return 0;
  // The target is cleared before the checks, so a refused request does not leave an earlier target
  // in the caller's record.
  link->targetType = 0;
  link->targetKey = RecKey{};
  if (m_view == nullptr) return 0;
  int current = m_view->Table()->CurrentRecord();
  std::vector<AddressRecord> records = LoadedRecords();
  // A link has a single target, so several selected rows are refused even if one of them is
  // current. The current record counts from 1, hence the test against 0 and the subtraction below.
  if (current <= 0 || size_t(current) > records.size() || CountSelectedEntries() != 1) return 0;
  link->targetType = kAddressType;
  link->targetKey = records[size_t(current - 1)].key;
  return 1;
}

LRESULT CMainWnd::OnSelectRecordRequest(WPARAM, LPARAM lParam) {
  const auto* wanted = reinterpret_cast<const RecKey*>(lParam);
  if (wanted == nullptr || m_view == nullptr) return 0;
  const RecKey key = *wanted;
  std::vector<AddressRecord> records = LoadedRecords();
  int index = FindRecordByKey(records, key);
  if (index < 0) return 0;
  ShowKindOf(records[size_t(index)]);
  const UINT tab = TabCommandOf(records, index);
  // The view's stored tab is set to differ from the tab about to be sent, so that the command
  // comes as a change and not as a repeat. On the tab for all records the record's own tab is
  // stored first; on the record's own tab, the one for all is.
  if (m_view->CurrentIndexTab() == kAllTabCommand) {
    m_view->SetCurrentIndexTab(tab);
    ::SendMessageA(m_hWnd, WM_COMMAND, kAllTabCommand, 0);
  } else {
    if (m_view->CurrentIndexTab() == tab) m_view->SetCurrentIndexTab(kAllTabCommand);
    ::SendMessageA(m_hWnd, WM_COMMAND, tab, 0);
  }
  SelectShownRecord(LoadedRecords(), index, false);
  return 0;
}

LRESULT CMainWnd::OnRecordChangedRequest(WPARAM, LPARAM) {
  if (m_view != nullptr) m_view->Table()->NotifyCurrentRecord();
  return 0;
}

// The scope chooses the addresses: 0 for the key table, 1 for selected rows, 2 for the search
// results, 3 for marked records, and the rest by index tab. The answer is a memory handle with the
// keys, or 0.
LRESULT CMainWnd::OnGetSendDataRequest(WPARAM, LPARAM scope) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || m_view == nullptr) return 0;
  std::vector<AddressRecord> records = LoadedRecords();
  std::vector<RecKey> keys;
  size_t room = 0;
  switch (scope) {
    case 0: {
      int kind = GetTopPriorityKind();
      // The kind is checked against 0 to 3 first, as it is the index into columnLayouts.
      if (kind < 0 || kind > 3 || prefs->columnLayouts[kind] == 0) return 0;
      HGLOBAL table = VrnAdrsGetKeyTable(kAllRecordsScope, kReadingOrder);
      if (table == 0) return 0;
      // {0, count, pairs} becomes the pairs and {0, 0}, in place.
      bool made = false;
      {
        LockedBlock<int32_t> words(table);
        const size_t size = GlobalSize(table);
        int32_t count = words.size() >= 2 ? words[1] : 0;
        // The two leading words take as much room as one pair, and that room becomes the end mark.
        // {0, 2, a, b, c, d} has room for 3 pairs, enough for 2 and the mark; the move gives {a,
        // b, c, d, c, d} and the clearing {a, b, c, d, 0, 0}.
        if (count > 0 && size_t(count) + 1 <= size / sizeof(RecKey)) {
          std::memmove(words.begin(), words.begin() + 2, size_t(count) * sizeof(RecKey));
          std::memset(words.begin() + 2 * count, 0, sizeof(RecKey));
          made = true;
        }
      }
      if (!made) {
        // Freed here, after the scope above has released the lock on the block.
        GlobalFree(table);
        return 0;
      }
      return LRESULT(table);
    }
    case 1:
    case 3: {
      if (!m_view->IsWindowVisible()) return 0;
      for (const DisplayListEntry& entry : DisplayEntries()) {
        if (entry.recordIndex < 0 || size_t(entry.recordIndex) >= records.size()) continue;
        const AddressRecord& record = records[size_t(entry.recordIndex)];
        // Scope 1 goes by the row's selection, which belongs to the display list, and scope 3 by
        // the mark kept in the record itself.
        if (scope == 1 ? entry.selected == 1 : record.mark != 0) keys.push_back(record.key);
      }
      // Nothing selected or marked gives 0, not a list that holds just the end mark.
      if (keys.empty()) return 0;
      break;
    }
    case 2: {
      CSearchResultDlg* dialog = m_view->ResultDialog();
      if (dialog == nullptr || dialog->m_hWnd == 0 || !dialog->IsWindowVisible()) return 0;
      // The ticks of the rows are their entries' check states from here on.
      dialog->StoreCheckStates();
      int16_t count = 0;
      HGLOBAL rows = dialog->ResultRows(&count);
      if (rows == 0 || count <= 0) return 0;
      std::vector<DisplayListEntry> entries;
      {
        // The count is held to what the block can contain, so a count larger than the block does
        // not lead past its end.
        LockedBlock<const DisplayListEntry> list(rows, std::min<size_t>(size_t(count), GlobalSize(rows) / sizeof(DisplayListEntry)));
        entries.assign(list.begin(), list.end());
      }
      // With no row ticked the whole result is taken; as soon as one is ticked, the unticked rows
      // are left out.
      bool anyTicked = std::any_of(entries.begin(), entries.end(), [](const DisplayListEntry& e) { return e.selected != 0; });
      for (const DisplayListEntry& entry : entries)
        if ((!anyTicked || entry.selected != 0) && entry.recordIndex >= 0 && size_t(entry.recordIndex) < records.size())
          keys.push_back(records[size_t(entry.recordIndex)].key);
      // The block is sized for all result rows, not just the ticked ones: 5 rows with 2 ticked
      // give 6 pairs, of which 4 are zero.
      room = entries.size();
      break;
    }
    default: {
      int16_t tab = -1;
      // Scopes 10 to 21 are tabs 1 to 12, so 10 gives 1 and 21 gives 12.
      if (scope >= 10 && scope <= 21) tab = int16_t(scope - 9);
      if (scope == 9 || scope == 22) tab = kAllTabs;
      const int32_t hideSecret = prefs->showSecret == 0 ? 1 : 0;
      const int32_t byName = RowsByName() ? 1 : 0;
      for (const AddressRecord& record : records) {
        // A scope without a tab leaves -1, and an empty kind mask lets nothing through. In both
        // cases the answer is a list with just the end mark, not 0.
        if (tab < 0 || prefs->addressDivisionFlags == 0 || !PassesKindMask(prefs->addressDivisionFlags, record.division))
          continue;
        if (PassesListRules(record, byName, tab, hideSecret)) keys.push_back(record.key);
      }
      break;
    }
  }
  return LRESULT(KeyList(keys, room));
}

// Places the view for a client size packed as width in the low word and height in the high one.
// Unlike OnSize it moves a hidden view too, ignores the split and leaves m_viewRect as it was.
LRESULT CMainWnd::OnLayoutRequest(WPARAM, LPARAM size) {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  int32_t margins[4] = {};
  if (app != nullptr) std::memcpy(margins, app->margins, sizeof margins);
  RECT area = ViewAreaOf(app != nullptr ? margins : nullptr, LOWORD(size), HIWORD(size));
  if (app != nullptr) std::memcpy(app->margins, margins, sizeof margins);
  if (m_view != nullptr) ::MoveWindow(m_view->m_hWnd, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  return 0;
}

LRESULT CMainWnd::OnGetSenderRequest(WPARAM wParam, LPARAM) {
  // The block names, addresses and telephones: it goes to no window but this system's own.
  HWND receiver = HWND(wParam);
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || !IsWindowOfTheSystem(receiver)) return 0;
  SenderRecord senders[2];
  std::memcpy(senders, prefs->senders, sizeof senders);
  COPYDATASTRUCT data{};
  // The value tells the receiver which of the two senders to use: 1 if the first is marked as
  // default, otherwise 2, even when neither is marked.
  data.dwData = senders[0].isDefault != 0 ? 1 : 2;
  data.cbData = sizeof senders;
  // A local block is enough, because WM_COPYDATA is sent and the call returns after the receiver
  // has handled it.
  data.lpData = senders;
  ::SendMessageA(receiver, WM_COPYDATA, WPARAM(m_hWnd), LPARAM(&data));
  return 0;
}

LRESULT CMainWnd::OnImageRecordChangedRequest(WPARAM, LPARAM) {
  if (m_view == nullptr) return 0;
  int current = m_view->Table()->CurrentRecord();
  // The table counts from 1 and the label frame from 0, so record 1 becomes 0; no current record
  // becomes -1.
  m_view->LabelFrame()->SetCurrentRecord(current > 0 ? current - 1 : -1);
  m_view->Table()->ResendImage();
  return 0;
}

LRESULT CMainWnd::OnShowImageRequest(WPARAM, LPARAM) {
  if (m_view == nullptr) return 0;
  // The table forgets the window before the view hears that it is closed, so nothing more is sent
  // to the old handle.
  m_view->Table()->SetImageWindow(0);
  m_view->SendMessage(WM_COMMAND, kImageWindowClosed, 0);
  return 0;
}

HWND CMainWnd::OpenImageWindow() {
  // The table tells the window of every record that becomes current.
  HWND window = ThePrintingLibrary().PrintImage(m_hWnd);
  // A failed opening stores 0, which makes OnImageCommand try again at the next message.
  if (m_view != nullptr) m_view->Table()->SetImageWindow(window);
  return window;
}

void CMainWnd::OnOpenImageWindow() { OpenImageWindow(); }

// Passes an image message on to the image window, opening one first if the table knows none. It is
// posted, so the sender does not wait for the window, and it is dropped if no window can be
// opened.
LRESULT CMainWnd::OnImageCommand(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = m_view != nullptr ? m_view->Table()->ImageWindow() : 0;
  if (window == 0) window = OpenImageWindow();
  if (window != 0) ::PostMessageA(window, message, wParam, lParam);
  return 0;
}
