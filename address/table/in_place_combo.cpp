/*
 * Runs the drop-down editors over a table cell, from filling the list to handing the change back.
 * LoadItem builds the entries and, in step with them, m_values, selects the one matching the
 * record and remembers the shown text, against which Changed compares. Keys reach OnKey from the
 * combo's own window procedure or from m_edit, which subclasses the edit field of kind 1. On Enter
 * or Alt with an arrow the combo sends the commit command if the text changed, then the move
 * command. StoreItem puts the selection or text into a record.
 */
#include "address/table/in_place_combo.h"

#include <cstring>

#include "address/data/company_table.h"
#include "address/data/display_items.h"
#include "address/data/display_list.h"
#include "address/data/job_titles.h"
#include "address/table/cell_values.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

// The job title table is a block of fixed slots of this many bytes.
constexpr size_t kTitleBytes = 64;
// An entry's position is the value stored in the record's bloodType, so the order must stay;
// kAddressees serves addressee the same way.
constexpr const char* kBloodTypes[] = {"?", "A型", "B型", "O型", "AB型"};
constexpr const char* kAddressees[] = {"自宅", "勤務先"};
// The record holds the text, not the position. LoadItem loops over a literal 15, which must match
// the number of entries here.
constexpr const char* kHonorifics[] = {"様", "殿", "御中", "行", "宛", "先生", "係", "君", "くん", "さん", "ちゃん", "各位", "大兄", "尊台", "無し"};

