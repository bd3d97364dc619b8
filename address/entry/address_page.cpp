/*
 * Runs an entry page for one side of an address, home or work: postal code, address, phone
 * numbers, the lookups between code and address, and the map button. m_controls names the dialog
 * items, and an id of 0 means that the page lacks that control. Loading copies the record into the
 * controls and into m_slots, which holds the phones while they are edited. A number typed for the
 * selected slot enters m_slots through CommitOtherPhone; BuildPhones then checks everything and
 * makes the list that StorePhones writes to the record, so it has to succeed first.
 */
#include "address/entry/address_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/entry/entry_ids.h"
#include "address/entry/postal_code.h"
#include "platform/base/message_box.h"
#include "platform/base/text_compare.h"
#include "util/records/field_text.h"
#include "util/records/postal_code.h"
#include "util/records/prefs_tables.h"

namespace {

// Null until SetMapOpener is called; a click on the map button then does nothing.
MapOpener g_mapOpener = nullptr;

// Strips spaces alone, while Trimmed below also takes tabs, and from both ends. A text of nothing
// but blanks becomes empty in both.
std::string TrimmedLeft(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Clearing the whole field first leaves no bytes of a longer earlier text behind a shorter one,
// and copying at most N - 1 bytes keeps the last one as the terminator.
template <size_t N>
void CopyField(char (&field)[N], const CString& text) {
  std::memset(field, 0, N);
  std::strncpy(field, LPCSTR(text), N - 1);
}

}  // namespace

void SetMapOpener(MapOpener opener) { g_mapOpener = opener; }

BEGIN_MESSAGE_MAP(CAdrsPage, CEntryPage)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CAdrsPage::CAdrsPage(UINT templateId, AddressPageControls controls)
    : CEntryPage(templateId), m_controls(std::move(controls)) {}

BOOL CAdrsPage::OnInitDialog() {
  CEntryPage::OnInitDialog();
  // The lookup is attached only on pages with a candidate list; the two lookup handlers test the
  // same id before using it.
  if (m_controls.candidates != 0) {
    // The list lies over the other block's combos.
    m_lookup.Attach(this, {.postalEdit = m_controls.postalEdit, .addressEdit = m_controls.addressEdit,
                           .zipLookup = m_controls.zipLookup, .addressLookup = m_controls.addressLookup,
                           .list = m_controls.candidates, .listBottom = m_controls.lookupBottom,
                           .addressListOffset = m_controls.addressListOffset,
                           .covered = {m_controls.otherSlots, m_controls.otherType}});
  }
  if (m_controls.otherValue != 0) {
    m_otherValueEdit.SubclassDlgItem(m_controls.otherValue, this);
    // One less than the field's width leaves room for the terminator.
    m_otherValueEdit.SetLimitText(kPhoneWidth - 1);
  }
  for (const DedicatedPhoneField& field : m_controls.dedicated)
    ::SendMessageA(::GetDlgItem(m_hWnd, int(field.edit)), EM_LIMITTEXT, kPhoneWidth - 1, 0);
  // Eight characters are a Japanese postal code with its hyphen, such as 100-0001.
  if (m_controls.postalEdit != 0 && m_controls.japaneseLayout)
    ::SendMessageA(::GetDlgItem(m_hWnd, int(m_controls.postalEdit)), EM_LIMITTEXT, 8, 0);
  // The type combo's lines refer to this vector by index, so changing it later calls for
  // RefreshPhoneTypes. Types with key 0 are left out because 0 means "no type" in a phone slot.
  m_phoneTypes.clear();
  if (const DataPrefs* prefs = CurrentDataPrefs())
    for (const TelTypeItem& item : TelTypeTable(*prefs))
      if (item.key != 0) m_phoneTypes.push_back(item);
  return TRUE;
}

// Returns the record's own array, so that writing to it changes the record, and its size stays
// known to CopyField. m_record must be set before this is called.
char (&CAdrsPage::PostalField())[20] { return m_controls.workSide ? m_record->companyPostalCode : m_record->postalCode; }
char (&CAdrsPage::AddressField())[192] { return m_controls.workSide ? m_record->companyAddress : m_record->address; }
PhoneSlotsData CAdrsPage::StoredPhones() const {
  return m_controls.workSide ? WorkPhonesOf(*m_record) : HomePhonesOf(*m_record);
}

// An absent control, id 0, reads as an empty text, so callers need not test for it.
CString CAdrsPage::ItemText(UINT id) const {
  CString text;
  if (id != 0) GetDlgItemText(int(id), text);
  return text;
}

void CAdrsPage::Refuse(const char* text, UINT icon, const char* caption) {
  MessageBoxA(m_hWnd, text, caption, MB_OK | icon);
}

void CAdrsPage::LimitToItem(UINT id, int item) {
  ::SendMessageA(::GetDlgItem(m_hWnd, int(id)), EM_LIMITTEXT, WPARAM(GetItemMaxLength(item)), 0);
}

// The item numbers of the four address parts are consecutive from firstPart, in the order of the
// edits.
void CAdrsPage::LimitForeignAddress(int postalItem, int firstPart, const UINT (&edits)[4]) {
  LimitToItem(m_controls.postalEdit, postalItem);
  for (int part = 0; part < 4; ++part) LimitToItem(edits[part], firstPart + part);
}

// Posted, so the main window handles it after the focus change has finished; without a main window
// the notice is dropped.
void CAdrsPage::PostFocusNotice(HWND edit) {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != 0)
    ::PostMessageA(main->m_hWnd, WM_MAIN_SETDIALOGWINDOW, 1, LPARAM(edit));
}

