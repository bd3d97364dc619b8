#include "address/entry/work_page.h"

#include <cstring>
#include <string>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/entry/entry_ids.h"
#include "address/entry/postal_code.h"
#include "address/entry/split_address.h"
#include "address/entry/work_shop_ids.h"
#include "platform/base/message_box.h"
#include "util/records/field_text.h"
#include "util/records/postal_code.h"
#include "util/records/prefs_tables.h"

namespace {

const std::vector<const char*> kWorkSlotNames = {"電話番号１", "電話番号２", "電話番号３"};
constexpr size_t kTitleBytes = 64;
struct JobTitle {
  char name[kTitleBytes];
};
static_assert(sizeof(JobTitle) == 64);

std::vector<DedicatedPhoneField> WorkPhones(UINT tel, UINT telDial, UINT mobile, UINT mobileDial, UINT fax, UINT mail,
                                            UINT mailButton, UINT url, UINT urlButton) {
  return {{tel, telDial, kTelephoneKind, "TEL"},
          {mobile, mobileDial, kMobileKind, "携帯"},
          {fax, 0, kFaxKind, "FAX"},
          {mail, mailButton, kMailKind, "E-Mail"},
          {url, urlButton, kUrlKind, "URL"}};
}

AddressPageControls WorkControls() {
  AddressPageControls c;
  c.workSide = true;
  c.postalEdit = IDC_WORK_POSTAL;
  c.addressEdit = IDC_WORK_ADDRESS;
  c.zipLookup = IDC_WORK_ZIP_LOOKUP;
  c.addressLookup = IDC_WORK_ADDRESS_LOOKUP;
  c.candidates = IDC_WORK_CANDIDATES;
  c.lookupBottom = IDC_WORK_URL;
  c.addressListOffset = 30;
  c.mapButton = IDC_WORK_MAP;
  c.dedicated = WorkPhones(IDC_WORK_TEL, IDC_WORK_TEL_DIAL, IDC_WORK_MOBILE, IDC_WORK_MOBILE_DIAL, IDC_WORK_FAX,
                           IDC_WORK_MAIL, IDC_WORK_MAIL_BUTTON, IDC_WORK_URL, IDC_WORK_URL_BUTTON);
  c.otherSlots = IDC_WORK_OTHER_SLOTS;
  c.otherType = IDC_WORK_OTHER_TYPE;
  c.otherValue = IDC_WORK_OTHER_VALUE;
  c.slotNames = kWorkSlotNames;
  c.slotMark = SlotMark::kTypeOnly;
  return c;
}

AddressPageControls ForeignWorkControls() {
  AddressPageControls c;
  c.workSide = true;
  c.japaneseLayout = false;
  c.postalEdit = IDC_FWORK_POSTAL;
  c.dedicated = WorkPhones(IDC_FWORK_TEL, IDC_FWORK_TEL_DIAL, IDC_FWORK_MOBILE, IDC_FWORK_MOBILE_DIAL, IDC_FWORK_FAX,
                           IDC_FWORK_MAIL, IDC_FWORK_MAIL_BUTTON, IDC_FWORK_URL, IDC_FWORK_URL_BUTTON);
  c.otherSlots = IDC_FWORK_OTHER_SLOTS;
  c.otherType = IDC_FWORK_OTHER_TYPE;
  c.otherValue = IDC_FWORK_OTHER_VALUE;
  c.slotNames = kWorkSlotNames;
  c.slotMark = SlotMark::kTextOnly;
  return c;
}

// The edits of the foreign address: country, state, city, street.
constexpr UINT kPartEdits[4] = {IDC_FWORK_COUNTRY, IDC_FWORK_STATE, IDC_FWORK_CITY, IDC_FWORK_STREET};

std::string WindowText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return LPCSTR(text);
}

// Selects the line whose text is exactly the text (not one that merely begins with it), else
// shows the text in the combo's edit.
void ShowInCombo(CComboBox& combo, const std::string& text) {
  combo.SetCurSel(-1);
  combo.SetWindowText("");
  if (text.empty()) return;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString line;
    combo.GetLBText(i, line);
    if (text == LPCSTR(line)) {
      combo.SetCurSel(i);
      return;
    }
  }
  combo.SetWindowText(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CWorkPageBase, CAdrsPage)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CWorkPageBase::CWorkPageBase(UINT templateId, AddressPageControls controls, Fields fields)
    : CAdrsPage(templateId, std::move(controls)), m_fields(fields) {}

