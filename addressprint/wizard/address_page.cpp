/*
 * Lists the address book's records by index group, keeps a tick for each record and hands the
 * ticked key pairs on as the wizard's selection. keys_, groups_ and ticks_ are parallel vectors
 * sharing one record index, and positions_ leads from a key pair back to it. Rows carry only their
 * key pair, so a click goes through RowKey and positions_ to the tick. Ticks live outside the list
 * control, which is why refilling it for another group loses none. OnInitDialog must load the keys
 * first, then groups, then ticks, and fill the list last.
 */
#include "addressprint/wizard/address_page.h"

#include <cstring>
#include <string>

#include "addressprint/job/address_module_link.h"
#include "addressprint/report/print_status.h"
#include "addressprint/wizard/index_group.h"
#include "addressprint/wizard/printer_page.h"
#include "platform/afx/module_state.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_styles.h"
#include "util/records/address_read.h"
#include "util/records/field_text.h"

namespace {

constexpr DWORD kHelpContext = 6550;
// Pairs of control id and help id, closed by 0, 0. The index buttons 12001 to 12013 share one help
// id.
constexpr DWORD kHelpIds[] = {12001, 9680, 12002, 9680, 12003, 9680, 12004, 9680, 12005, 9680, 12006, 9680,
                              12007, 9680, 12008, 9680, 12009, 9680, 12010, 9680, 12011, 9680, 12012, 9680,
                              12013, 9680, 1061,  9681, 1060,  9682, 1058,  9683, 1,     9684, 1051,  9685,
                              2,     9686, 9,     9687, 0,     0};

// The position here is also the group number and the offset from kFirstIndexButton, so the first
// caption belongs to 12001 and the last, which shows all addresses, to 12013. Reordering the
// captions alone would put them on the wrong groups.
constexpr const char* kIndexCaptions[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ab", "他", "全"};
constexpr int kIndexButtonCount = 13;
// The key table of every address, in the order of the list sorted by name.
constexpr int32_t kEveryAddress = 0, kByName = 0;

const DialogTemplate& Template() {
  // Built on the first call and kept, so the pointer the constructor hands to the base class stays
  // valid. The index buttons are not listed; MakeIndexButtons lays them over the kIndexButtonArea
  // control.
  static const DialogTemplate dialog = WizardPageTemplate(
      {
          {-1, "Button", "　印刷する住所録を選択する　", BS_GROUPBOX, 7, 6, 249, 160},
          {kIndexButtonArea, "Static", "", SS_LEFT, 13, 18, 237, 14, 0, true},
          {kAddressList, WC_LISTVIEWA, "",
           LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 13, 34, 237,
           108},
          {kTickAll, "Button", "全選択(&A)", BS_PUSHBUTTON | WS_TABSTOP, 144, 146, 50, 14},
          {kUntickAll, "Button", "全解除(&R)", BS_PUSHBUTTON | WS_TABSTOP, 200, 146, 50, 14},
      },
      true, true);
  return dialog;
}

// One line of the list: the address's line breaks as spaces.
std::string OneLine(std::string text) {
  // Each character is replaced singly, so a "\r\n" pair becomes two spaces.
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string NameColumn(const AddressRecord& record) {
  // A foreign record with division 0 takes the plain name field, as do all other forms.
  if (record.form == kForeignForm && record.division != 0) {
    const ForeignName name = ForeignNameOf(record);
    return FieldText(name.given) + FieldText(name.family);
  }
  return FieldText(record.name);
}

std::string AddressColumn(const AddressRecord& record) {
  // The addressee picks the block first and the form then decides how it is read, so a foreign
  // company address is split into parts the same way as a private one.
  const auto& field = record.addressee == 0 ? record.address : record.companyAddress;
  if (record.form == kForeignForm) {
    const ForeignAddress parts = ForeignAddressOf(field);
    return FieldText(parts.street) + FieldText(parts.city) + FieldText(parts.state) + FieldText(parts.country);
  }
  return OneLine(FieldText(field));
}

// Packs the first key into the high 32 bits and the second into the low ones. The casts through
// uint32_t keep a negative second key from spreading its sign into the first: (1, -1) becomes
// 0x00000001FFFFFFFF. This relies on an LPARAM of 64 bits.
LPARAM RowData(const KeyPair& key) { return LPARAM((uint64_t(uint32_t(key.first)) << 32) | uint32_t(key.second)); }

}  // namespace

// Undoes RowData: 0x00000001FFFFFFFF gives back (1, -1).
KeyPair CAddressPage::RowKey(LPARAM data) {
  const uint64_t bits = uint64_t(data);
  return {int32_t(uint32_t(bits >> 32)), int32_t(uint32_t(bits))};
}

CAddressPage::CAddressPage(CWnd* parent, WizardRun* run)
    : CWizardPage(&Template(), parent, run, kHelpContext, kHelpIds) {}

CAddressPage::~CAddressPage() = default;

BOOL CAddressPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  MakeIndexButtons();
  list_.SubclassDlgItem(kAddressList, this);
  {
    // The tick pictures are the library's, whichever module's loop runs the wizard.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Each picture is 16 pixels wide, and pure red is the transparent colour.
    tickImages_.Create(kTickBitmap, 16, 0, RGB(255, 0, 0));
  }
  if (tickImages_.GetSafeHandle() != 0) list_.SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, LPARAM(tickImages_.GetSafeHandle()));
  list_.InsertColumn(0, "名前", LVCFMT_LEFT, 80);
  list_.InsertColumn(1, "会社名", LVCFMT_LEFT, 110);
  list_.InsertColumn(2, "住所／会社住所", LVCFMT_LEFT, 200);

