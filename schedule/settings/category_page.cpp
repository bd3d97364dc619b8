/*
 * Edits the categories of one kind in memory and touches the records only in WriteTable. An entry
 * lives both as a row of the list box and in the list's store, so adding, changing, deleting and
 * moving each update the two together. The top byte of an id is the server the category belongs
 * to, 0 for a local one, and this decides how NewId numbers it and whether UnsendableEntry objects
 * to it. UnsendableEntry has to be asked before WriteTable, which does not repeat the check.
 * UpdateControls runs after each such edit and brings the fields and buttons in line with the
 * current row.
 */
#include "schedule/settings/category_page.h"

#include <algorithm>
#include <cstring>

#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/settings/sound_files.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/format.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/base/string_functions.h"
#include "platform/ui/sounds.h"
#include "schedule/search/hit_list.h"
#include "schedule/settings/category_ids.h"
#include "schedule/settings/list_lines.h"
#include "schedule/settings/voice_folder.h"
#include "schedule/view/category_table.h"
#include "schedule/view/view_host.h"

namespace {

constexpr char kNoSound[] = " なし";
constexpr int kCategoryFind = 2;
constexpr int kAskNothing = 0;
// A moved-down line this far from the top scrolls the list so that it stays in sight.
constexpr int kScrollDistance = 12;
constexpr uint32_t kHighestSerial = 0x00FFFFFF;

// The pairs of control and help topic of the three category pages, from their first topics.
struct PageTopics {
  // Thirteen pairs and the closing pair of zeros fill 28 elements, so a further pair needs a
  // larger array.
  DWORD topics[29];
};

// Topics are fixed offsets from the page's first one: with 640 the sound box gets 646. Offsets 2
// and 3 are not used.
PageTopics MakeTopics(DWORD b) {
  return {{IDC_CATEGORY_TABS, b, IDC_CATEGORY_LIST, b + 1, IDC_CATEGORY_NAME, b + 4, IDC_CATEGORY_COLOUR, b + 5,
           IDC_CATEGORY_SOUND, b + 6, IDC_CATEGORY_TEST, b + 7, IDC_CATEGORY_ADD, b + 8, IDC_CATEGORY_CHANGE, b + 9,
           IDC_CATEGORY_DELETE, b + 10, IDC_CATEGORY_UP, b + 11, IDC_CATEGORY_DOWN, b + 12,
           IDC_CATEGORY_MAKE_COLOUR, b + 13, IDC_CATEGORY_TARGET, b + 14, 0, 0}};
}

// In the order of the kinds; HelpPairs takes the element m_kind - 1, which is in range because the
// constructor turns any kind but 1 and 2 into 3.
const PageTopics kTopics[] = {MakeTopics(610), MakeTopics(640), MakeTopics(670)};

// 0x03000005 is category 5 of server 3: the target is 3 and the serial number 5.
uint32_t TargetOf(uint32_t id) { return id >> 24; }
uint32_t SerialOf(uint32_t id) { return id & kHighestSerial; }

// The length is bounded because a name that fills its field has no terminating zero.
CString NameOf(const CategoryEntry& entry) { return CString(entry.name, int(strnlen(entry.name, sizeof entry.name))); }

}  // namespace

BEGIN_MESSAGE_MAP(CCategoryPage, CTabPage)
  ON_LBN_SELCHANGE(IDC_CATEGORY_LIST, OnSelect)
  ON_CBN_SELCHANGE(IDC_CATEGORY_TARGET, OnTargetChange)
  ON_CBN_SELCHANGE(IDC_CATEGORY_SOUND, OnSoundChange)
  ON_BN_CLICKED(IDC_CATEGORY_ADD, OnAdd)
  ON_BN_CLICKED(IDC_CATEGORY_CHANGE, OnChange)
  ON_BN_CLICKED(IDC_CATEGORY_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_CATEGORY_UP, OnUp)
  ON_BN_CLICKED(IDC_CATEGORY_DOWN, OnDown)
  ON_BN_CLICKED(IDC_CATEGORY_MAKE_COLOUR, OnMakeColour)
  ON_BN_CLICKED(IDC_CATEGORY_TEST, OnTest)