BOOL CAdrsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  const AddressPageControls& c = m_controls;
  // The lookup sees each command first. Taking a candidate may have filled in the address, so the
  // map button is brought up to date.
  if (m_lookup.OnCommand(id, code, lParam)) {
    if (id == kLookupTakeCommand) UpdateMapButton();
    return TRUE;
  }
  // Commands that do not come from a control carry neither a window nor a notification code.
  if (lParam == 0 && code == 0) {
    switch (id) {
      case kForwardUpCommand: StepTypeCombo(-1); return TRUE;
      case kForwardDownCommand: StepTypeCombo(1); return TRUE;
      default: break;
    }
  }
  // Absent controls have id 0, so id 0 is excluded here and below; otherwise a command with that
  // id would match them.
  if (id != 0 && id == c.zipLookup && code == BN_CLICKED) {
    OnZipToAddress();
    return TRUE;
  }
  if (id != 0 && id == c.addressLookup && code == BN_CLICKED) {
    OnAddressToZip();
    return TRUE;
  }
  // The focus and change notices handled here still go on to the base class, unlike the clicks,
  // which end with TRUE.
  if (id != 0 && id == c.postalEdit && code == EN_KILLFOCUS && c.japaneseLayout) NormalizePostalCodeField();
  if (id != 0 && id == c.addressEdit) {
    if (code == EN_CHANGE) UpdateMapButton();
    if (code == EN_SETFOCUS) PostFocusNotice(HWND(lParam));
  }
  if (id != 0 && id == c.mapButton && code == BN_CLICKED) {
    const CString address = ItemText(c.addressEdit);
    if (g_mapOpener != nullptr && !address.IsEmpty()) g_mapOpener(m_host, this, LPCSTR(address));
    return TRUE;
  }
  // The focus had to leave the number to reach this combo, so the case below has already stored
  // what was typed for the previous slot before ShowSlot overwrites it.
  if (id != 0 && id == c.otherSlots && code == CBN_SELCHANGE) {
    ShowSlot(SelectedSlot());
    return TRUE;
  }
  if (id != 0 && ((id == c.otherType && code == CBN_KILLFOCUS) || (id == c.otherValue && code == EN_KILLFOCUS))) {
    // Moving between the type and the number is part of one entry.
    HWND focus = ::GetFocus();
    HWND type = ::GetDlgItem(m_hWnd, int(c.otherType));
    HWND value = ::GetDlgItem(m_hWnd, int(c.otherValue));
    // The focus may sit in a window inside the type combo, hence the IsChild test.
    const bool between = focus != 0 && (focus == type || focus == value || ::IsChild(type, focus));
    // A refusal needs no handling here: the text stays in the edit, and BuildPhones commits it
    // again before saving.
    if (!between) CommitOtherPhone();
  }
  for (const DedicatedPhoneField& field : c.dedicated) {
    if (id == field.edit && code == EN_CHANGE) PushButtons();
    if (field.button != 0 && id == field.button && code == BN_CLICKED) {
      OnPhoneButton(field);
      return TRUE;
    }
  }
  return CEntryPage::OnCommand(wParam, lParam);
}