  {
    // The pairs are copied into keys_ because the table goes away at the end of this block.
    JobKeyTable table(kEveryAddress, kByName);
    const KeyTableView& view = table.view();
    for (int32_t i = 0; i < view.count(); ++i) keys_.emplace_back(view.Pair(i)[0], view.Pair(i)[1]);
  }
  // emplace keeps the first index if a pair should occur twice.
  for (size_t i = 0; i < keys_.size(); ++i) positions_.emplace(keys_[i], i);
  // Both vectors get the size of keys_, so a record index is valid in all three. Until ReadGroups
  // has run, each record counts as belonging to the last group before "all".
  groups_.assign(keys_.size(), uint16_t(kOtherIndexGroup - 1));
  ticks_.assign(keys_.size(), 0);
  if (keys_.empty()) {
    CPrintStatus().ReportPrintError(m_hWnd, 1, 0);
  } else if (ReadGroups()) {
    RestoreTicks();
    FillList(button_);
    for (auto& b : buttons_) b->SetPressed(b->Id() == button_);
  }
  UpdateButtons();
  return TRUE;
}

void CAddressPage::MakeIndexButtons() {
  RECT area{};
  ::GetWindowRect(::GetDlgItem(m_hWnd, kIndexButtonArea), &area);
  ::MapWindowPoints(0, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
  // The area is now in the page's client coordinates. Whole division leaves up to 12 pixels unused
  // at the right.
  const int width = (area.right - area.left) / kIndexButtonCount;
  // After the list's caption line and before the list, in the tab order.
  HWND after = ::GetDlgItem(m_hWnd, kIndexButtonArea);
  for (int i = 0; i < kIndexButtonCount; ++i) {
    auto button = std::make_unique<WizardIndexButton>(kIndexCaptions[i], kFirstIndexButton + UINT(i), 1);
    // A button that can't be made leaves a gap, since positions come from i. buttons_ may then be
    // shorter than the captions, so the other methods match buttons by Id() and not by index.
    if (!button->Make(this)) continue;
    button->SetWindowPos(CWnd::FromHandle(after), area.left + i * width, area.top, width, area.bottom - area.top,
                         SWP_NOACTIVATE);
    // Each button goes behind the previous one in window order, which is the order the Tab key
    // follows.
    after = button->m_hWnd;
    buttons_.push_back(std::move(button));
  }
}

bool CAddressPage::ReadGroups() {
  // All buttons start disabled and stay so if a read fails below.
  for (auto& b : buttons_) b->EnableWindow(FALSE);
  for (size_t i = 0; i < keys_.size(); ++i) {
    AddressRecord record;
    const int32_t key[2] = {keys_[i].first, keys_[i].second};
    if (!ReadAddressRecord(KeyOfPair(key), &record)) return false;
    // Groups are stored from 0, so adding kFirstIndexButton gives the id of the group's button.
    groups_[i] = uint16_t(GetIndexGroup(record) - 1);
  }
  for (auto& b : buttons_) {
    // The "all" button is always usable; the others need at least one address in their group, and
    // the search stops at the first.
    bool used = b->Id() == kAllIndexButton;
    for (size_t i = 0; i < groups_.size() && !used; ++i) used = kFirstIndexButton + groups_[i] == b->Id();
    b->EnableWindow(used);
  }
  return true;
}

void CAddressPage::RestoreTicks() {
  button_ = kAllIndexButton;
  HGLOBAL selection = WizardSelection();
  if (selection == 0) return;
  KeyTableView picks(selection);
  if (!picks.valid()) return;
  // The first value is the button id that StoreSettings passed along with the picks. Anything
  // outside 12001 to 12013 falls back to "all"; a negative value turns into a large unsigned one
  // and falls back too.
  const uint32_t button = uint32_t(picks.data()[0]);
  button_ = button >= kFirstIndexButton && button <= kAllIndexButton ? button : kAllIndexButton;
  for (int32_t i = 0; i < picks.count(); ++i) {
    auto found = positions_.find({picks.Pair(i)[0], picks.Pair(i)[1]});
    // Picks that match no listed address are dropped, and a repeated pick is skipped so that
    // ticked_ counts it once.
    if (found == positions_.end() || ticks_[found->second] != 0) continue;
    ticks_[found->second] = 1;
    ++ticked_;
  }
}

bool CAddressPage::InGroup(size_t record, UINT button) const {
  return button == kAllIndexButton || kFirstIndexButton + groups_[record] == button;
}

void CAddressPage::FillList(UINT button) {
  list_.DeleteAllItems();
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (!InGroup(i, button)) continue;
    AddressRecord record;
    const int32_t key[2] = {keys_[i].first, keys_[i].second};
    // A failed read ends the filling and leaves the rows added so far.
    if (!ReadAddressRecord(KeyOfPair(key), &record)) return;
    const std::string name = NameColumn(record);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
    // Rows are appended, which keeps the name order of keys_.
    item.iItem = list_.GetItemCount();
    // The item only points at the text, so name has to live until InsertItem returns.
    item.pszText = const_cast<char*>(name.c_str());
    item.state = INDEXTOSTATEIMAGEMASK(ticks_[i] != 0 ? 2 : 1);
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.lParam = RowData(keys_[i]);
    const int row = list_.InsertItem(&item);
    if (row < 0) return;
    list_.SetItemText(row, 1, FieldText(record.companyName).c_str());
    list_.SetItemText(row, 2, AddressColumn(record).c_str());
  }
}

