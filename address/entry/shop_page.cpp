#include "address/entry/shop_page.h"

#include <cstring>
#include <string>

#include "address/data/display_items.h"
#include "address/entry/entry_ids.h"
#include "address/entry/work_shop_ids.h"
#include "platform/base/message_box.h"
#include "util/records/field_text.h"

namespace {

const std::vector<const char*> kShopSlotNames = {"電話番号１", "電話番号２", "電話番号３", "電話番号４"};
constexpr UINT kShopClasses[3] = {IDC_SHOP_CLASS_1, IDC_SHOP_CLASS_2, IDC_SHOP_CLASS_3};
constexpr UINT kForeignShopClasses[3] = {IDC_FSHOP_CLASS_1, IDC_FSHOP_CLASS_2, IDC_FSHOP_CLASS_3};
constexpr char kDuplicateClasses[] = "分類が重複しています。\n";

AddressPageControls ShopControls() {
  AddressPageControls c;
  c.postalEdit = IDC_SHOP_POSTAL;
  c.addressEdit = IDC_SHOP_ADDRESS;
  c.zipLookup = IDC_SHOP_ZIP_LOOKUP;
  c.addressLookup = IDC_SHOP_ADDRESS_LOOKUP;
  c.candidates = IDC_SHOP_CANDIDATES;
  c.lookupBottom = IDC_SHOP_URL;
  c.mapButton = IDC_SHOP_MAP;
  c.dedicated = {{IDC_SHOP_TEL, IDC_SHOP_TEL_DIAL, kTelephoneKind, "TEL"},
                 {IDC_SHOP_FAX, 0, kFaxKind, "FAX"},
                 {IDC_SHOP_MAIL, IDC_SHOP_MAIL_BUTTON, kMailKind, "E-Mail"},
                 {IDC_SHOP_URL, IDC_SHOP_URL_BUTTON, kUrlKind, "URL"}};
  c.otherSlots = IDC_OTHER_SLOTS;
  c.otherType = IDC_OTHER_TYPE;
  c.otherValue = IDC_OTHER_VALUE;
  c.slotNames = kShopSlotNames;
  return c;
}

AddressPageControls ForeignShopControls() {
  AddressPageControls c;
  c.japaneseLayout = false;
  c.postalEdit = IDC_FSHOP_POSTAL;
  c.dedicated = {{IDC_FSHOP_TEL, IDC_FSHOP_TEL_DIAL, kTelephoneKind, "TEL"},
                 {IDC_FSHOP_FAX, 0, kFaxKind, "FAX"},
                 {IDC_FSHOP_MAIL, IDC_FSHOP_MAIL_BUTTON, kMailKind, "E-Mail"},
                 {IDC_FSHOP_URL, IDC_FSHOP_URL_BUTTON, kUrlKind, "URL"}};
  c.otherSlots = IDC_OTHER_SLOTS;
  c.otherType = IDC_OTHER_TYPE;
  c.otherValue = IDC_OTHER_VALUE;
  c.slotNames = kShopSlotNames;
  return c;
}

// The edits of the foreign address: country, state, city, street.
constexpr UINT kPartEdits[4] = {IDC_FSHOP_COUNTRY, IDC_FSHOP_STATE, IDC_FSHOP_CITY, IDC_FSHOP_STREET};

}  // namespace

CShopPageBase::CShopPageBase(UINT templateId, AddressPageControls controls, const UINT (&classCombos)[3], UINT notes)
    : CAdrsPage(templateId, std::move(controls)), m_notesId(notes) {
  std::memcpy(m_classCombos, classCombos, sizeof m_classCombos);
}

BOOL CShopPageBase::OnInitDialog() {
  CAdrsPage::OnInitDialog();
  m_notes.SubclassDlgItem(m_notesId, this);
  m_notes.SetLimitText(UINT(GetItemMaxLength(58)));
  return TRUE;
}

BOOL CShopPageBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // Up and Down in the other block's number step nothing here.
  if (lParam == 0 && code == 0 && (id == kForwardUpCommand || id == kForwardDownCommand)) return TRUE;
  for (int slot = 0; slot < 3; ++slot)
    if (id == m_classCombos[slot] && code == CBN_SELCHANGE) {
      OnClassSelected(slot);
      return TRUE;
    }
  return CAdrsPage::OnCommand(wParam, lParam);
}

long CShopPageBase::SelectedClass(int slot) const {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_classCombos[slot]));
  const int line = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  if (line < 0) return -1;
  const LRESULT index = ::SendMessageA(combo, CB_GETITEMDATA, WPARAM(line), 0);
  if (m_host == nullptr || index < 0 || size_t(index) >= m_host->ClassTable().size()) return 0;
  return long(m_host->ClassTable()[size_t(index)].id);
}