// A click on the page itself closes the candidate list, then gets its usual handling.
void CAdrsPage::OnLButtonDown(UINT, CPoint) {
  m_lookup.Close();
  Default();
}

void CAdrsPage::OnLButtonDblClk(UINT, CPoint) {
  m_lookup.Close();
  Default();
}

// The kind of the field a button belongs to picks its picture; kinds other than mail and URL get
// the dial button. Items that are no phone field's button go to the default handling.
void CAdrsPage::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  for (const DedicatedPhoneField& field : m_controls.dedicated) {
    if (field.button == 0 || UINT(id) != field.button) continue;
    switch (field.kind) {
      case kMailKind: m_fieldHelper.DrawMailButton(item); return;
      case kUrlKind: m_fieldHelper.DrawUrlButton(item); return;
      default: m_fieldHelper.DrawDialButton(item); return;
    }
  }
  Default();
}

void CAdrsPage::OnPhoneButton(const DedicatedPhoneField& field) {
  // The text comes from the edit as it stands, so a number can be used before it is saved.
  const CString text = ItemText(field.edit);
  switch (field.kind) {
    case kMailKind: m_fieldHelper.SendMail(LPCSTR(text), m_hWnd); break;
    case kUrlKind: m_fieldHelper.OpenUrl(LPCSTR(text), m_hWnd); break;
    default: m_fieldHelper.Dial(LPCSTR(text), m_hWnd); break;
  }
}

// A field's button works only while the field holds text. Runs after loading and on each change of
// a dedicated edit.
void CAdrsPage::PushButtons() {
  for (const DedicatedPhoneField& field : m_controls.dedicated)
    if (field.button != 0)
      ::EnableWindow(::GetDlgItem(m_hWnd, int(field.button)), ItemText(field.edit).IsEmpty() ? FALSE : TRUE);
}

void CAdrsPage::UpdateMapButton() {
  if (m_controls.mapButton == 0 || m_controls.addressEdit == 0) return;
  // The map window and the web map need nothing installed: the map is offered while there is
  // an address.
  ::ShowWindow(::GetDlgItem(m_hWnd, int(m_controls.mapButton)),
               ItemText(m_controls.addressEdit).IsEmpty() ? SW_HIDE : SW_SHOW);
}

// Postal code and address.

void CAdrsPage::LoadPostalAndAddress() {
  if (m_controls.postalEdit != 0) SetDlgItemText(int(m_controls.postalEdit), FieldText(PostalField()).c_str());
  if (m_controls.addressEdit != 0) SetDlgItemText(int(m_controls.addressEdit), FieldText(AddressField()).c_str());
  UpdateMapButton();
}

void CAdrsPage::StorePostalAndAddress() {
  if (m_controls.postalEdit != 0) {
    CString code = ItemText(m_controls.postalEdit);
    // Codes of other layouts are only trimmed. Japanese ones are put in form by
    // NormalizePostalCodeField, when the edit loses the focus and again in CheckPostalCode.
    if (!m_controls.japaneseLayout) code.Trim();
    CopyField(PostalField(), code);
  }
  if (m_controls.addressEdit != 0) CopyField(AddressField(), ItemText(m_controls.addressEdit));
}

void CAdrsPage::NormalizePostalCodeField() {
  if (m_controls.postalEdit == 0) return;
  const std::string text = LPCSTR(ItemText(m_controls.postalEdit));
  const std::string normal = NormalizePostalCode(text);
  // Text already in normal form is not set again, which would raise a needless change notice and
  // move the caret.
  if (normal != text) SetDlgItemText(int(m_controls.postalEdit), normal.c_str());
}

BOOL CAdrsPage::CheckPostalCode() {
  if (m_controls.postalEdit == 0 || !m_controls.japaneseLayout) return TRUE;
  // Normalizing first means that the text judged here is the one StorePostalAndAddress will read.
  // Pages without a Japanese postal code pass unchecked.
  NormalizePostalCodeField();
  if (const char* error = PostalCodeError(LPCSTR(ItemText(m_controls.postalEdit)))) {
    MessageBeep(MB_ICONEXCLAMATION);
    Refuse(error, MB_ICONEXCLAMATION, "警告");
    return FALSE;
  }
  return TRUE;
}