bool ShiftDown() { return (::GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// Whether the table's company entry holds the record's company data.
bool SameCompany(const CompanyEntry& entry, const AddressRecord& record) {
  // The record's data is first put into the table's own form. memcmp then covers each whole array,
  // bytes after a terminator included, so both sides must be filled alike to match.
  const CompanyEntry made = MakeCompanyEntry(record);
  return std::memcmp(entry.name, made.name, sizeof entry.name) == 0 &&
         std::memcmp(entry.reading, made.reading, sizeof entry.reading) == 0 &&
         std::memcmp(entry.postalCode, made.postalCode, sizeof entry.postalCode) == 0 &&
         std::memcmp(entry.address, made.address, sizeof entry.address) == 0 &&
         std::memcmp(entry.phones, made.phones, sizeof entry.phones) == 0 &&
         std::memcmp(entry.phoneTypes, made.phoneTypes, sizeof entry.phoneTypes) == 0;
}

// A company of the table copied into the record, its address in the record's own layout: a
// foreign company's four parts joined for a Japanese record, a Japanese address as the street
// of a foreign one.
void CopyCompany(const CompanyEntry& entry, AddressRecord* record) {
  StoreField(record->companyName, FieldText(entry.name));
  StoreField(record->companyReading, FieldText(entry.reading));
  StoreField(record->companyPostalCode, FieldText(entry.postalCode));
  const bool foreignRecord = IsForeignForm(*record);
  if (entry.foreign != 0 && !foreignRecord) {
    char joined[256] = {};
    JoinForeignAddress(joined, sizeof joined, entry.address, kForeignForm);
    StoreField(record->companyAddress, joined);
  } else if (entry.foreign == 0 && foreignRecord) {
    ForeignAddress parts{};
    StoreField(parts.street, FieldText(entry.address));
    SetForeignAddress(record->companyAddress, parts);
  } else {
    // Both sides use the same layout here, so the raw bytes carry over and a foreign address keeps
    // its separate parts.
    std::memcpy(record->companyAddress, entry.address, sizeof record->companyAddress);
  }
  // Numbers and types are paired by slot, so both arrays are replaced together, overwriting the
  // record's earlier work numbers.
  std::memcpy(record->workPhones, entry.phones, sizeof record->workPhones);
  std::memcpy(record->workPhoneTypes, entry.phoneTypes, sizeof record->workPhoneTypes);
}

}  // namespace

BOOL CInPlaceCombo::Make(CWnd* table) {
  m_table = table;
  DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL;
  style |= m_kind == 2 ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
  if (!Create(style, RECT{0, 0, 0, 0}, table, kEditorId)) return FALSE;
  // Kind 1 has an edit field as its child window; subclassing it brings its keys and focus changes
  // to m_edit. Kind 2 has none.
  if (m_kind == 1) m_edit.ServeCombo(this, ::GetWindow(m_hWnd, GW_CHILD));
  return TRUE;
}

// Kind 1 may hold typed text that is no entry, so its window text counts. Kind 2 gives the
// selected entry, or an empty string without a selection.
std::string CInPlaceCombo::CurrentText() const {
  if (m_kind == 1) {
    CString text;
    GetWindowText(text);
    return std::string(static_cast<LPCSTR>(text));
  }
  int chosen = GetCurSel();
  if (chosen < 0) return std::string();
  CString text;
  GetLBText(chosen, text);
  return std::string(static_cast<LPCSTR>(text));
}

std::vector<std::string> CInPlaceCombo::Entries() const {
  std::vector<std::string> entries;
  for (int i = 0; i < GetCount(); ++i) {
    CString text;
    GetLBText(i, text);
    entries.push_back(std::string(static_cast<LPCSTR>(text)));
  }
  return entries;
}

void CInPlaceCombo::LoadItem(int recordIndex, int item) {
  m_item = item;
  ResetContent();
  m_values.clear();
  // Done before the list is filled: this puts the record's own text into the edit field, where it
  // stays if no entry matches, as with a title that is not in the table.
  if (m_kind == 1) m_edit.LoadItem(recordIndex, item, 0);
  AddressRecord record{};
  const bool loaded = CopyLoadedRecord(recordIndex, &record);
  if (!loaded) {
    // The new-address row has no record, so the division and honorific that choose entries below
    // get starting values.
    record.division = DWORD(GetDefaultDivisionForCells());
    std::strcpy(record.honorific, "様");
  }
  const DataPrefs* prefs = CurrentDataPrefs();
  int chosen = -1;
  // Keeps m_values parallel to the list, which holds because the combo is made without CBS_SORT
  // and AddString then appends. If several entries match, the first is selected.
  auto add = [&](const std::string& text, int32_t value, bool selected) {
    int index = AddString(text.c_str());
    m_values.push_back(value);
    if (selected && chosen < 0) chosen = index;
  };
  switch (item) {
    case 2: {
      if (prefs == nullptr) break;
      // The top byte of a classification key names its set. With a set of 3, only keys of the form
      // 0x03xxxxxx are listed; divisions below kFirstGroupDivision use set 0.
      const DWORD set = record.division >= kFirstGroupDivision ? GetDivisionServerKey(record.division) : 0;
      for (const ClassNameRecord& name : ClassNameTable(*prefs))
        if ((name.id >> 24) == (set & 0xFF)) add(FieldText(name.name), int32_t(name.id), int32_t(name.id) == record.classes[0]);
      break;
    }
    case 27: {
      LimitText(GetItemMaxLength(27));
      if (prefs == nullptr) break;
      LockedBlock<const CompanyEntry> companies(prefs->companies, prefs->companyCount);
      for (size_t i = 0; i < companies.size(); ++i)
        add(FieldText(companies[i].name), int32_t(i), loaded && SameCompany(companies[i], record));
      break;
    }
    case 55: {
      if (prefs == nullptr) break;
      LockedBlock<const char> titles(prefs->jobTitles, size_t(prefs->jobTitleCount) * kTitleBytes);
      for (size_t i = 0; i + kTitleBytes <= titles.size(); i += kTitleBytes) {
        // strnlen stops at the slot's end, as a title filling all 64 bytes has no terminator. The
        // slot at offset 128 gets the value 2.
        std::string title(titles.begin() + i, strnlen(titles.begin() + i, kTitleBytes));
        add(title, int32_t(i / kTitleBytes), title == FieldText(record.title));
      }
      break;
    }
    case 57:
      for (int i = 0; i < 5; ++i) add(kBloodTypes[i], i, i == record.bloodType);
      break;
    case 59:
      for (int i = 0; i < 2; ++i) add(kAddressees[i], i, i == int(record.addressee));
      break;
    case 60:
      for (int i = 0; i < 15; ++i) add(kHonorifics[i], i, FieldText(record.honorific) == kHonorifics[i]);
      break;
    default: {
      char text[kItemTextSize] = "";
      if (loaded) FormatItemText(record, item, text);
      // Other items get one selected entry with the cell's text, empty for the new-address row.
      add(text, 0, true);
      break;
    }
  }
  if (chosen >= 0) SetCurSel(chosen);
  if (m_kind == 1 && chosen < 0 && item == 60) SetWindowText(FieldText(record.honorific).c_str());
  // Taken last, after the selection has settled the shown text, so that an untouched cell does not
  // count as changed.
  m_loadedText = CurrentText();
}

bool CInPlaceCombo::Changed() const { return CurrentText() != m_loadedText; }

void CInPlaceCombo::StoreItem(AddressRecord* record, int item) const {
  const int chosen = GetCurSel();
  const std::string text = CurrentText();
  const bool listed = chosen >= 0 && size_t(chosen) < m_values.size();
  switch (item) {
    case 2:
      // The key of the entry shown, whichever set the table lists first.
      if (listed) record->classes[0] = m_values[size_t(chosen)];
      break;
    case 27: {
      const DataPrefs* prefs = CurrentDataPrefs();
      if (listed && prefs != nullptr) {
        LockedBlock<const CompanyEntry> companies(prefs->companies, prefs->companyCount);
        const size_t index = size_t(m_values[size_t(chosen)]);
        // The whole company is copied only if the entry at the remembered index still has the
        // shown name. Otherwise the text is stored as a typed name, with the reading gathered by
        // m_edit.
        if (index < companies.size() && FieldText(companies[index].name) == text) {
          CopyCompany(companies[index], record);
          break;
        }
      }
      StoreEditCell(record, 27, text, m_edit.Reading());
      break;
    }
    case 55:
      StoreField(record->title, text);
      // Registers the title as read back from the field, so the table gets what the record really
      // holds.
      RegisterJobTitle(FieldText(record->title));
      break;
    case 57:
      // Without a selection the record keeps its value.
      if (listed) record->bloodType = int16_t(m_values[size_t(chosen)]);
      break;
    case 59:
      if (listed) record->addressee = uint16_t(m_values[size_t(chosen)]);
      break;
    case 60: StoreField(record->honorific, text); break;
    default: break;
  }
}

void CInPlaceCombo::Send(UINT command) const {
  // SendMessage returns only after the table has handled the command, so a commit is finished
  // before the move that follows it.
  if (m_table != nullptr) m_table->SendMessage(WM_COMMAND, command, 0);
}

bool CInPlaceCombo::OnKey(UINT key, bool systemKey) {
  if (systemKey) {
    UINT command = key == VK_LEFT ? kCellLeftCommand : key == VK_RIGHT ? kCellRightCommand
                   : key == VK_UP ? kCellUpCommand : key == VK_DOWN ? kCellDownCommand : 0;
    if (command == 0) return false;
    // Clears the edit field's active flag first; otherwise the focus loss that follows could send
    // a second commit.
    m_edit.Drop();
    ShowWindow(SW_HIDE);
    if (Changed()) Send(kCellCommitCommand);
    Send(command);
    return true;
  }
  switch (key) {
    case VK_TAB: {
      // Dropping the edit field means that Tab leaves the cell without sending a commit.
      m_edit.Drop();
      ShowWindow(SW_HIDE);
      CWnd* view = m_table != nullptr ? m_table->GetParent() : nullptr;
      // The search starts from the table, as the combo is the table's child and not itself a stop
      // among the view's controls. With no stop found, the table takes the focus.
      HWND next = view != nullptr ? ::GetNextDlgTabItem(view->m_hWnd, m_table->m_hWnd, ShiftDown()) : 0;
      ::SetFocus(next != 0 ? next : (m_table != nullptr ? m_table->m_hWnd : 0));
      return true;
    }
    case VK_RETURN:
      m_edit.Drop();
      ShowWindow(SW_HIDE);
      if (Changed()) Send(kCellCommitCommand);
      Send(ShiftDown() ? kCellLeftCommand : kCellRightCommand);
      return true;
    case VK_ESCAPE:
      if (m_kind == 1) SetWindowText(m_loadedText.c_str());
      m_edit.Drop();
      if (m_table != nullptr) m_table->SetFocus();
      ShowWindow(SW_HIDE);
      return true;
    default: return false;
  }
}

void CInPlaceCombo::OnFocusLost(HWND next) {
  // Focus moving between the combo and its own edit field is no departure. A null window, as when
  // another application takes over, is.
  if (next == m_hWnd || (next != 0 && ::IsChild(m_hWnd, next))) return;
  ShowWindow(SW_HIDE);
}

LRESULT CInPlaceCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (OnKey(UINT(wParam), message == WM_SYSKEYDOWN)) return 0;
      break;
    // Keeps dialog key handling from taking Tab, Enter, Esc and the arrows before OnKey sees them.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_SETFOCUS: {
      LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
      // The combo is made hidden; receiving the focus is what shows it.
      ShowWindow(SW_SHOW);
      return result;
    }
    case WM_KILLFOCUS: {
      LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
      OnFocusLost(HWND(wParam));
      return result;
    }
    default: break;
  }
  return CComboBox::WindowProc(message, wParam, lParam);
}
