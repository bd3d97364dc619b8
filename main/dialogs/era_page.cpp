/*
 * Edits a working copy of the era table. Load copies the stored table into m_eras, the buttons
 * change that copy, and Store writes it back as a new global memory block. ShowList redraws the
 * list and the edits from m_eras after each change, and the handlers use the list's selection as
 * an index into it. ValidateEntry stands before both adding and changing, so a refused entry
 * leaves the table as it was.
 */
#include "main/dialogs/era_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "main/dialogs/dialog_ids.h"
#include "platform/base/global_memory.h"
#include "util/records/field_text.h"

namespace {

// Counted in bytes, not characters; it limits the edit and sizes the buffer in ValidateEntry.
constexpr int kNameBytes = 4;

bool SameStart(const EraEntry& a, const EraEntry& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Strict: for equal dates it is false, so a new era cannot start on the same day as the last
// protected one.
bool StartsAfter(const EraEntry& a, const EraEntry& b) {
  if (a.year != b.year) return a.year > b.year;
  if (a.month != b.month) return a.month > b.month;
  return a.day > b.day;
}

}  // namespace

BEGIN_MESSAGE_MAP(CEraPage, CPrefsPage)
  ON_LBN_SELCHANGE(IDC_ERA_LIST, OnSelectEra)
  ON_BN_CLICKED(IDC_ERA_ADD, OnAdd)
  ON_BN_CLICKED(IDC_ERA_CHANGE, OnChange)
  ON_BN_CLICKED(IDC_ERA_DELETE, OnDelete)
END_MESSAGE_MAP()

CEraPage::CEraPage(CWnd* sheet) : CPrefsPage(IDD_ERA_PAGE, sheet) {}

BOOL CEraPage::OnInitDialog() {
  CPrefsPage::OnInitDialog();
  m_start.SubclassDlgItem(IDC_ERA_START, this);
  return TRUE;
}

// A stored table may hold fewer eras than kBuiltInEras; with 3 loaded, all 3 are protected.
int CEraPage::ProtectedCount() const { return std::min<int>(kBuiltInEras, int(m_eras.size())); }

void CEraPage::Load(AppPrefs& prefs) {
  m_eras.clear();
  if (prefs.eraCount != 0 && prefs.eras != 0) {
    const auto* entries = static_cast<const EraEntry*>(GlobalLock(prefs.eras));
    // Copied so that the block need not stay locked while the page is open.
    if (entries != nullptr) m_eras.assign(entries, entries + prefs.eraCount);
    GlobalUnlock(prefs.eras);
  }
  SetDlgItemText(IDC_ERA_NAME, "");
  SetDlgItemText(IDC_ERA_INITIAL, "");
  ::SendDlgItemMessageA(m_hWnd, IDC_ERA_NAME, EM_LIMITTEXT, kNameBytes, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_ERA_INITIAL, EM_LIMITTEXT, 1, 0);
  // 0 is the empty date, which ValidateEntry takes as no start.
  m_start = LONG(0);
  if (!m_eras.empty()) ShowList(int(m_eras.size()) - 1);
}

void CEraPage::ShowList(int selected) {
  HWND list = ::GetDlgItem(m_hWnd, IDC_ERA_LIST);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const EraEntry& era : m_eras) {
    char line[64];
    std::snprintf(line, sizeof line, "%4d.%02d.%02d %c %s", era.year, era.month, era.day, era.initial,
                  FieldText(era.name).c_str());
    ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(line));
  }
  // Must come before the clamp, whose upper bound would otherwise be -1, below its lower one.
  if (m_eras.empty()) return;
  // Takes care of -1, which the list box returns for no selection, and of an index left past the
  // end by a deletion.
  selected = std::clamp(selected, 0, int(m_eras.size()) - 1);
  ::SendMessageA(list, LB_SETCURSEL, WPARAM(selected), 0);
  // With 6 eras, only index 5 can be changed or deleted.
  GetDlgItem(IDC_ERA_CHANGE)->EnableWindow(selected >= ProtectedCount());
  GetDlgItem(IDC_ERA_DELETE)->EnableWindow(selected >= ProtectedCount());
  const EraEntry& era = m_eras[size_t(selected)];
  SetDlgItemText(IDC_ERA_NAME, FieldText(era.name).c_str());
  char initial[2] = {era.initial, '\0'};
  SetDlgItemText(IDC_ERA_INITIAL, initial);
  char date[32];
  std::snprintf(date, sizeof date, "%4d.%02d.%02d", era.year, era.month, era.day);
  m_start.SetWindowText(date);
}