BOOL CWorkPageBase::OnInitDialog() {
  CAdrsPage::OnInitDialog();
  m_company.SubclassDlgItem(m_fields.company, this);
  m_reading.SubclassDlgItem(m_fields.reading, this);
  m_department.SubclassDlgItem(m_fields.department, this);
  m_title.SubclassDlgItem(m_fields.title, this);
  m_extension.SubclassDlgItem(m_fields.extension, this);
  m_company.SetReadingTarget(&m_reading);
  m_company.LimitText(GetItemMaxLength(27));
  m_reading.SetLimitText(UINT(GetItemMaxLength(28)));
  m_department.SetLimitText(UINT(GetItemMaxLength(54)));
  m_title.LimitText(GetItemMaxLength(55));
  m_extension.SetLimitText(UINT(GetItemMaxLength(53)));
  m_extension.SetInputMode(0);
  // The lists hold the tables in their order, so that a line's position is its entry's.
  if (const DataPrefs* prefs = CurrentDataPrefs()) {
    for (const JobTitle& title : LockedBlock<const JobTitle>(prefs->jobTitles, prefs->jobTitleCount))
      m_title.AddString(FieldText(title.name).c_str());
    for (const CompanyEntry& entry : LockedBlock<const CompanyEntry>(prefs->companies, prefs->companyCount))
      m_company.AddString(FieldText(entry.name).c_str());
  }
  return TRUE;
}

BOOL CWorkPageBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == m_fields.company && code == CBN_SELCHANGE) {
    OnCompanySelected();
    return TRUE;
  }
  if (id == m_fields.department && code == EN_SETFOCUS) PostFocusNotice(HWND(lParam));
  if (code == CBN_SETFOCUS && (id == m_fields.company || id == m_fields.title)) {
    CReadingCombo& combo = id == m_fields.company ? m_company : m_title;
    PostFocusNotice(combo.Edit().m_hWnd != 0 ? combo.Edit().m_hWnd : combo.m_hWnd);
  }
  return CAdrsPage::OnCommand(wParam, lParam);
}

void CWorkPageBase::OnShowWindow(BOOL show, UINT) {
  Default();
  if (show) m_company.SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, 0));
}

void CWorkPageBase::LoadCompanyFields() {
  ShowInCombo(m_company, TrimmedRight(FieldText(m_record->companyName)));
  m_reading.SetWindowText(FieldText(m_record->companyReading).c_str());
  m_department.SetWindowText(FieldText(m_record->department).c_str());
  ShowInCombo(m_title, FieldText(m_record->title));
  m_extension.SetWindowText(FieldText(m_record->extension).c_str());
}

void CWorkPageBase::StoreCompanyFields() {
  StoreField(m_record->companyName, WindowText(m_company));
  StoreField(m_record->companyReading, WindowText(m_reading));
  StoreField(m_record->department, WindowText(m_department));
  StoreField(m_record->title, WindowText(m_title));
  StoreField(m_record->extension, WindowText(m_extension));
}

void CWorkPageBase::OnCompanySelected() {
  const int line = m_company.GetCurSel();
  const DataPrefs* prefs = CurrentDataPrefs();
  if (line < 0 || prefs == nullptr || m_record == nullptr) return;
  CompanyEntry entry;
  {
    LockedBlock<const CompanyEntry> table(prefs->companies, prefs->companyCount);
    if (size_t(line) >= table.size()) return;
    entry = table[size_t(line)];
  }
  m_reading.SetWindowText(CutAtCharacter(FieldText(entry.reading), size_t(GetItemMaxLength(28))).c_str());
  SetDlgItemText(int(m_controls.postalEdit), entry.inUse == 1 ? FieldText(entry.postalCode).c_str() : "");
  ShowCompanyAddress(entry);
  ShowCompanyPhones(entry);
  UpdateMapButton();
}

void CWorkPageBase::ShowCompanyPhones(const CompanyEntry& entry) {
  // The page shows the phones of the working record: a copy of it holds the company's.
  alignas(8) AddressRecord shown = *m_record;
  std::memset(shown.workPhones, 0, sizeof shown.workPhones);
  std::memset(shown.workPhoneTypes, 0, sizeof shown.workPhoneTypes);
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    const DWORD type = DWORD(entry.phoneTypes[slot]);
    if (type == 0 || m_fieldHelper.IndexOfPhoneType(type) < 0) continue;
    StoreField(shown.workPhones[slot], FieldText(entry.phones[slot]));
    shown.workPhoneTypes[slot] = int32_t(type);
  }
  AddressRecord* working = m_record;
  m_record = &shown;
  LoadPhones();
  m_record = working;
}

// The Japanese layout.

CAdrsWorkPage::CAdrsWorkPage()
    : CWorkPageBase(IDD_WORK_PAGE, WorkControls(),
                    {IDC_WORK_COMPANY, IDC_WORK_READING, IDC_WORK_DEPARTMENT, IDC_WORK_TITLE, IDC_WORK_EXTENSION}) {}

BOOL CAdrsWorkPage::OnInitDialog() {
  CWorkPageBase::OnInitDialog();
  m_address.SubclassDlgItem(IDC_WORK_ADDRESS, this);
  m_company.SetInputMode(1, kHiraganaConversion, 1);
  m_reading.SetInputMode(1, kKatakanaConversion, 0);
  m_department.SetInputMode(1, kHiraganaConversion, 1);
  m_title.SetInputMode(1, kHiraganaConversion, 1);
  m_address.SetInputMode(1, kHiraganaConversion, 1);
  LimitToItem(IDC_WORK_ADDRESS, 32);
  LoadFields();
  return TRUE;
}

void CAdrsWorkPage::LoadFields() {
  if (m_record == nullptr) return;
  LoadCompanyFields();
  LoadPostalAndAddress();
  LoadPhones();
}