END_MESSAGE_MAP()

CCategoryPage::CCategoryPage(int kind) : m_kind(kind == 1 || kind == 2 ? kind : 3), m_target(ViewFrameWindow()) { m_list.m_listKind = m_kind; }

BOOL CCategoryPage::Create(CWnd* parent) { return CTabPage::Create(IDD_CATEGORY_PAGE, parent); }

const DWORD* CCategoryPage::HelpPairs() const { return kTopics[m_kind - 1].topics; }

void CCategoryPage::Refuse(const char* text) {
  MessageBeep(MB_OK);
  MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CCategoryPage::OnInitDialog() {
  CTabPage::OnInitDialog();
  m_list.SubclassDlgItem(IDC_CATEGORY_LIST, this);
  m_target.SubclassDlgItem(IDC_CATEGORY_TARGET, this);
  m_colour.SubclassDlgItem(IDC_CATEGORY_COLOUR, this);
  m_sound.SubclassDlgItem(IDC_CATEGORY_SOUND, this);
  m_name.SubclassDlgItem(IDC_CATEGORY_NAME, this);
  // Copied before the user can edit anything: NewId avoids these ids even after their categories
  // are deleted, and UnsendableEntry tells old entries from new ones by them.
  for (const CategoryEntry& entry : m_list.StoredEntries()) m_loadedIds.push_back(entry.key);
  m_name.LimitText(31);
  m_soundFolder = VoiceFolder();
  m_waveDevice = waveOutGetNumDevs() > 0;
  m_sound.AddString(kNoSound);
  if (m_waveDevice) {
    for (const CString& file : VoiceFiles(m_soundFolder)) m_sound.AddString(file);
  } else {
    m_sound.SetCurSel(0);
    m_sound.EnableWindow(FALSE);
    GetDlgItem(IDC_CATEGORY_TEST)->EnableWindow(FALSE);
  }
  m_target.Fill();
  GetDlgItem(IDC_CATEGORY_TARGET_LABEL)->EnableWindow(m_target.IsWindowEnabled());
  m_target.GetSelectedGroup();
  SelectOnlyLine(m_list, 0);
  UpdateControls();
  return TRUE;
}

// A server id of 0 means no match, so without one only the local target, 0, may be changed.
bool CCategoryPage::MayChangeTarget() const {
  return m_target.m_selectedTarget == 0 || (m_target.m_serverId != 0 && m_target.m_selectedTarget == m_target.m_serverId);
}

// With no current row the name, colour and sound fields keep what they show, and only the buttons
// are set again.
void CCategoryPage::UpdateControls() {
  const int current = CurrentLine(m_list);
  if (const CategoryEntry* entry = m_list.GetEntry(current)) {
    m_name.SetWindowText(NameOf(*entry));
    m_colour.SelectColor(entry->colour);
    // One byte longer than the field, so that a file name filling it is still terminated.
    char sound[sizeof entry->soundFile + 1] = {};
    std::memcpy(sound, entry->soundFile, sizeof entry->soundFile);
    char mapped[sizeof sound + 16] = {};
    ChangeVoiceFile(sound, mapped, int16_t(VoiceKind()));
    const int line = mapped[0] != '\0' ? m_sound.FindString(-1, mapped) : -1;
    m_sound.SetCurSel(line >= 0 ? line : 0);
  }
  GetDlgItem(IDC_CATEGORY_TEST)->EnableWindow(m_waveDevice && m_sound.GetCurSel() > 0);
  const int count = m_list.GetCount();
  const int selected = m_list.GetSelCount();
  const bool one = current >= 0 && selected <= 1;
  GetDlgItem(IDC_CATEGORY_UP)->EnableWindow(one && current > 0);
  GetDlgItem(IDC_CATEGORY_DOWN)->EnableWindow(one && current < count - 1);
  const bool mayChange = MayChangeTarget();
  GetDlgItem(IDC_CATEGORY_ADD)->EnableWindow(mayChange);
  GetDlgItem(IDC_CATEGORY_CHANGE)->EnableWindow(mayChange && count > 0 && selected == 1);
  GetDlgItem(IDC_CATEGORY_DELETE)->EnableWindow(mayChange && selected >= 1);
}

void CCategoryPage::OnSelect() { UpdateControls(); }

void CCategoryPage::OnTargetChange() {
  // The list must know the new target before it is refilled.
  m_list.m_registrationTarget = m_target.GetSelectedGroup();
  m_list.Refill();
  SelectOnlyLine(m_list, 0);
  UpdateControls();
}

void CCategoryPage::OnSoundChange() {
  GetDlgItem(IDC_CATEGORY_TEST)->EnableWindow(m_waveDevice && m_sound.GetCurSel() > 0);
}

void CCategoryPage::OnTest() {
  if (m_sound.GetCurSel() <= 0) return;
  CString name;
  m_sound.GetLBText(m_sound.GetCurSel(), name);
  // The folder and the name are joined as they are, so the folder has to end in a separator. The
  // call returns while the sound plays, and a missing file stays silent instead of playing the
  // system's default sound.
  sndPlaySoundA(m_soundFolder + name, SND_ASYNC | SND_NODEFAULT);
}

uint32_t CCategoryPage::NewId() {
  // Every id the table has or had while the dialog is open: a server's categories must not
  // all get the server's bare id, nor a local one an id that a stale counter hands out again.
  std::vector<uint32_t> taken = m_loadedIds;
  for (const CategoryEntry& entry : m_list.StoredEntries()) taken.push_back(entry.key);
  auto isTaken = [&](uint32_t id) { return std::find(taken.begin(), taken.end(), id) != taken.end(); };
  const uint32_t target = uint32_t(m_target.m_selectedTarget) & 0xFF;
  if (target == 0) {
    // Local ids go on from the stored counter: after 7, with 8 and 9 taken, the new id is 10 and
    // becomes the counter.
    uint32_t id = m_list.m_lastLocalId + 1;
    while (id <= kHighestSerial && isTaken(id)) ++id;
    // Zero appears when the counter wraps round; above the limit the id would run into the server
    // byte.
    if (id == 0 || id > kHighestSerial) return 0;
    m_list.m_lastLocalId = id;
    return id;
  }
  // Server ids follow the highest serial number in use, and gaps are not filled: 0x03000001 and
  // 0x03000004 lead to 0x03000005.
  uint32_t serial = 0;
  for (uint32_t id : taken)
    if (TargetOf(id) == target) serial = std::max(serial, SerialOf(id));
  if (serial >= kHighestSerial) return 0;
  return target << 24 | (serial + 1);
}

CategoryEntry CCategoryPage::EntryFromControls(const CategoryEntry& base) {
  CategoryEntry entry = base;
  CString name;
  m_name.GetWindowText(name);
  // Clearing the whole field leaves no old bytes behind a shorter name. WriteTable compares
  // entries byte by byte and would take such remains for a change.
  std::memset(entry.name, 0, sizeof entry.name);
  lstrcpynA(entry.name, name, int(sizeof entry.name));
  const int colour = m_colour.GetCurSel();
  entry.colour = colour >= 0 ? COLORREF(m_colour.GetItemData(colour)) : 0;
  CString sound;
  if (m_sound.GetCurSel() >= 0) m_sound.GetLBText(m_sound.GetCurSel(), sound);
  std::memset(entry.soundFile, 0, sizeof entry.soundFile);
  lstrcpynA(entry.soundFile, sound, int(sizeof entry.soundFile));
  return entry;
}

void CCategoryPage::OnAdd() {
  if (m_name.GetWindowTextLength() == 0) {
    Refuse("追加する文字列を入力してください。");
    return;
  }
  const uint32_t id = NewId();
  if (id == 0) {
    MessageBeep(MB_OK);
    return;
  }
  CategoryEntry entry = EntryFromControls(CategoryEntry{});
  entry.key = id;
  // The new category goes above the first selected row, or to the top when none is selected.
  const int selected = FirstSelectedLine(m_list);
  const int at = selected >= 0 ? selected : 0;
  // The store is given the neighbour's id, not its row. It must be read before InsertEntry, after
  // which this row is the new entry.
  if (const CategoryEntry* before = m_list.GetEntry(at)) {
    const uint32_t beforeId = before->key;
    m_list.SetEntry(&entry, &beforeId);
  } else {
    m_list.SetEntry(&entry, nullptr);
  }
  m_list.InsertEntry(at, new CategoryEntry(entry));
  SelectOnlyLine(m_list, at);
  UpdateControls();
}

void CCategoryPage::OnChange() {
  const int current = CurrentLine(m_list);
  const CategoryEntry* old = m_list.GetEntry(current);
  if (old == nullptr) {
    Refuse("変更する項目を選択してください。");
    return;
  }
  if (m_name.GetWindowTextLength() == 0) {
    Refuse("変更する文字列を入力してください。");
    return;
  }
  // The fields the data store keeps past the sound name stay as they were.
  const CategoryEntry entry = EntryFromControls(*old);
  // `old` belongs to the row deleted here and must not be read from now on. The key came over from
  // it, and by that key UpdateEntry finds the stored entry.
  m_list.DeleteEntry(current);
  m_list.InsertEntry(current, new CategoryEntry(entry));
  m_list.UpdateEntry(&entry);
  SelectOnlyLine(m_list, current);
  UpdateControls();
}

bool CCategoryPage::IsUsed(const CategoryEntry& entry) const {
  // The dates span the widest range the fields allow, so a record on any day counts. Only whether
  // a result comes back matters, and its memory is freed at once.
  CategoryQuery query{{0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}, 0, int32_t(entry.key), 0};
  int16_t count = 0;
  HGLOBAL found = FindDBRecord(int16_t(m_kind), kCategoryFind, &query, &count, 0, 0, 0);
  if (found == 0) return false;
  GlobalFree(found);
  return true;
}

void CCategoryPage::OnDelete() {
  int last = -1;
  // Deleting moves the later rows up, so the first selected row is looked up afresh each time: of
  // rows 1 and 3, the second is row 2 by then. A category still in use ends the loop, and those
  // deleted before it stay deleted.
  for (int line = FirstSelectedLine(m_list); line >= 0; line = FirstSelectedLine(m_list)) {
    last = line;
    const CategoryEntry* entry = m_list.GetEntry(line);
    if (entry == nullptr) break;
    if (IsUsed(*entry)) {
      MessageBeep(MB_ICONEXCLAMATION);
      char text[256];
      wsprintfA(text,
                "分類「%s」に属するﾃﾞｰﾀが存在するため削除できません。\n属するﾃﾞｰﾀを全て削除してから分類を削除して下さい。",
                static_cast<const char*>(NameOf(*entry)));
      MessageBoxA(m_hWnd, text, "分類の削除", MB_OK | MB_ICONEXCLAMATION);
      break;
    }
    const uint32_t id = entry->key;
    m_list.RemoveEntry(&id);
    m_list.DeleteEntry(line);
  }
  // Selects the row that took the last one's place, or the new last row: deleting row 4 of five (0
  // to 4) selects row 3.
  if (last >= 0) SelectOnlyLine(m_list, std::min(last, m_list.GetCount() - 1));
  UpdateControls();
}

void CCategoryPage::Move(int by) {
  const int line = CurrentLine(m_list);
  const int to = line + by;
  if (line < 0 || m_list.GetSelCount() != 1 || to < 0 || to >= m_list.GetCount()) return;
  // A copy, because the row's own entry goes with DeleteEntry.
  const CategoryEntry moved = *m_list.GetEntry(line);
  const uint32_t other = m_list.GetEntry(to)->key;
  m_list.SwapEntries(&moved.key, &other);
  m_list.DeleteEntry(line);
  m_list.InsertEntry(to, new CategoryEntry(moved));
  // Moving row 20 down makes it row 21 and the top row 9, which keeps it 12 rows below the top.
  if (by > 0 && line > kScrollDistance) m_list.SetTopIndex(to - kScrollDistance);
  SelectOnlyLine(m_list, to);
  UpdateControls();
}

void CCategoryPage::OnUp() { Move(-1); }
void CCategoryPage::OnDown() { Move(1); }

void CCategoryPage::OnMakeColour() {
  if (CurrentLine(m_list) < 0) return;
  const int line = m_colour.GetCurSel();
  CColorDialog dialog(line >= 0 ? COLORREF(m_colour.GetItemData(line)) : 0, 0, this);
  if (dialog.DoModal() != IDOK) return;
  const COLORREF colour = dialog.GetColor();
  // The callback adds the colour to every page's box, this one included, so SelectColor finds it
  // on either path. The category itself keeps its colour until the user presses change.
  if (m_colourMade) m_colourMade(colour);
  else m_colour.AddColor(colour);
  m_colour.SelectColor(colour);
}

// With server 2 connected, a new 0x03000001 is returned, while the same id passes if the table
// already had it when the page opened.
const CategoryEntry* CCategoryPage::UnsendableEntry() const {
  const uint32_t connected = uint32_t(GetCurrentServerID());
  for (const CategoryEntry& entry : m_list.StoredEntries()) {
    const uint32_t server = TargetOf(entry.key);
    if (server == 0 || server == connected) continue;
    if (std::find(m_loadedIds.begin(), m_loadedIds.end(), entry.key) == m_loadedIds.end()) return &entry;
  }
  return nullptr;
}

// Compares the stored table with the page's entries: changed records are rewritten, missing ones
// deleted, new ones written, and then the table is stored. Moving a category rewrites no record;
// its new place is kept by the order of the stored table alone.
void CCategoryPage::WriteTable() {
  CWaitCursor wait;
  const int16_t type = int16_t(CategoryRecordType(m_kind));
  const std::vector<CategoryEntry> old = ReadCategoryTable(m_kind);
  std::vector<CategoryEntry> working = m_list.StoredEntries();
  auto find = [&](uint32_t id) {
    return std::find_if(working.begin(), working.end(), [id](const CategoryEntry& e) { return e.key == id; });
  };
  bool quiet = false;
  int previousMode = 0;
  for (auto entry = old.rbegin(); entry != old.rend(); ++entry) {
    if (auto kept = find(entry->key); kept != working.end()) {
      if (std::memcmp(&*kept, &*entry, sizeof(CategoryEntry)) != 0) {
        CategoryEntry copy = *kept;
        RewriteDBRecord(type, &copy, sizeof copy);
      }
      continue;
    }
    CategoryEntry copy = *entry;
    const int result = DeleteDBRecord(type, reinterpret_cast<const RecKey*>(&copy));
    // The first such answer turns the library's messages off for the remaining deletions. The
    // earlier mode is put back at the end, and only if it was changed here.
    if (result == kDeletedForSelection && !quiet) {
      previousMode = SetMessageEnable(kAskNothing);
      quiet = true;
    } else if (result == kDeleteFailed || result == kDeleteCancelled) {
      // The record still exists, so its category returns to the table, at the end. The loop below
      // finds it in `old` and does not write it a second time.
      working.push_back(*entry);
    }
  }
  for (CategoryEntry& entry : working) {
    const bool known = std::any_of(old.begin(), old.end(), [&](const CategoryEntry& e) { return e.key == entry.key; });
    if (known) continue;
    CategoryEntry copy = entry;
    // The written copy is taken back so that the table holds whatever the write changed in it.
    if (WriteDBRecord(type, &copy, sizeof copy) == kRecordDone) entry = copy;
  }
  StoreCategoryTable(m_kind, working, m_list.m_lastLocalId);
  if (quiet) SetMessageEnable(previousMode);
}