void CEraPage::OnSelectEra() {
  ShowList(int(::SendDlgItemMessageA(m_hWnd, IDC_ERA_LIST, LB_GETCURSEL, 0, 0)));
}

// Empty fields are refused first, then the start date, then clashes with other entries. The result
// is built in `candidate` and copied out at the end, because OnChange passes the table's own
// element as `entry`.
int CEraPage::ValidateEntry(EraEntry* entry, int skip) {
  // Returns 0 so that each check can warn and fail in one statement.
  auto refuse = [this](const char* text) {
    MessageBeep(0);
    ::MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONWARNING);
    return 0;
  };
  char name[kNameBytes + 1] = {};
  ReadText(IDC_ERA_NAME, name, sizeof name);
  char initial[2] = {};
  ReadText(IDC_ERA_INITIAL, initial, sizeof initial);
  if (name[0] == '\0') return refuse("元号が未入力です。\n元号を入力して下さい。");
  if (initial[0] == '\0') return refuse("略称が未入力です。\n略称を入力して下さい。");
  // Zeroed, so that the year stays 0 when the start box is empty.
  EraEntry candidate{};
  StoreField(candidate.name, name);
  candidate.initial = initial[0];
  if (LONG start = LONG(m_start); start != 0) {
    time_t value = time_t(start);
    std::tm local{};
    localtime_r(&value, &local);
    candidate.year = int16_t(local.tm_year + 1900);
    candidate.month = int16_t(local.tm_mon + 1);
    candidate.day = int16_t(local.tm_mday);
  }
  // A new era starts after the last built-in one; an empty box is no start at all.
  if (candidate.year == 0 || !StartsAfter(candidate, m_eras[size_t(ProtectedCount() - 1)])) {
    return refuse("開始日付が未入力です。\n開始日付を入力して下さい。");
  }
  for (size_t i = 0; i < m_eras.size(); ++i) {
    // The entry being changed would otherwise clash with itself when its name, initial or start is
    // kept.
    if (int(i) == skip) continue;
    const EraEntry& other = m_eras[i];
    // Bounded by the field's size, so a name that fills the field needs no NUL.
    if (std::strncmp(other.name, candidate.name, sizeof other.name) == 0) {
      return refuse("同じ名称の元号が既に登録済みです。\n元号を再入力して下さい。");
    }
    if (other.initial == candidate.initial) {
      return refuse("同じ略称の元号が既に登録済みです。\n略称を再入力して下さい。");
    }
    if (SameStart(other, candidate)) {
      return refuse("同じ開始日付の元号が既に登録済みです。\n開始日付を再入力して下さい。");
    }
  }
  *entry = candidate;
  return 1;
}

void CEraPage::OnAdd() {
  EraEntry entry{};
  // No index equals -1, so a new era is compared with every entry.
  if (!ValidateEntry(&entry, -1)) return;
  m_eras.push_back(entry);
  ShowList(int(m_eras.size()) - 1);
}

void CEraPage::OnChange() {
  int selected = int(::SendDlgItemMessageA(m_hWnd, IDC_ERA_LIST, LB_GETCURSEL, 0, 0));
  // Also catches no selection, since -1 is below any protected count.
  if (selected < ProtectedCount() || selected >= int(m_eras.size())) return;
  if (!ValidateEntry(&m_eras[size_t(selected)], selected)) return;
  ShowList(selected);
}

void CEraPage::OnDelete() {
  int selected = int(::SendDlgItemMessageA(m_hWnd, IDC_ERA_LIST, LB_GETCURSEL, 0, 0));
  if (selected < ProtectedCount() || selected >= int(m_eras.size())) return;
  m_eras.erase(m_eras.begin() + selected);
  // The same index now means the following era; after deleting index 6 of 7, ShowList clamps it to
  // 5.
  ShowList(selected);
}

// Replaces the block that `prefs` owns. An empty table is stored as handle 0 with count 0, which
// Load reads back as no eras.
void CEraPage::Store(AppPrefs& prefs) {
  HGLOBAL block = 0;
  if (!m_eras.empty()) {
    // The new block first: when it cannot be made the stored table stays.
    block = GlobalAlloc(GHND, m_eras.size() * sizeof(EraEntry));
    if (block == 0) return;
    std::memcpy(GlobalLock(block), m_eras.data(), m_eras.size() * sizeof(EraEntry));
    GlobalUnlock(block);
  }
  if (prefs.eras != 0) GlobalFree(prefs.eras);
  prefs.eras = block;
  // Set together with the handle, since Load trusts this count when it copies from the block.
  prefs.eraCount = uint16_t(m_eras.size());
}