BOOL CAdrsWorkPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_WORK_ZIP_LOOKUP && HIWORD(wParam) == BN_CLICKED && RefusesLookupCode()) return TRUE;
  return CWorkPageBase::OnCommand(wParam, lParam);
}

bool CAdrsWorkPage::RefusesLookupCode() {
  // The lookup's own checks come first: the dictionary, an empty code, an open list, the length.
  if (m_host != nullptr) m_host->LoadZipDictionary();
  const std::string code = LPCSTR(ItemText(IDC_WORK_POSTAL));
  if (!IsZipDictionaryLoaded() || code.empty() || code.size() > 8 || m_lookup.IsOpen()) return false;
  if (code.find_first_not_of("0123456789-") == std::string::npos) return false;
  MessageBeep(MB_ICONEXCLAMATION);
  Refuse("７桁会社郵便番号が誤っています。(無効文字)", MB_ICONEXCLAMATION, "警告");
  return true;
}

BOOL CAdrsWorkPage::CheckWorkPostalCode() {
  const std::string typed = LPCSTR(ItemText(IDC_WORK_POSTAL));
  const std::string code = NormalizePostalCode(typed);
  if (code != typed) SetDlgItemText(int(IDC_WORK_POSTAL), code.c_str());
  const PostalCodeFault fault = ::CheckPostalCode(code);
  if (fault == PostalCodeFault::kNone) return TRUE;
  MessageBeep(MB_ICONEXCLAMATION);
  Refuse(fault == PostalCodeFault::kCharacter ? "７桁会社郵便番号が誤っています。(無効文字)"
                                               : "７桁会社郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）",
         MB_ICONEXCLAMATION, "警告");
  return FALSE;
}

BOOL CAdrsWorkPage::SaveFields() {
  if (m_record == nullptr || !CheckWorkPostalCode()) return FALSE;
  std::vector<PhoneNumber> phones;
  if (!BuildPhones(&phones)) return FALSE;
  StoreCompanyFields();
  StorePostalAndAddress();
  StorePhones(phones);
  return TRUE;
}

void CAdrsWorkPage::ShowCompanyAddress(const CompanyEntry& entry) {
  std::string address;
  if (entry.foreign != 0) {
    const ForeignAddress parts = ForeignAddressOf(entry.address);
    address = FieldText(parts.street) + FieldText(parts.city) + FieldText(parts.state) + FieldText(parts.country);
  } else {
    address = FieldText(entry.address);
  }
  SetDlgItemText(int(IDC_WORK_ADDRESS), CutAtCharacter(address, size_t(GetItemMaxLength(32))).c_str());
}

// The foreign layout.

CAdrsForeignWorkPage::CAdrsForeignWorkPage()
    : CWorkPageBase(IDD_FOREIGN_WORK_PAGE, ForeignWorkControls(),
                    {IDC_FWORK_COMPANY, IDC_FWORK_READING, IDC_FWORK_DEPARTMENT, IDC_FWORK_TITLE,
                     IDC_FWORK_EXTENSION}) {}

BOOL CAdrsForeignWorkPage::OnInitDialog() {
  CWorkPageBase::OnInitDialog();
  m_company.SetInputMode(1, kRomanConversion, 0);
  for (CReadingEdit* edit : {&m_reading, &m_department}) edit->SetInputMode(0);
  m_title.SetInputMode(0);
  LimitForeignAddress(30, 1031, kPartEdits);
  LoadFields();
  return TRUE;
}

void CAdrsForeignWorkPage::LoadFields() {
  if (m_record == nullptr) return;
  LoadCompanyFields();
  LoadPostalAndAddress();
  LoadForeignAddress(m_record->companyAddress, kPartEdits);
  LoadPhones();
}

BOOL CAdrsForeignWorkPage::SaveFields() {
  if (m_record == nullptr) return FALSE;
  std::vector<PhoneNumber> phones;
  if (!BuildPhones(&phones)) return FALSE;
  StoreCompanyFields();
  StorePostalAndAddress();
  StoreForeignAddress(m_record->companyAddress, kPartEdits);
  StorePhones(phones);
  return TRUE;
}

void CAdrsForeignWorkPage::ShowCompanyAddress(const CompanyEntry& entry) {
  char shown[sizeof entry.address] = {};
  if (entry.foreign != 0) {
    std::memcpy(shown, entry.address, sizeof shown);
  } else {
    // The company's one-line address is split into the town part and the rest where the
    // dictionary can, else it all goes to the street.
    const std::string address = FieldText(entry.address);
    if (m_host != nullptr) m_host->LoadZipDictionary();
    SeparatedAddress split{};
    const bool wasSplit = SplitAddress(&split, address.c_str(), 1);
    ForeignAddress parts{};
    StoreField(parts.city, wasSplit ? std::string(split.town) : std::string());
    StoreField(parts.street, wasSplit ? std::string(split.rest) : address);
    SetForeignAddress(shown, parts);
  }
  // Each part cut at a character to what its field holds.
  LoadForeignAddress(shown, kPartEdits);
}