// Lookups.

void CAdrsPage::OnZipToAddress() {
  if (m_controls.candidates == 0) return;
  // The dictionary is requested when a lookup is wanted, and if it is still not loaded afterwards
  // the click has no effect.
  if (m_host != nullptr) m_host->LoadZipDictionary();
  if (IsZipDictionaryLoaded()) m_lookup.ZipToAddress();
}

void CAdrsPage::OnAddressToZip() {
  if (m_controls.candidates == 0) return;
  if (m_host != nullptr) m_host->LoadZipDictionary();
  if (IsZipDictionaryLoaded()) m_lookup.AddressToZip();
}

// Phone slots.

void CAdrsPage::LoadPhones() {
  // Emptied before the types are refreshed, because RefreshPhoneTypes reads this edit and would
  // otherwise select a type for the previous record's number.
  if (m_controls.otherValue != 0) m_otherValueEdit.SetWindowText("");
  m_slots = SplitPhoneSlots(StoredPhones(), m_controls.dedicated, m_controls.slotNames.size(), m_fieldHelper);
  for (size_t i = 0; i < m_controls.dedicated.size(); ++i)
    SetDlgItemText(int(m_controls.dedicated[i].edit), m_slots.dedicated[i].text.c_str());
  // The order matters: the slot combo needs m_slots, and ShowSlot can select a type only once
  // RefreshPhoneTypes has filled the type combo.
  FillOtherSlotCombo();
  RefreshPhoneTypes();
  ::SendMessageA(::GetDlgItem(m_hWnd, int(m_controls.otherSlots)), CB_SETCURSEL, 0, 0);
  ShowSlot(0);
  PushButtons();
}

void CAdrsPage::FillOtherSlotCombo() {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherSlots));
  if (combo == 0) return;
  // Read before the reset, which loses the selection. Setting it again at the end sends no
  // selection notice, so the number being shown is not reloaded.
  const int selected = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < m_controls.slotNames.size(); ++i) {
    const PhoneNumber& slot = m_slots.other[i];
    const bool typed = slot.type != 0;
    const bool written = !TrimmedLeft(slot.text).empty();
    // The page chooses what counts as used. A slot with a type but a blank number is marked under
    // kTypeOnly, and not under kTextOnly or the remaining setting, which wants both.
    const bool used = m_controls.slotMark == SlotMark::kTypeOnly   ? typed
                      : m_controls.slotMark == SlotMark::kTextOnly ? written
                                                                   : typed && written;
    // Unused slots get a full-width space in place of the mark, which keeps the names aligned.
    const std::string line = std::string(used ? "●" : "　") + m_controls.slotNames[i];
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(line.c_str()));
  }
  if (selected >= 0) ::SendMessageA(combo, CB_SETCURSEL, WPARAM(selected), 0);
}

// Gives -1 for no selection and for a line beyond the slots, so a result of 0 or more can index
// m_slots.other.
int CAdrsPage::SelectedSlot() const {
  const int slot = int(::SendMessageA(::GetDlgItem(m_hWnd, int(m_controls.otherSlots)), CB_GETCURSEL, 0, 0));
  return slot >= 0 && size_t(slot) < m_slots.other.size() ? slot : -1;
}

// The selection is cleared first, so a type that is unknown or not in the combo leaves it without
// one.
void CAdrsPage::SelectTypeOf(DWORD type) {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(-1), 0);
  for (const TelTypeItem& item : m_phoneTypes) {
    if (item.key != type) continue;
    // A name that fills its field has no terminator, so its length is bounded by the field.
    const std::string name(item.name, strnlen(item.name, sizeof item.name));
    const int line = int(::SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name.c_str())));
    // The exact line: a name that begins another must not pick that other one.
    const int count = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = std::max(line, 0); i < count; ++i) {
      char text[64] = {};
      // A line too long for the buffer is passed over unread.
      if (::SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof text)) continue;
      ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      if (name == text) {
        ::SendMessageA(combo, CB_SETCURSEL, WPARAM(i), 0);
        return;
      }
    }
    return;
  }
}