void CShopPageBase::LoadClasses() {
  for (int slot = 0; slot < 3; ++slot) {
    HWND combo = ::GetDlgItem(m_hWnd, int(m_classCombos[slot]));
    ::SendMessageA(combo, CB_SETCURSEL, WPARAM(-1), 0);
    const DWORD id = DWORD(m_record->classes[slot]);
    if (id == 0 || m_host == nullptr) continue;
    // By the line's entry, not its text: one name may begin another.
    const std::vector<ClassEntry>& table = m_host->ClassTable();
    const int count = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int line = 0; line < count; ++line) {
      const LRESULT index = ::SendMessageA(combo, CB_GETITEMDATA, WPARAM(line), 0);
      if (index >= 0 && size_t(index) < table.size() && table[size_t(index)].id == id) {
        ::SendMessageA(combo, CB_SETCURSEL, WPARAM(line), 0);
        break;
      }
    }
  }
}

void CShopPageBase::OnClassSelected(int slot) {
  const long chosen = SelectedClass(slot);
  if (chosen < 0 || m_host == nullptr) return;
  DWORD* saved = m_host->SavedClass();
  saved[slot] = DWORD(chosen);
  m_host->RefillClassCombosForKind();
  for (int other = 0; other < 3; ++other)
    if (other != slot && chosen != 0 && saved[other] == DWORD(chosen)) {
      Refuse(kDuplicateClasses);
      ::SetFocus(::GetDlgItem(m_hWnd, int(m_classCombos[slot])));
      return;
    }
}

BOOL CShopPageBase::ChosenClasses(int32_t (&ids)[3]) {
  for (int slot = 0; slot < 3; ++slot) {
    ids[slot] = m_host != nullptr ? int32_t(m_host->SavedClass()[slot]) : m_record->classes[slot];
    if (const long chosen = SelectedClass(slot); chosen >= 0) ids[slot] = int32_t(chosen);
  }
  if ((ids[0] != 0 && (ids[0] == ids[1] || ids[0] == ids[2])) || (ids[1] != 0 && ids[1] == ids[2])) {
    Refuse(kDuplicateClasses);
    return FALSE;
  }
  return TRUE;
}

void CShopPageBase::LoadNotes() {
  m_notes.SetWindowText(std::string(m_record->notes, strnlen(m_record->notes, sizeof m_record->notes)).c_str());
}

void CShopPageBase::StoreNotes() {
  CString text;
  m_notes.GetWindowText(text);
  StoreField(m_record->notes, LPCSTR(text));
}

// The Japanese layout.

CShopPage::CShopPage() : CShopPageBase(IDD_SHOP_PAGE, ShopControls(), kShopClasses, IDC_SHOP_NOTES) {}

BOOL CShopPage::OnInitDialog() {
  CShopPageBase::OnInitDialog();
  m_address.SubclassDlgItem(IDC_SHOP_ADDRESS, this);
  m_address.SetInputMode(1, kHiraganaConversion, 1);
  m_notes.SetInputMode(1, kHiraganaConversion, 1);
  LimitToItem(IDC_SHOP_ADDRESS, 6);
  LoadFields();
  return TRUE;
}

void CShopPage::LoadFields() {
  if (m_record == nullptr) return;
  LoadClasses();
  LoadPostalAndAddress();
  LoadPhones();
  LoadNotes();
}

BOOL CShopPage::SaveFields() {
  if (m_record == nullptr || !CheckPostalCode()) return FALSE;
  std::vector<PhoneNumber> phones;
  int32_t classes[3];
  if (!BuildPhones(&phones) || !ChosenClasses(classes)) return FALSE;
  std::memcpy(m_record->classes, classes, sizeof classes);
  StorePostalAndAddress();
  StorePhones(phones);
  StoreNotes();
  return TRUE;
}

// The foreign layout.

CForeignShopPage::CForeignShopPage()
    : CShopPageBase(IDD_FOREIGN_SHOP_PAGE, ForeignShopControls(), kForeignShopClasses, IDC_FSHOP_NOTES) {}

BOOL CForeignShopPage::OnInitDialog() {
  CShopPageBase::OnInitDialog();
  // No field of this layout opens the input method, the notes included.
  m_notes.SetInputMode(0);
  LimitForeignAddress(4, 1021, kPartEdits);
  LoadFields();
  return TRUE;
}

void CForeignShopPage::LoadFields() {
  if (m_record == nullptr) return;
  LoadClasses();
  LoadPostalAndAddress();
  LoadForeignAddress(m_record->address, kPartEdits);
  LoadPhones();
  LoadNotes();
}

BOOL CForeignShopPage::SaveFields() {
  if (m_record == nullptr) return FALSE;
  std::vector<PhoneNumber> phones;
  int32_t classes[3];
  if (!BuildPhones(&phones) || !ChosenClasses(classes)) return FALSE;
  std::memcpy(m_record->classes, classes, sizeof classes);
  StorePostalAndAddress();
  StoreForeignAddress(m_record->address, kPartEdits);
  StorePhones(phones);
  StoreNotes();
  return TRUE;
}