void CAddressPage::ToggleRow(int row) {
  // A click beside the rows arrives as -1 and is ignored here.
  if (row < 0 || row >= list_.GetItemCount()) return;
  auto found = positions_.find(RowKey(LPARAM(list_.GetItemData(row))));
  if (found == positions_.end()) return;
  uint16_t& tick = ticks_[found->second];
  tick = tick != 0 ? 0 : 1;
  // ticked_ must equal the number of nonzero ticks, because UpdateButtons and StoreSettings rely
  // on it without recounting.
  ticked_ += tick != 0 ? 1 : -1;
  list_.SetItemState(row, INDEXTOSTATEIMAGEMASK(tick != 0 ? 2 : 1), LVIS_STATEIMAGEMASK);
  UpdateButtons();
}

// Changes the shown group only but recounts the whole book: with 3 ticks in other groups, ticking
// a group of 4 gives 7.
void CAddressPage::TickGroup(bool tick) {
  ticked_ = 0;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (InGroup(i, button_)) ticks_[i] = tick ? 1 : 0;
    if (ticks_[i] != 0) ++ticked_;
  }
  FillList(button_);
  UpdateButtons();
}

void CAddressPage::UpdateButtons() {
  const bool any = !keys_.empty();
  const bool someTicked = any && ticked_ > 0;
  // Compared with the whole book, not the shown group, so "select all" stays enabled while an
  // address in another group is unticked.
  const bool allTicked = any && ticked_ == int(keys_.size());
  ::EnableWindow(::GetDlgItem(m_hWnd, kTickAll), any && !allTicked);
  ::EnableWindow(::GetDlgItem(m_hWnd, kUntickAll), someTicked);
  ::EnableWindow(::GetDlgItem(m_hWnd, kWizardNext), someTicked);
}

void CAddressPage::PressButton(UINT button) {
  for (auto& b : buttons_)
    if (b->Pressed() && b->Id() != button) b->SetPressed(false);
  for (auto& b : buttons_)
    if (b->Id() == button && !b->Pressed()) b->SetPressed(true);
  // Clicking the current button again keeps it pressed and skips reading the records anew.
  if (button == button_) return;
  button_ = button;
  FillList(button);
}

void CAddressPage::StoreSettings() {
  std::vector<KeyPair> picks;
  picks.reserve(size_t(ticked_));
  // Picks go out in the order of keys_, by name, whatever order they were ticked in.
  for (size_t i = 0; i < keys_.size(); ++i)
    if (ticks_[i] != 0) picks.push_back(keys_[i]);
  SetWizardSelection(button_, picks);
}

void CAddressPage::OnNext() {
  // The selection is stored before the printer page is constructed.
  StoreSettings();
  CPrinterPage next(this, run_);
  RunNext(next);
}

BOOL CAddressPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id >= kFirstIndexButton && id <= kAllIndexButton && HIWORD(wParam) == BN_CLICKED) {
    PressButton(id);
    return TRUE;
  }
  if ((id == UINT(kTickAll) || id == UINT(kUntickAll)) && HIWORD(wParam) == BN_CLICKED) {
    TickGroup(id == UINT(kTickAll));
    return TRUE;
  }
  return CWizardPage::OnCommand(wParam, lParam);
}

LRESULT CAddressPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && lParam != 0) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // A click in any column of a row toggles its tick.
    if (header->idFrom == UINT_PTR(kAddressList) && header->code == NM_CLICK) {
      ToggleRow(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
      return 0;
    }
  }
  // Focus goes to the current index button when the page is shown. The request is posted, so it
  // runs after the show message is handled, and WM_NEXTDLGCTL lets the dialog update its default
  // button as well.
  if (message == WM_SHOWWINDOW && wParam != 0) {
    for (auto& b : buttons_)
      if (b->Id() == button_) ::PostMessageA(m_hWnd, WM_NEXTDLGCTL, WPARAM(b->m_hWnd), TRUE);
  }
  return CWizardPage::WindowProc(message, wParam, lParam);
}