void CAdrsPage::ShowSlot(int slot) {
  HWND type = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  // A slot without a type counts as empty: the edit is cleared and the first type is preselected
  // for a new number. The same happens for slot -1.
  if (slot >= 0 && m_slots.other[size_t(slot)].type != 0) {
    m_otherValueEdit.SetWindowText(m_slots.other[size_t(slot)].text.c_str());
    SelectTypeOf(m_slots.other[size_t(slot)].type);
  } else {
    m_otherValueEdit.SetWindowText("");
    ::SendMessageA(type, CB_SETCURSEL, 0, 0);
  }
}

void CAdrsPage::RefreshPhoneTypes() {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  if (combo == 0) return;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < m_phoneTypes.size(); ++i) {
    // Only types of the page's table set are offered, so a line's position in the combo differs
    // from its index in m_phoneTypes.
    if (TableSetOf(m_phoneTypes[i].key) != m_tableSet) continue;
    const std::string name(m_phoneTypes[i].name, strnlen(m_phoneTypes[i].name, sizeof m_phoneTypes[i].name));
    // The index is attached to the line the combo reports, since a sorted combo may not put a new
    // string last.
    const int line = int(::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(name.c_str())));
    ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(line), LPARAM(i));
  }
  // Types of another table set become the set's type of the same name, where it has one.
  auto remap = [&](DWORD& type) {
    // An empty slot and a type already in the set stay as they are.
    if (type == 0 || TableSetOf(type) == m_tableSet) return;
    const TelTypeItem* known = nullptr;
    for (const TelTypeItem& item : m_phoneTypes)
      if (item.key == type) known = &item;
    // A key missing from the type table has no name to match by, so it is kept. The same holds
    // when the set has no type of that name.
    if (known == nullptr) return;
    for (const TelTypeItem& item : m_phoneTypes)
      if (TableSetOf(item.key) == m_tableSet &&
          CompareCp932Text(item.name, known->name, sizeof item.name, true) == 0)
        type = item.key;
  };
  // The dedicated fields are converted along with the slots, so that BuildPhoneList later gets the
  // types of the set it is called with.
  for (PhoneNumber& number : m_slots.other) remap(number.type);
  for (PhoneNumber& number : m_slots.dedicated) remap(number.type);
  const int slot = SelectedSlot();
  // Refilling the combo lost its selection. With a number in the edit the slot's type, possibly
  // just converted, is selected again; otherwise the first line is.
  if (!Trimmed(m_otherValueEdit.m_hWnd != 0 ? std::string(LPCSTR(ItemText(m_controls.otherValue))) : "").empty() &&
      slot >= 0)
    SelectTypeOf(m_slots.other[size_t(slot)].type);
  else
    ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

// Moves the typed number and its type into the selected slot. FALSE comes back only when the
// delimiter check refuses the number; having nothing to store counts as success.
BOOL CAdrsPage::CommitOtherPhone() {
  if (m_committing || m_controls.otherValue == 0) return TRUE;
  const int slot = SelectedSlot();
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  const int line = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  const CString text = ItemText(m_controls.otherValue);
  if (slot < 0) return TRUE;
  if (!text.IsEmpty()) {
    if (line < 0) return TRUE;
    const size_t index = size_t(::SendMessageA(combo, CB_GETITEMDATA, WPARAM(line), 0));
    // An error result of -1 turns into a huge unsigned index, so this one test catches it as well.
    if (index >= m_phoneTypes.size()) return TRUE;
    // A message from the check can take the focus from the edit, whose kill-focus notice leads
    // back here; the flag makes that inner call return at once.
    m_committing = true;
    const BOOL clean = m_fieldHelper.CheckPhoneDelimiter(LPCSTR(text), m_hWnd, 0, 0, nullptr, 0);
    m_committing = false;
    if (!clean) return FALSE;
    m_slots.other[size_t(slot)] = {LPCSTR(text), m_phoneTypes[index].key};
  } else {
    // An emptied number clears the slot's type too, which frees the slot.
    m_slots.other[size_t(slot)] = {};
    ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
  }
  // Renews the used marks in the slot list; the selected slot stays selected.
  FillOtherSlotCombo();
  return TRUE;
}

void CAdrsPage::StepTypeCombo(int step) {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  const int count = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  const int line = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  int next;
  if (line < 0)
    next = step < 0 ? 0 : count - 1;
  else
    next = line + step;
  if (next < 0 || next >= count) return;
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(next), 0);
}

BOOL CAdrsPage::BuildPhones(std::vector<PhoneNumber>* list) {
  // The focus may still be in the number when the page is saved, so no kill-focus notice has
  // stored it yet.
  if (!CommitOtherPhone()) return FALSE;
  for (size_t i = 0; i < m_controls.dedicated.size(); ++i) {
    // The dedicated edits are copied into m_slots only here; until then what is typed lives in the
    // controls alone.
    const CString text = ItemText(m_controls.dedicated[i].edit);
    m_slots.dedicated[i].text = LPCSTR(text);
  }
  // A number the user can see and mend must not hold the delimiter; numbers the page does not
  // show go back as they came.
  for (const PhoneNumber& number : m_slots.dedicated)
    if (!m_fieldHelper.CheckPhoneDelimiter(number.text.c_str(), m_hWnd, 0, 0, nullptr, 0)) return FALSE;
  // Slots without a type are not checked, as ShowSlot does not show their text.
  for (const PhoneNumber& number : m_slots.other)
    if (number.type != 0 && !m_fieldHelper.CheckPhoneDelimiter(number.text.c_str(), m_hWnd, 0, 0, nullptr, 0))
      return FALSE;
  size_t failed = 0;
  // On kNoTypeForField, failed is the index of the dedicated field lacking a type; it supplies the
  // label for the message and the edit that gets the focus.
  switch (BuildPhoneList(m_slots, m_controls.dedicated, m_tableSet, m_fieldHelper, list, &failed)) {
    case PhoneListError::kNone: return TRUE;
    case PhoneListError::kNoTypeForField: {
      char message[160];
      std::snprintf(message, sizeof message, "%sの電話番号の種類が登録されていないため、保存できません。",
                    m_controls.dedicated[failed].label);
      Refuse(message);
      ::SetFocus(::GetDlgItem(m_hWnd, int(m_controls.dedicated[failed].edit)));
      return FALSE;
    }
    case PhoneListError::kTooMany: Refuse("電話番号は８件までしか保存できません。"); return FALSE;
  }
  return FALSE;
}

// Replaces the phones of the page's own side and leaves the other side alone. The list has to come
// from a BuildPhones that returned TRUE.
void CAdrsPage::StorePhones(const std::vector<PhoneNumber>& list) {
  if (m_controls.workSide)
    SetWorkPhones(*m_record, SlotsOfList(list));
  else
    SetHomePhones(*m_record, SlotsOfList(list));
}

// The edits must be given in the order country, state, city, street, the same as for
// StoreForeignAddress. Each part is limited to its field's size less one.
void CAdrsPage::LoadForeignAddress(const char (&area)[192], const UINT (&edits)[4]) {
  const ForeignAddress parts = ForeignAddressOf(area);
  const std::string texts[4] = {CutAtCharacter(FieldText(parts.country), sizeof parts.country - 1),
                                CutAtCharacter(FieldText(parts.state), sizeof parts.state - 1),
                                CutAtCharacter(FieldText(parts.city), sizeof parts.city - 1),
                                CutAtCharacter(FieldText(parts.street), sizeof parts.street - 1)};
  for (int i = 0; i < 4; ++i) SetDlgItemText(int(edits[i]), texts[i].c_str());
}

void CAdrsPage::StoreForeignAddress(char (&area)[192], const UINT (&edits)[4]) const {
  // Starts from zeros, so unused bytes of the parts are defined. The four parts are written
  // together, which means that the edits must be loaded before storing even if just one was
  // changed.
  ForeignAddress parts{};
  StoreField(parts.country, TrimmedRight(LPCSTR(ItemText(edits[0]))));
  StoreField(parts.state, TrimmedRight(LPCSTR(ItemText(edits[1]))));
  StoreField(parts.city, TrimmedRight(LPCSTR(ItemText(edits[2]))));
  StoreField(parts.street, TrimmedRight(LPCSTR(ItemText(edits[3]))));
  SetForeignAddress(area, parts);
}
